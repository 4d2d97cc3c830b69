#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/core/warn_once.h"
#include "framework/fade/fade_group.h"
#include "interface/i_ui_item_anim.h"

namespace engine {
class Canvas;
}

namespace game {

// A full-screen newspaper on a canvas of its own; any tap puts it away.
class UI_Newspaper : public engine::Component, public IUiItemAnim {
 public:
  engine::Ref<engine::Canvas> canvas;  // may be empty
  FadeGroup fadeGroup;

  bool AnimationDone() const override { return true; }
  bool ClickedCanFade() override { return true; }
  bool NotClickedCanFade() override { return true; }
  void SetVisibility(float vis) override { fadeGroup.SetVisibility(vis); }

  void OnEnable() override;

 private:
  WarnOnce saidNoCamera_;
};

}  // namespace game
