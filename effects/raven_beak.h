#pragma once

#include "engine/core/component.h"

namespace game {

// The raven's beak.
class Raven_Beak : public engine::Component {
 public:
  static inline bool canCraw = true;  // ravens caw on their own only while set
};

}  // namespace game
