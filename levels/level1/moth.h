#pragma once

#include "engine/core/component.h"

namespace game {

// The moth at the steam-machine lamp.
class Moth : public engine::Component {
 public:
  // From the start of its flight to the bulb until it settles; blocks input.
  static inline bool NoTapWhileFlying = false;

  float flightLerp = 0;  // progress along the path, 0 at its start, 1 on the bulb
};

}  // namespace game
