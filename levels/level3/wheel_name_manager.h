#pragma once

#include "engine/core/component.h"

namespace game {

// The caged bird's name wheel.
class WheelNameManager : public engine::Component {
 public:
  static inline bool IsSolved = false;  // key "03.Cage"
};

}  // namespace game
