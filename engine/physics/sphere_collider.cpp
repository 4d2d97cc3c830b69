/*
 * Turns the sphere's local centre and radius into a world-space shape, and reports the raw local
 * values separately.
 */
#include "engine/physics/sphere_collider.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider_shape.h"

namespace engine {

void SphereCollider::BuildShape(ColliderShape& out) const {
  const Transform* t = transform();
  const Vector3 s = t->lossyScale();
  out.kind = ColliderShape::Kind::Sphere;
  out.center = t->TransformPoint(center);
  // Absolute values keep a mirrored object's radius positive: radius 0.5 under scale (1, -3, 2)
  // gives 1.5.
  out.radius = std::fabs(radius) * Mathf::Max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

void SphereCollider::ReadLocalShape(LocalShape& out) const {
  out.values = {center.x, center.y, center.z, radius, 0.0f, 0.0f};
}

}  // namespace engine
