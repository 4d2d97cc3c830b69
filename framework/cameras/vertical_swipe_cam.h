#pragma once

#include "engine/core/component.h"

namespace game {

// The camera that the player swipes up and down a room.
class VerticalSwipeCam : public engine::Component {
 public:
  static inline bool AnimatingCam = false;  // animating to a height; blocks input
};

}  // namespace game
