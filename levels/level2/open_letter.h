#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/fade/fade_group.h"
#include "interface/i_ui_item_anim.h"

namespace game {

class LetterAnimEvents;

// The letter's full-screen view: the first tap opens it and plays its animation, which
// halts at a break point until a further tap takes the key; "02.Key" is saved when the
// animation reports its end, and from then on a swipe closes the view.
class OpenLetter : public engine::Component, public IUiItemAnim {
 public:
  engine::Ref<engine::Animator> animator;
  std::string letterTurnSound;
  bool openedLetter = false;
  bool animDone = false;  // set only in the scene: a tap closes an opened letter
  FadeGroup fadeGroup;
  engine::Ref<LetterAnimEvents> animBreaker;
  static constexpr int Open = engine::Animator::StringToHash("Open");
  static constexpr float kOpenedPose = 0.999f;

  bool AnimationDone() const override;
  bool ClickedCanFade() override;
  bool NotClickedCanFade() override { return false; }
  void SetVisibility(float vis) override { fadeGroup.SetVisibility(vis); }

  void OnEnable() override;
  void Update() override;
};

}  // namespace game
