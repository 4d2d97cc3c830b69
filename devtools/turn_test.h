#pragma once

#include "engine/core/component.h"

namespace game {

// Swings its object about the up axis around the angle it had when enabled.
class TurnTest : public engine::Component {
 public:
  float amount = 30;  // degrees either way
  float speed = 1;    // radians of the swing per second
  float time = 0;
  float startAngle = 0;

  void OnEnable() override;
  void Update() override;
};

}  // namespace game
