#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class AnimationClip;
class Animator;
class Collider;
}  // namespace engine

namespace game {

class TreasureFall;

// The barrel's falling bottom: on its first landing it sounds, drops the lizard and
// plays the clock's landing under an input block for 3.5 s. Cut off by leaving the
// room, the next entry shows the clock landed.
class PhysicsBottomSound : public engine::Component {
 public:
  bool madeSound = false;
  engine::Ref<TreasureFall> treasureFall;
  engine::Ref<engine::Collider> uiClockTrigger;  // the found clock's tap target
  engine::Ref<engine::Animator> clockAnimator;
  std::shared_ptr<const engine::AnimationClip> anim;  // the clock's landing
  bool playingAnim = false;
  static constexpr float kLandingSeconds = 3.5f;

  // Jumps the clock's landing to its end.
  void SetAnim();

  void OnEnable() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  engine::Routine Landing();
};

}  // namespace game
