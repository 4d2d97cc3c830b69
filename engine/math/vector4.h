/*
 * Float arithmetic on four components, in which w counts like x, y and z and is not treated as a
 * homogeneous divisor. The free operators build new values, and the compound assignments and
 * Normalize store such a result back into the object. Length, distance and approximate equality
 * all go through sqrMagnitude, so a NaN component spreads into each of them.
 */
#pragma once

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/vector3.h"

namespace engine {

struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f)
      : x(x_), y(y_), z(z_), w(w_) {}
  // Implicit from Vector3 as a direction (w = 0).
  constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
  constexpr Vector3 xyz() const { return {x, y, z}; }

  // Only declared here because Vector4 is still incomplete inside its own body; the inline
  // constexpr definitions follow the struct.
  static const Vector4 zero;
  static const Vector4 one;

  float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  Vector4 normalized() const {
    const float mag = magnitude();
    // Vectors of length 1e-5 or less become zero rather than being divided by a tiny number. A NaN
    // length fails the comparison too and also gives zero.
    return mag > 1e-5f ? Vector4(x / mag, y / mag, z / mag, w / mag) : Vector4();
  }
  void Normalize() { *this = normalized(); }
  // No tolerance, unlike ==, though 0 still equals -0 and NaN equals nothing.
  bool EqualsExact(const Vector4& o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }

  static float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }
  static Vector4 Scale(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  static Vector4 Min(const Vector4& a, const Vector4& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static Vector4 Max(const Vector4& a, const Vector4& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }
  static Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    // Extrapolates outside 0..1: from 2 to 4 with t = 1.5 gives 5.
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.w + (b.w - a.w) * t};
  }
  static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDelta) {
    const Vector4 to = target - current;
    const float sqrDist = to.sqrMagnitude();
    // Returning target itself avoids overshoot and a division by zero. A negative maxDelta skips
    // the distance test and moves away from target.
    if (sqrDist == 0.0f || (maxDelta >= 0.0f && sqrDist <= maxDelta * maxDelta)) return target;
    // With 10 to go and maxDelta 3, the offset is scaled by 0.3, a step of length 3.
    return current + to * (maxDelta / std::sqrt(sqrDist));
  }
  static Vector4 Project(const Vector4& v, const Vector4& onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < 1e-15f) return Vector4();
    // Dividing by the squared length means onNormal need not be unit: (3,4,0,0) onto (2,0,0,0)
    // gives 6 / 4 = 1.5, hence (3,0,0,0).
    return onNormal * (Dot(v, onNormal) / sqrMag);
  }

  friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
  }
  friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
  }
  friend constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
  friend constexpr Vector4 operator*(const Vector4& a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
  }
  friend constexpr Vector4 operator*(float d, const Vector4& a) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
  }
  friend constexpr Vector4 operator/(const Vector4& a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
  }
  Vector4& operator+=(const Vector4& o) { return *this = *this + o; }
  Vector4& operator-=(const Vector4& o) { return *this = *this - o; }
  Vector4& operator*=(float d) { return *this = *this * d; }
  Vector4& operator/=(float d) { return *this = *this / d; }
  // Approximate: within 1e-5 of each other.
  friend bool operator==(const Vector4& a, const Vector4& b) {
    // Compares squares to save the root. The tolerance makes equality non-transitive, so it does
    // not suit hash keys.
    return (a - b).sqrMagnitude() < 1e-5f * 1e-5f;
  }
  friend bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace engine
