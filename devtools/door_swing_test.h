#pragma once

#include "engine/core/component.h"

namespace game {

// Swings its object from 0 to -120 degrees about the up axis and back every 2 seconds of
// real time.
class DoorSwingTest : public engine::Component {
 public:
  void Update() override;
};

}  // namespace game
