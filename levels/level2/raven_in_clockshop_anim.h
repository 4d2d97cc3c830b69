#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/vector2.h"

namespace engine {
class Animator;
}

namespace game {

class RavenInClockShop02;
class Raven_Beak;

// The clock-shop raven's idle: now and then it leans in to look at the camera, leans out
// again or pecks at the clock, through its animator's float "JustLooking" and the peck
// layer (index 1). Idle moves never overlap and wait while the beak caws.
class RavenInClockshopAnim : public engine::Component {
 public:
  engine::Ref<Raven_Beak> beak;
  engine::Ref<engine::Animator> animator;
  float justLooking = 0;  // lean towards the camera, 0 to leanIn
  float clockPeck = 0;    // weight of the peck layer
  bool looking = false;
  static inline engine::Vector2 lookRange{6, 16};  // seconds between idle moves
  float animTime = 0;  // real seconds since start-up of the next idle move
  bool animating = false;
  bool clockSucked = false;
  static constexpr float leanIn = 0.59f;
  static constexpr float peckDist = 0.38f;
  engine::Ref<RavenInClockShop02> clock;

  static constexpr int kPeckLayer = 1;

  void GetSuckedIntoClock();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ApplyToAnimator();
  void NextIdleMove();
  engine::Routine LookIntoCam();
  engine::Routine GetOut();
  engine::Routine Peck();

  bool pecking_ = false;
};

}  // namespace game
