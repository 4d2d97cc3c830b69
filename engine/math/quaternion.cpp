/*
 * Builds, converts and blends unit quaternions that represent rotations. Angles enter and leave in
 * degrees and become radians just around the trigonometric calls. Euler is composed from
 * AngleAxis, LookRotation goes through a rotation matrix in FromBasis, and both interpolation
 * families take the short way round before blending. Results whose length may have drifted pass
 * through Normalize, which turns a degenerate quaternion into identity. There is no shared state,
 * so calls are independent of each other.
 */
#include "engine/math/quaternion.h"

#include <cmath>

namespace engine {

namespace {

// Wraps degrees into [0, 360); the + 0 turns -0 into +0.
float WrapDegrees(float deg) {
  // fmod keeps the sign of its input, so -450 gives -90 here and 270 after the next step.
  float r = std::fmod(deg, 360.0f);
  if (r < 0.0f) r += 360.0f;
  // A tiny negative remainder plus 360 can round to exactly 360, which must become 0 to stay
  // inside the half-open range.
  if (r >= 360.0f) r -= 360.0f;
  return r + 0.0f;
}

// Rotation matrix with orthonormal columns right, up, forward.
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
  // The trace equals 4w^2 - 1. Each branch solves first for a component that is far from zero,
  // since s is four times that component and divides the others. Identity has trace 3, so s = 4
  // and w = 1.
  const float trace = r.x + u.y + f.z;
  Quaternion q;
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  } else if (r.x > u.y && r.x > f.z) {
    // A half turn about x has r.x = 1, u.y = f.z = -1 and trace -1, so it lands here with s = 4
    // and x = 1.
    const float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
    q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  } else if (u.y > f.z) {
    const float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
    q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  } else {
    const float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
    q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
  }
  return Quaternion::Normalize(q);
}

}  // namespace

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  // The rightmost factor acts first, so this order must stay in step with the matrix terms used in
  // eulerAngles.
  return AngleAxis(yDeg, Vector3::up) * AngleAxis(xDeg, Vector3::right) *
         AngleAxis(zDeg, Vector3::forward);
}

