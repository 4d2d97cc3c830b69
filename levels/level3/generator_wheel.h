#pragma once

#include "engine/core/component.h"

namespace game {

// The generator's wheel: its speed follows the goal the generator sets, gently near it.
// A solved generator's wheel turns at full speed from the moment it is shown.
class GeneratorWheel : public engine::Component {
 public:
  float speed = 0;        // degrees per second, now
  float speedGoal = 0;    // degrees per second
  float maxAdjust = 90;   // the largest speed difference corrected at full rate
  float adjustSpeed = 2;  // rate factor
  float maxSpeed = 360;   // degrees per second
  float angle = 0;        // degrees, accumulated

  // A share of the full speed; always the full speed once the generator is solved.
  void SetSpeed(float amount);

  void OnEnable() override;
  void Update() override;
};

}  // namespace game
