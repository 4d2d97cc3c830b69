#pragma once

#include "engine/core/component.h"

namespace game {

// The level-3 lamps and gate.
class WorldLampManager : public engine::Component {
 public:
  static inline bool GateOpened = false;  // key "03.Gate"
};

}  // namespace game
