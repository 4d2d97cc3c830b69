#pragma once

#include "engine/math/quaternion.h"

namespace game {

// What a lantern animator swings: a pivot that faces the hub's axis and then turns by an
// extra rotation. The hub's facing component (FaceCenter) is such a pivot.
class ILampPivot {
 public:
  virtual ~ILampPivot() = default;
  // Faces the hub's axis, then applies animRot on top.
  virtual void FaceIt(const engine::Quaternion& animRot) = 0;
};

}  // namespace game
