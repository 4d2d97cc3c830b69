/*
 * Turns the box's local centre and size into a world-space oriented box for the collider base
 * class.
 */
#include "engine/physics/box_collider.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/physics/collider_shape.h"

namespace engine {

void BoxCollider::BuildShape(ColliderShape& out) const {
  const Transform* t = transform();
  const Vector3 s = t->lossyScale();
  out.kind = ColliderShape::Kind::Box;
  out.center = t->TransformPoint(center);
  out.rotation = t->rotation();
  // Mirrored scales stay positive: size 2 at scale -3 gives a half extent of 3.
  out.halfExtents =
      Vector3(std::fabs(size.x * s.x), std::fabs(size.y * s.y), std::fabs(size.z * s.z)) * 0.5f;
}

void BoxCollider::ReadLocalShape(LocalShape& out) const {
  out.values = {center.x, center.y, center.z, size.x, size.y, size.z};
}

}  // namespace engine
