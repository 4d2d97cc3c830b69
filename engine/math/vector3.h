/*
 * Provides the three-float value type that the rotation, plane and ray code computes with. Cross
 * products, projections and signed angles come on top of the same arithmetic and interpolation
 * helpers that Vector2 has. Helpers return new vectors, while Normalize and the compound
 * assignments write to the object itself. Very short inputs are caught by small thresholds in
 * normalized, Project and Angle, which give zero instead of dividing by almost nothing.
 */
#pragma once

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace engine {

// Left-handed: x right, y up, z forward.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  // z defaults to 0, so a two-argument call makes a point in the xy plane.
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  // Implicit both ways with Vector2, dropping or zeroing z.
  constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}
  // Being implicit, this lets a Vector3 go wherever a Vector2 is expected, and z is lost without a
  // cast to show it.
  constexpr operator Vector2() const { return {x, y}; }

  // The constants get their values after the struct, once the type is complete. forward is +z and
  // back is -z.
  static const Vector3 zero;
  static const Vector3 one;
  static const Vector3 up;
  static const Vector3 down;
  static const Vector3 left;
  static const Vector3 right;
  static const Vector3 forward;
  static const Vector3 back;

  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Vectors shorter than 1e-5 normalize to zero rather than blowing up.
  Vector3 normalized() const {
    const float mag = magnitude();
    return mag > 1e-5f ? Vector3(x / mag, y / mag, z / mag) : Vector3();
  }
  void Normalize() { *this = normalized(); }
  // Compares components with plain float equality. Use it where a change smaller than the 1e-5
  // tolerance of == still matters.
  bool EqualsExact(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }

  static float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Swapping the arguments flips the sign. Cross(right, up) is forward and Cross(up, forward) is
  // right, an order LookRotation relies on. Parallel inputs give zero.
  static Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }
  static Vector3 Scale(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  static Vector3 Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static Vector3 Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  // Clamping t keeps the result between a and b, whereas LerpUnclamped carries on past either end.
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
    const Vector3 to = target - current;
    const float sqrDist = to.sqrMagnitude();
    // Snapping to target when it is within reach prevents overshoot and makes arrival exact.
    // maxDelta is checked for sign first because its square would pass for a positive step.
    if (sqrDist == 0.0f || (maxDelta >= 0.0f && sqrDist <= maxDelta * maxDelta)) return target;
    return current + to * (maxDelta / std::sqrt(sqrDist));
  }
  static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqrMag = v.sqrMagnitude();
    // Vectors already within the limit come back unchanged, which also keeps a zero vector away
    // from the division.
    if (sqrMag <= maxLength * maxLength) return v;
    return v * (maxLength / std::sqrt(sqrMag));
  }
  // Subtracts the part along normal twice, so normal has to be unit length; a longer one would
  // exaggerate the bounce.
  static Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
    return direction - normal * (2.0f * Dot(direction, normal));
  }
  // Zero when onNormal is (near) zero.
  static Vector3 Project(const Vector3& v, const Vector3& onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < 1e-15f) return Vector3();
    // Dividing by the squared length lets onNormal have other lengths than 1. Projecting (3, 4, 0)
    // on (2, 0, 0) gives a factor of 6 / 4 and the result (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqrMag);
  }
  // Removes the part along the normal: (3, 4, 0) with normal (2, 0, 0) leaves (0, 4, 0). A near
  // zero normal returns v unchanged, because Project then gives zero.
  static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    return v - Project(v, planeNormal);
  }
  // Unsigned, in [0, 180]; 0 when either vector is zero.
  static float Angle(const Vector3& from, const Vector3& to) {
    // Taking one root of the product replaces two separate roots, and neither input needs to be
    // normalized.
    const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // The clamp absorbs rounding that would otherwise put the cosine outside the range acos
    // accepts.
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
  // Positive when Quaternion::AngleAxis(+angle, axis) carries from onto to.
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // axis decides only the sign; the size is the plain angle between the vectors, not one
    // measured around axis. From forward to right the cross product is up, so an axis of up gives
    // +90.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
  }

  friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
  }
  friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
  }
  friend constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vector3 operator*(const Vector3& a, float d) {
    return {a.x * d, a.y * d, a.z * d};
  }
  friend constexpr Vector3 operator*(float d, const Vector3& a) {
    return {a.x * d, a.y * d, a.z * d};
  }
  friend constexpr Vector3 operator/(const Vector3& a, float d) {
    return {a.x / d, a.y / d, a.z / d};
  }
  Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
  Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
  Vector3& operator*=(float d) { return *this = *this * d; }
  Vector3& operator/=(float d) { return *this = *this / d; }
  // Approximate: within 1e-5 of each other.
  friend bool operator==(const Vector3& a, const Vector3& b) {
    // The tolerance is an absolute distance and does not grow with the size of the vectors.
    // Because it is not transitive, this equality does not suit hashing or sorting keys.
    return (a - b).sqrMagnitude() < 1e-5f * 1e-5f;
  }
  friend bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

}  // namespace engine
