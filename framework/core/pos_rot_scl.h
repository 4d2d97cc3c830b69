#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
}

namespace game {

// A transform's local pose: position, Euler rotation in degrees, scale.
struct PosRotScl {
  engine::Vector3 pos{};
  engine::Vector3 rot{};
  engine::Vector3 scl{1, 1, 1};

  PosRotScl() = default;
  PosRotScl(engine::Vector3 p, engine::Vector3 r, engine::Vector3 s) : pos(p), rot(r), scl(s) {}
  explicit PosRotScl(const engine::Transform* transform);

  engine::Quaternion Qtn() const { return engine::Quaternion::Euler(rot); }
  void SetTransform(engine::Transform* transform) const;
  PosRotScl ToWorld(const engine::Transform* transform) const;
  PosRotScl ToLocal(const engine::Transform* transform) const;
  PosRotScl Rotate(engine::Quaternion addRot) const;
  // lerp clamped to 0..1; the rotation by spherical interpolation.
  static PosRotScl Lerp(const PosRotScl& a, const PosRotScl& b, float lerp);
};

}  // namespace game
