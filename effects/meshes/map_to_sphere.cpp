/*
 * Treats a 2D offset as arc lengths on a sphere and turns the front point by the matching angles;
 * both MapThis overloads build on GetPointOnSphere.
 */
#include "effects/meshes/map_to_sphere.h"

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace game {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kTwoPi = 6.2831855f;

}  // namespace

Vector3 MapToSphere::GetPointOnSphere(Vector2 pos2D, float radius) {
  // A zero circumference would divide by zero below.
  if (radius == 0) return Vector3();
  const float circumference = kTwoPi * radius;
  // A quarter circumference in x gives -90 degrees about y, landing on +x; the same in y lands on
  // +y.
  const Quaternion turn =
      Quaternion::Euler(360 * pos2D.y / circumference, -360 * pos2D.x / circumference, 0);
  return turn * Vector3(0, 0, -radius);
}

float MapToSphere::Radius() const { return transform()->localScale().x * 0.5f; }

Placement MapToSphere::MapThis(Vector2 pos2D) const {
  const float radius = Radius();
  const Vector3 p = GetPointOnSphere(pos2D, radius);
  // Adding the radius moves the origin from the centre to the front point.
  return Placement(p + Vector3(0, 0, radius), Quaternion::FromToRotation(Vector3::back, p));
}

void MapToSphere::MapThis(engine::Transform* mapThis, Vector2 pos2D) const {
  const Vector3 p = GetPointOnSphere(pos2D, Radius());
  mapThis->SetPositionAndRotation(transform()->position() + p,
                                  Quaternion::FromToRotation(Vector3::forward, p));
}

}  // namespace game
