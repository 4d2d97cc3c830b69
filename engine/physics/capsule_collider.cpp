/*
 * Turns the capsule's local values into a world-space segment with a radius, which the collider
 * base class keeps and queries.
 */
#include "engine/physics/capsule_collider.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider_shape.h"

namespace engine {

void CapsuleCollider::BuildShape(ColliderShape& out) const {
  const Transform* t = transform();
  const Vector3 s(std::fabs(t->lossyScale().x), std::fabs(t->lossyScale().y),
                  std::fabs(t->lossyScale().z));
  const int axis = direction >= 0 && direction <= 2 ? direction : 1;
  const Vector3 local = axis == 0 ? Vector3::right : (axis == 1 ? Vector3::up : Vector3::forward);
  const float along = axis == 0 ? s.x : (axis == 1 ? s.y : s.z);
  // The cross-section stays round under uneven scale by taking the larger of the two scales across
  // the axis.
  const float across =
      axis == 0 ? Mathf::Max(s.y, s.z) : (axis == 1 ? Mathf::Max(s.x, s.z) : Mathf::Max(s.x, s.y));
  out.kind = ColliderShape::Kind::Capsule;
  out.center = t->TransformPoint(center);
  out.rotation = t->rotation();
  out.radius = std::fabs(radius) * across;
  // A height below two radii leaves a sphere.
  const float half = Mathf::Max(std::fabs(height) * along * 0.5f - out.radius, 0.0f);
  const Vector3 dir = out.rotation * local;
  // The segment ends are the cap centres, not the tips: radius 0.5 and height 2 at scale 1 give
  // half = 1 - 0.5 = 0.5.
  out.a = out.center - dir * half;
  out.b = out.center + dir * half;
}

void CapsuleCollider::ReadLocalShape(LocalShape& out) const {
  out.values = {center.x, center.y, center.z, radius, height, static_cast<float>(direction)};
}

}  // namespace engine
