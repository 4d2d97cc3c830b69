#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace game {

class Clock;

// A trailer shot: Space sets a clock seven hours past its start angle and turns the view
// with the clock's minute hand, braking from breakStartAngle to a halt at stopAngle.
// A newer start ends the running one at its next step.
class TrailerCam : public engine::Component {
 public:
  engine::Ref<Clock> clock;
  float turnSpeed = 90;         // degrees of minute angle per second before braking
  float startAngle = 0;         // degrees
  float breakStartAngle = 270;  // degrees within the hour, braking from here
  float stopAngle = 350;        // degrees within the hour, halted here
  int call = 0;                 // numbers the starts

  void Update() override;
  engine::Routine CamAnim();
};

}  // namespace game
