#pragma once

#include "engine/core/component.h"

namespace game {

// The clock-shop radio.
class Radio : public engine::Component {
 public:
  // From a press on the station slider until the next release; cleared by every load.
  static inline bool AdjustingStation = false;
};

}  // namespace game
