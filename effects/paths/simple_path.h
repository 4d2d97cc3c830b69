#pragma once

#include "effects/paths/spline.h"

namespace game {

// A path placed in a scene and nothing more.
class SimplePath : public Spline {
 public:
  void Enable() override {}
};

}  // namespace game
