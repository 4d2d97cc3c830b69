#pragma once

#include "engine/core/component.h"

namespace game {

// A test character walked with the movement axes relative to the main camera's view,
// turning to face where it goes.
class CharMove : public engine::Component {
 public:
  float speed = 3;       // units per second
  float turnSpeed = 8;   // easing rate of the turn
  float turnMin = 0.1f;  // the least movement that turns it

  void Update() override;
};

}  // namespace game
