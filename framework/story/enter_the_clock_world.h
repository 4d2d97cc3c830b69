#pragma once

#include "engine/core/component.h"

namespace game {

// The first arrival in the clock world, played on the first entry of level 1's hub.
class EnterTheClockWorld : public engine::Component {
 public:
  // Plays the arrival; at its end marks the hub entered and saves. Until the arrival
  // sequence exists, it ends at once.
  virtual void EnterTheWorld();
};

}  // namespace game
