#pragma once

#include "engine/core/component.h"

namespace game {

// The clock-shop gems.
class GemMaster : public engine::Component {
 public:
  static inline bool GemAnim = false;  // a gem moves; cleared by every load
};

}  // namespace game
