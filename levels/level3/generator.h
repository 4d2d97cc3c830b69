#pragma once

#include "engine/core/component.h"

namespace game {

// The level-3 generator.
class Generator : public engine::Component {
 public:
  static inline bool IsRunning = false;  // key "03.Generator"
};

}  // namespace game
