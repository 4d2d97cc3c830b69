#pragma once

#include "engine/math/quaternion.h"

namespace game {

// An offset of the raven's head and neck, each a turn about its bone's local z axis.
struct HeadNeckPose {
  float headAngle = 0;  // degrees
  float neckAngle = 0;  // degrees

  engine::Quaternion HeadRot() const;
  engine::Quaternion NeckRot() const;
};

}  // namespace game
