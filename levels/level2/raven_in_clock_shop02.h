#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Transform;
}

namespace game {

class RavenInClockshopAnim;
class RavenMagicGlow;
class RavenSpecks;
class Raven_Eyes;

// The raven scene at the clock-shop clock: tips the clock when the raven pecks, rattles
// it, and runs the raven's end: it glows, dissolves into specks and vanishes into the
// clock. Gone for good once the raven is in the clock.
class RavenInClockShop02 : public engine::Component {
 public:
  engine::Ref<RavenInClockshopAnim> ravenAnim;
  engine::Ref<Raven_Eyes> eyes;
  engine::Ref<RavenMagicGlow> glow;
  engine::Ref<engine::Transform> clockPivot;  // tips the clock
  engine::Ref<RavenSpecks> ravenSpecks;

  void RavenGetsSuckedIn();
  void PeckTheClock();
  void RattleTheClock();

  void Awake() override;

 private:
  engine::Routine WaitForRavenSuck();
  engine::Routine ClockPick();
  engine::Routine RattleIt();
};

}  // namespace game
