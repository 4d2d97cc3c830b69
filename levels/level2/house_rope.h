#pragma once

#include "engine/core/component.h"

namespace game {

// The basement rope.
class HouseRope : public engine::Component {
 public:
  static inline bool HasFallen = false;  // key "02.Rope"
};

}  // namespace game
