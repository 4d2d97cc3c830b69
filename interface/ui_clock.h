#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/core/warn_once.h"
#include "framework/fade/fade_group.h"
#include "interface/i_ui_item_anim.h"

namespace engine {
class Animator;
}

namespace game {

// A full-screen clock that runs in step with the room's clock (the object tagged
// "SyncAnimator"); any tap puts it away.
class UI_Clock : public engine::Component, public IUiItemAnim {
 public:
  static constexpr const char* kSyncTag = "SyncAnimator";

  FadeGroup fadeGroup;
  engine::Ref<engine::Animator> animator;  // empty: the animator on this object

  bool AnimationDone() const override { return true; }
  bool ClickedCanFade() override { return true; }
  bool NotClickedCanFade() override { return true; }
  void SetVisibility(float vis) override { fadeGroup.SetVisibility(vis); }

  // Takes the room clock's place in its current state; without a room clock nothing changes.
  void OnEnable() override;

 private:
  WarnOnce saidNoAnimator_;
};

}  // namespace game
