#pragma once

#include "engine/core/component.h"

namespace game {

// The wind that trees follow.
class WindAndForce : public engine::Component {
 public:
  static inline float CurrentForce = 0;
  static inline float ClockAngle = 0;  // the hub clock's minute angle
};

}  // namespace game
