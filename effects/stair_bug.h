#pragma once

#include "engine/core/component.h"

namespace game {

// The wind-up stair bug.
class StairBug : public engine::Component {
 public:
  static inline bool NoTapWhileClimbing = false;
};

}  // namespace game
