#pragma once

#include "engine/core/component.h"

namespace game {

// Rides up and down a tower on the vertical axis, easing towards its goal height.
class TowerCam : public engine::Component {
 public:
  float speed = 10;       // units per second of the goal
  float adjustSpeed = 2;  // easing rate
  float yGoal = 0;        // 0 to 1000
  float smoothY = 0;

  void Update() override;
};

}  // namespace game
