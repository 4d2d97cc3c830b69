#pragma once

#include "engine/math/vector3.h"

namespace game {

// A level-of-detail rule: which of a sprite's three versions suits a world position.
class IControllLODs {
 public:
  virtual ~IControllLODs() = default;
  // 0 the finest, 1, or 2 the coarsest.
  virtual int GetLODLevel(const engine::Vector3& pos) = 0;
};

}  // namespace game
