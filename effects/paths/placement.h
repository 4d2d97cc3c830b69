#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace game {

// A world pose without scale: where a path or a sphere puts something, and how it turns.
struct Placement {
  engine::Vector3 pos{};
  engine::Quaternion rot{};

  Placement() = default;
  Placement(const engine::Vector3& pos_, const engine::Quaternion& rot_) : pos(pos_), rot(rot_) {}
};

}  // namespace game
