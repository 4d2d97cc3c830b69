#pragma once

#include "engine/core/component.h"

namespace game {

// Draws a fading ripple where each tap ends.
class TapCircles : public engine::Component {
 public:
  // Degrees: the roll of every ripple, set by each room when it is entered.
  static inline float LightAngle = 0;
};

}  // namespace game
