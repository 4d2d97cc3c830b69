#pragma once

#include "engine/math/vector3.h"

namespace engine {

// Unit quaternion rotation. Positive angles turn clockwise when looking along the axis
// (left-handed), so Euler(0, 90, 0) * forward == right.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static const Quaternion identity;

  // Degrees, applied about z, then x, then y (q = Ry * Rx * Rz).
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // Inverse of Euler, each angle in [0, 360). At gimbal lock (x = +-90) z is 0.
  Vector3 eulerAngles() const;

  // A (near) zero axis gives identity.
  static Quaternion AngleAxis(float angleDeg, const Vector3& axis);
  // angle in [0, 360]; for (near) identity the axis is Vector3::right.
  void ToAngleAxis(float& angleDeg, Vector3& axis) const;
  // Shortest arc. Zero input gives identity. Opposite vectors turn 180 degrees about
  // normalize(Cross(from, right)), or normalize(Cross(from, up)) when from is along x.
  static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
  // Rotation whose +z faces forward and +y leans to up. Zero forward gives identity; an up
  // parallel to forward falls back to the shortest arc from Vector3::forward.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up);

  static Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
  static float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Degrees between two rotations, in [0, 180].
  static float Angle(const Quaternion& a, const Quaternion& b);
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Normalized component lerp along the short way; cheaper than Slerp, uneven speed.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                  float maxDegreesDelta);
  // A (near) zero quaternion normalizes to identity.
  static Quaternion Normalize(const Quaternion& q);
  Quaternion normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }

  // lhs * rhs applies rhs first.
  friend Quaternion operator*(const Quaternion& l, const Quaternion& r) {
    return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y,
            l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
            l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x,
            l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
  }
  friend Vector3 operator*(const Quaternion& q, const Vector3& v) {
    const Vector3 u(q.x, q.y, q.z);
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
  }
  Quaternion& operator*=(const Quaternion& r) { return *this = *this * r; }
  // Same rotation up to float noise; q and -q compare unequal, use Angle for that.
  friend bool operator==(const Quaternion& a, const Quaternion& b) { return Dot(a, b) > 0.999999f; }
  friend bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace engine
