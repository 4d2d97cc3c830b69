/*
 * Provides a two-float value type with the arithmetic, interpolation and angle helpers used for 2D
 * work. Most operations return a new vector, while Normalize and the compound assignments
 * overwrite the object. Length-based helpers build on sqrMagnitude and take a root only when a
 * real length is needed. Equality through == has a tolerance, and EqualsExact is there for strict
 * comparison.
 */
#pragma once

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  // Only declared here, because the type is still incomplete inside its own body. The constexpr
  // definitions follow the struct.
  static const Vector2 zero;
  static const Vector2 one;
  static const Vector2 up;
  static const Vector2 down;
  static const Vector2 left;
  static const Vector2 right;

  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Vectors shorter than 1e-5 normalize to zero rather than blowing up.
  Vector2 normalized() const {
    const float mag = magnitude();
    return mag > 1e-5f ? Vector2(x / mag, y / mag) : Vector2();
  }
  void Normalize() { *this = normalized(); }
  // No tolerance, unlike ==, so a vector holding NaN is not even equal to itself.
  bool EqualsExact(const Vector2& o) const { return x == o.x && y == o.y; }

  static float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static float Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }
  static Vector2 Scale(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Min(const Vector2& a, const Vector2& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static Vector2 Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  // t outside [0, 1] extrapolates: from 0 to 10, t = 1.5 gives 15.
  static Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDelta) {
    const Vector2 to = target - current;
    const float sqrDist = to.sqrMagnitude();
    // Comparing squares avoids a root, but squaring would hide a negative maxDelta, hence the sign
    // test. A negative step moves away from target. The zero test also protects the division
    // below.
    if (sqrDist == 0.0f || (maxDelta >= 0.0f && sqrDist <= maxDelta * maxDelta)) return target;
    // From (0, 0) towards (3, 4) with maxDelta 2 the distance is 5, so the scale is 0.4 and the
    // result (1.2, 1.6).
    return current + to * (maxDelta / std::sqrt(sqrDist));
  }
  static Vector2 ClampMagnitude(const Vector2& v, float maxLength) {
    const float sqrMag = v.sqrMagnitude();
    if (sqrMag <= maxLength * maxLength) return v;
    // (3, 4) limited to 2.5 is scaled by 0.5 to (1.5, 2), which keeps its direction.
    return v * (maxLength / std::sqrt(sqrMag));
  }
  // normal must be unit length for a true mirror image. (1, -1) against (0, 1) has dot -1 and
  // becomes (1, 1).
  static Vector2 Reflect(const Vector2& direction, const Vector2& normal) {
    return direction - normal * (2.0f * Dot(direction, normal));
  }
  // Unsigned, in [0, 180]; 0 when either vector is zero.
  static float Angle(const Vector2& from, const Vector2& to) {
    const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can carry the cosine of parallel vectors past 1, and acos would then return NaN.
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
  }
  // Positive when turning counter-clockwise from `from` to `to`.
  static float SignedAngle(const Vector2& from, const Vector2& to) {
    // The sign comes from the 2D cross product: (1, 0) to (0, 1) gives +1, so the result is +90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
  }

  friend constexpr Vector2 operator+(const Vector2& a, const Vector2& b) {
    return {a.x + b.x, a.y + b.y};
  }
  friend constexpr Vector2 operator-(const Vector2& a, const Vector2& b) {
    return {a.x - b.x, a.y - b.y};
  }
  friend constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
  Vector2& operator+=(const Vector2& o) { return *this = *this + o; }
  Vector2& operator-=(const Vector2& o) { return *this = *this - o; }
  Vector2& operator*=(float d) { return *this = *this * d; }
  Vector2& operator/=(float d) { return *this = *this / d; }
  // Approximate: within 1e-5 of each other.
  friend bool operator==(const Vector2& a, const Vector2& b) {
    // Both sides are squared, so no root is needed. Such equality is not transitive: a == b and b
    // == c do not imply a == c.
    return (a - b).sqrMagnitude() < 1e-5f * 1e-5f;
  }
  friend bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

}  // namespace engine
