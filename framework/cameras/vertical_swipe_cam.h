#pragma once

#include "engine/core/component.h"

namespace game {

// The camera that the player swipes up and down a room.
class VerticalSwipeCam : public engine::Component {
 public:
  static inline bool AnimatingCam = false;  // animating to a height; blocks input

  float height = 0;  // the current height within the range, 0 lowest to 1 highest
};

}  // namespace game