Vector3 Quaternion::eulerAngles() const {
  // Matrix terms of R = Ry * Rx * Rz: m12 = -sin(x), m02/m22 carry y, m10/m11 carry z.
  const float m12 = 2.0f * (y * z - w * x);
  // Rounding can push the term just past 1, where asin would return NaN.
  const float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
  const float ax = std::asin(sinX);
  float ay;
  float az;
  // The limit is reached about 0.08 degrees short of +-90. Below it cos(x) is positive and scales
  // both arguments of each atan2 alike, so it cancels out.
  if (std::fabs(sinX) < 0.999999f) {
    const float m02 = 2.0f * (x * z + w * y);
    const float m22 = 1.0f - 2.0f * (x * x + y * y);
    const float m10 = 2.0f * (x * y + w * z);
    const float m11 = 1.0f - 2.0f * (x * x + z * z);
    ay = std::atan2(m02, m22);
    az = std::atan2(m10, m11);
  } else {
    // Gimbal lock: y and z turn about the same axis, so fold everything into y.
    const float m20 = 2.0f * (x * z - w * y);
    const float m00 = 1.0f - 2.0f * (y * y + z * z);
    // With z fixed at 0, m00 is cos(y) and -m20 is sin(y). Euler(90, 30, 10) therefore reads back
    // as (90, 20, 0), the same rotation.
    ay = std::atan2(-m20, m00);
    az = 0.0f;
  }
  return {WrapDegrees(ax * Mathf::Rad2Deg), WrapDegrees(ay * Mathf::Rad2Deg),
          WrapDegrees(az * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float angleDeg, const Vector3& axis) {
  // A unit axis (up, forward...) is its own normal: no root and divisions to get it back.
  const Vector3 n = axis.sqrMagnitude() == 1.0f ? axis : axis.normalized();
  // The exact comparison works because normalized() returns a true zero vector for a very short
  // axis.
  if (n.sqrMagnitude() == 0.0f) return identity;
  // A quaternion stores the half angle: 90 degrees about up gives (0, 0.7071, 0, 0.7071).
  const float half = angleDeg * Mathf::Deg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
  const Quaternion q = normalized();
  const float cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
  // A negative w yields more than 180 degrees: w = -0.5 gives 240. The sign is kept, so q and -q
  // report different angles and axes.
  angleDeg = 2.0f * std::acos(cw) * Mathf::Rad2Deg;
  // This is the length of the vector part, sin(angle / 2), so dividing by it leaves a unit axis.
  const float s = std::sqrt(1.0f - cw * cw);
  if (s < 1e-6f) {
    axis = Vector3::right;
  } else {
    axis = Vector3(q.x / s, q.y / s, q.z / s);
  }
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 f = from.normalized();
  const Vector3 t = to.normalized();
  if (f.sqrMagnitude() == 0.0f || t.sqrMagnitude() == 0.0f) return identity;
  const float d = Vector3::Dot(f, t);
  if (d >= 1.0f - 1e-6f) return identity;
  // For opposite vectors both the cross product and 1 + d vanish, leaving no axis to normalize, so
  // a perpendicular one is chosen here.
  if (d <= -1.0f + 1e-6f) {
    Vector3 axis = Vector3::Cross(f, Vector3::right);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(f, Vector3::up);
    return AngleAxis(180.0f, axis);
  }
  // Half-way quaternion: (cross, 1 + dot) normalized is the rotation by the full angle.
  const Vector3 c = Vector3::Cross(f, t);
  // The parts have lengths sin(a) and 1 + cos(a), whose ratio is tan(a / 2). At 90 degrees both
  // are 1 and normalize to 0.7071.
  return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity;
  Vector3 r = Vector3::Cross(up, f);
  if (r.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
  r.Normalize();
  // Recomputing up from f and r makes it perpendicular to both, even when the caller's up is
  // tilted towards forward.
  const Vector3 u = Vector3::Cross(f, r);
  return FromBasis(r, u, f);
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  // The absolute value treats q and -q as one rotation, and the cap keeps acos in its domain.
  const float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
  // Rotations less than about 0.16 degrees apart count as exactly 0, which RotateTowards tests
  // for.
  return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  Quaternion end = b;
  float d = Dot(a, b);
  if (d < 0.0f) {
    // Negating all four components keeps the rotation but makes the blend follow the shorter arc.
    end = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float wa;
  float wb;
  if (d > 0.9995f) {
    // Nearly the same rotation: sin(theta) is too small to divide by.
    wa = 1.0f - t;
    wb = t;
  } else {
    const float theta = std::acos(d);
    const float sinTheta = std::sin(theta);
    // For rotations 90 degrees apart theta is 45 degrees, so t = 0.5 gives both weights 0.3827 /
    // 0.7071 = 0.541.
    wa = std::sin((1.0f - t) * theta) / sinTheta;
    wb = std::sin(t * theta) / sinTheta;
  }
  // The linear weights above cut across the arc and fall slightly short of unit length, so the
  // result is rescaled.
  return Normalize(
      {a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  const float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
  const float wa = 1.0f - t;
  // Putting the sign into the weight has the same effect as negating b.
  const float wb = t * sign;
  return Normalize(
      {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to,
                                     float maxDegreesDelta) {
  const float angle = Angle(from, to);
  // Returning early avoids dividing by zero below and lands exactly on the target.
  if (angle == 0.0f) return to;
  // With 90 degrees to go and a limit of 30, t is 1/3. The cap at 1 prevents overshoot, while a
  // negative limit turns away from the target.
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
  const float mag = std::sqrt(Dot(q, q));
  if (mag < 1e-5f) return identity;
  return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

}  // namespace engine
