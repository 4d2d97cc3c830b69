#pragma once

#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

// A collider's volume in world space, as the 3D queries and the trigger pass see it: an
// oriented box, a sphere or a capsule (a segment with a radius).
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  Vector3 center{};
  Quaternion rotation{};  // box axes
  Vector3 halfExtents{};  // box, along its own axes
  float radius = 0.0f;    // sphere, capsule
  Vector3 a{}, b{};       // capsule segment ends

  Bounds Aabb() const;
  bool IsFinite() const;
  // No volume at all: a box of size 0 or a radius of 0.
  bool IsDegenerate() const;
  bool Contains(const Vector3& p) const;
  // The point itself when it is inside.
  Vector3 ClosestPoint(const Vector3& p) const;
  // Entry of a ray (unit direction) within maxDistance. A ray that starts inside the shape
  // does not hit it.
  bool Raycast(const Ray& ray, float maxDistance, float& distance, Vector3& normal) const;
};

// True when the shapes touch or come within margin of each other.
bool ShapesOverlap(const ColliderShape& s, const ColliderShape& t, float margin = 0.0f);

}  // namespace engine
