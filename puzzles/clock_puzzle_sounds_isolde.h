#pragma once

#include "engine/core/component.h"

namespace game {

// The sounds of the second sister's clock-puzzle animations, called by their animation
// events; each posts on this object.
class ClockPuzzleSoundsIsolde : public engine::Component {
 public:
  void PlayLampOn();
  void PlayLampOff();
  void PlayFishbowl();
};

}  // namespace game
