/*
 * Shared support for the math tests: printers that let GoogleTest show the value types as numbers,
 * and comparisons with a tolerance that return an AssertionResult for use inside EXPECT_TRUE.
 * GoogleTest looks up PrintTo through the argument's namespace, so the printers have to stay in
 * the namespace of the types they print. The comparisons build their failure text through those
 * same printers.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

// Readable failure output for the value types.
inline void PrintTo(const Vector2& v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(const Vector3& v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline void PrintTo(const Vector4& v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ")";
}
inline void PrintTo(const Quaternion& q, std::ostream* os) {
  *os << "Q(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline void PrintTo(const Color& c, std::ostream* os) {
  *os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
// The channels are widened to int because a stream would write 8-bit values as characters.
inline void PrintTo(const Color32& c, std::ostream* os) {
  *os << "RGBA32(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a} << ")";
}

namespace test {

inline ::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float tol = 1e-4f) {
  if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << ::testing::PrintToString(a) << " vs "
                                       << ::testing::PrintToString(b) << " (tol " << tol << ")";
}

// Same rotation, treating q and -q as equal.
inline ::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b,
                                               float tolDeg = 0.01f) {
  // A NaN angle fails the comparison below and is reported as a mismatch.
  const float d = Quaternion::Angle(a, b);
  if (d <= tolDeg) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << ::testing::PrintToString(a) << " vs " << ::testing::PrintToString(b) << " differ by "
         << d << " deg";
}

inline ::testing::AssertionResult Near(const Matrix4x4& a, const Matrix4x4& b, float tol = 1e-4f) {
  for (int i = 0; i < 16; ++i) {
    // Written as a negated <= so that a NaN element fails; a plain > test would let it pass.
    if (!(std::fabs(a[i] - b[i]) <= tol)) {
      // Storage is column-major, so index 12 is reported as row 0, column 3.
      return ::testing::AssertionFailure()
             << "element (" << (i & 3) << ", " << (i >> 2) << "): " << a[i] << " vs " << b[i];
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace test
}  // namespace engine
