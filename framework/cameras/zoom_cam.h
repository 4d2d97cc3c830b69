#pragma once

#include "framework/core/horvik_singleton.h"

namespace game {

// Zooms the camera into and out of parts of a room.
class ZoomCam : public engine::Component {
 public:
  static inline bool Zooming = false;  // a room zoom runs; blocks input
};

}  // namespace game
