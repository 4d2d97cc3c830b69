#pragma once

#include "engine/math/mathf.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace engine {

// Points p with Dot(normal, p) + distance == 0; normal is unit length.
struct Plane {
  Vector3 normal;
  float distance = 0.0f;

  constexpr Plane() = default;
  Plane(const Vector3& normal_, const Vector3& point)
      : normal(normal_.normalized()), distance(-Vector3::Dot(normal, point)) {}
  Plane(const Vector3& normal_, float d) : normal(normal_.normalized()), distance(d) {}
  // Normal is normalize(Cross(b - a, c - a)).
  Plane(const Vector3& a, const Vector3& b, const Vector3& c)
      : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

  // Signed: positive on the side the normal points to.
  float GetDistanceToPoint(const Vector3& p) const { return Vector3::Dot(normal, p) + distance; }
  bool GetSide(const Vector3& p) const { return GetDistanceToPoint(p) > 0.0f; }
  bool SameSide(const Vector3& a, const Vector3& b) const { return GetSide(a) == GetSide(b); }
  Vector3 ClosestPointOnPlane(const Vector3& p) const { return p - normal * GetDistanceToPoint(p); }
  Plane flipped() const {
    Plane p;
    p.normal = -normal;
    p.distance = -distance;
    return p;
  }

  // enter is the distance along the ray to the plane even on a miss: 0 when parallel,
  // negative when the plane is behind the origin.
  bool Raycast(const Ray& ray, float& enter) const {
    const float along = Vector3::Dot(ray.direction, normal);
    const float toPlane = -Vector3::Dot(ray.origin, normal) - distance;
    // Rounding keeps exactly perpendicular unit vectors from dotting to exactly 0.
    if (Mathf::Abs(along) < 1e-6f) {
      enter = 0.0f;
      return false;
    }
    enter = toPlane / along;
    return enter > 0.0f;
  }
};

}  // namespace engine
