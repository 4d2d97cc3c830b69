/*
 * Checks arithmetic, products, normalizing, interpolation, projection, angles and size conversions
 * for the 2D, 3D and 4D vector types. The tests share no state, so each can run alone. EXPECT_EQ
 * compares through the vectors' own tolerant equality, while EqualsExact is used where the result
 * must match to the last bit or where the tolerance would hide a difference.
 */
#include <gtest/gtest.h>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"
#include "tests/engine/math/math_test_helpers.h"

namespace engine {
namespace {

using test::Near;

TEST(VectorTest, EqualityIsApproximate) {
  // Floats near 3 are about 2.4e-7 apart, so 3.000001f really is a different number: a gap of 1e-6
  // still counts as equal, one of 1e-4 does not.
  EXPECT_EQ(Vector3(1, 2, 3), Vector3(1, 2, 3.000001f));
  EXPECT_NE(Vector3(1, 2, 3), Vector3(1, 2, 3.0001f));
  EXPECT_FALSE(Vector3(1, 2, 3).EqualsExact(Vector3(1, 2, 3.000001f)));
  EXPECT_EQ(Vector2(1, 2), Vector2(1.000001f, 2));
  EXPECT_NE(Vector4(0, 0, 0, 1), Vector4::zero);
}

TEST(VectorTest, ArithmeticDotCross) {
  const Vector3 a(1, 2, 3);
  const Vector3 b(-2, 0.5f, 4);
  // The operands are small integers and halves, which floats hold exactly, so these results can be
  // compared without a tolerance.
  EXPECT_TRUE((a + b).EqualsExact({-1, 2.5f, 7}));
  EXPECT_TRUE((a - b).EqualsExact({3, 1.5f, -1}));
  EXPECT_TRUE((a * 2.0f).EqualsExact(2.0f * a));
  EXPECT_TRUE((a / 2.0f).EqualsExact({0.5f, 1, 1.5f}));
  EXPECT_TRUE((-a).EqualsExact({-1, -2, -3}));
  // 1 * -2 + 2 * 0.5 + 3 * 4 = 11.
  EXPECT_FLOAT_EQ(Vector3::Dot(a, b), 11.0f);
  // Left-handed basis: right x up = forward.
  EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
  EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
  // The cross product is (6.5, -10, 4.5); against a that gives 6.5 - 20 + 13.5 = 0, so it stands
  // at right angles to its inputs.
  const Vector3 c = Vector3::Cross(a, b);
  EXPECT_NEAR(Vector3::Dot(c, a), 0.0f, 1e-5f);
  EXPECT_NEAR(Vector3::Dot(c, b), 0.0f, 1e-5f);
  EXPECT_TRUE(Vector3::Scale(a, b).EqualsExact({-2, 1, 12}));
  EXPECT_TRUE(Vector3::Min(a, b).EqualsExact({-2, 0.5f, 3}));
  EXPECT_TRUE(Vector3::Max(a, b).EqualsExact({1, 2, 4}));
}

TEST(VectorTest, MagnitudeAndNormalize) {
  EXPECT_FLOAT_EQ(Vector3(3, 4, 0).magnitude(), 5.0f);
  EXPECT_FLOAT_EQ(Vector3(3, 4, 12).sqrMagnitude(), 169.0f);
  EXPECT_EQ(Vector3(0, 3, 4).normalized(), Vector3(0, 0.6f, 0.8f));
  EXPECT_EQ(Vector2(0, -7).normalized(), Vector2::down);
  // Below 1e-5 collapses to zero instead of amplifying noise.
  EXPECT_TRUE(Vector3(1e-6f, 0, 0).normalized().EqualsExact(Vector3::zero));
  // A zero vector has no direction, and dividing by its length would give NaN; the result must be
  // zero instead.
  EXPECT_TRUE(Vector4(0, 0, 0, 0).normalized().EqualsExact(Vector4::zero));
  Vector3 v(10, 0, 0);
  v.Normalize();
  EXPECT_EQ(v, Vector3::right);
  EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {4, 5, 1}), 5.0f);
}

TEST(VectorTest, LerpAndMoveTowards) {
  const Vector3 a(0, 0, 0);
  const Vector3 b(10, -10, 4);
  EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(5, -5, 2));
  // Lerp clamps its factor to 0..1, so 1.5 ends at b and -1 at a; LerpUnclamped goes on past b.
  EXPECT_EQ(Vector3::Lerp(a, b, 1.5f), b);
  EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, 1.5f), Vector3(15, -15, 6));
  EXPECT_EQ(Vector2::Lerp({0, 0}, {2, 4}, 0.25f), Vector2(0.5f, 1));

  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), Vector3(3, 0, 0));
  // The target is 5 away and the step is 10: the move ends on the target and does not overshoot.
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {0, 3, 4}, 10), Vector3(0, 3, 4));
  EXPECT_EQ(Vector2::MoveTowards({1, 1}, {1, 1}, 5), Vector2(1, 1));
}

TEST(VectorTest, ProjectAndProjectOnPlane) {
  const Vector3 v(3, 4, 5);
  // The axis need not have unit length: the factor is 8 / 4 = 2, and 2 * (0, 2, 0) gives (0, 4,
  // 0).
  EXPECT_EQ(Vector3::Project(v, {0, 2, 0}), Vector3(0, 4, 0));
  EXPECT_EQ(Vector3::ProjectOnPlane(v, {0, 2, 0}), Vector3(3, 0, 5));
  EXPECT_TRUE(Vector3::Project(v, Vector3::zero).EqualsExact(Vector3::zero));
  // With no plane normal there is nothing to remove, so v comes back unchanged.
  EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::zero), v);
  EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up), Vector3(1, 1, 0));
}

TEST(VectorTest, Angles) {
  struct A {
    Vector3 from, to;
    float expected;
  };
  // An angle with a zero vector is defined as 0. The forward case relies on this in 2D, where
  // dropping z leaves (0, 0) on both sides.
  const A cases[] = {{Vector3::right, Vector3::up, 90}, {Vector3::right, Vector3::left, 180},
                     {Vector3::forward, {0, 0, 5}, 0},  {{1, 1, 0}, Vector3::right, 45},
                     {Vector3::zero, Vector3::up, 0},   {Vector3::up, Vector3::zero, 0}};
  for (const auto& c : cases) {
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.expected, 1e-3f);
    EXPECT_NEAR(Vector2::Angle(c.from, c.to), c.expected, 1e-3f);
  }
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-3f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-3f);
  // The sign follows the axis: forward x right points up, so turning the axis down flips the
  // result.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-3f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::down), -90.0f, 1e-3f);
}

TEST(VectorTest, ConversionsBetweenSizes) {
  const Vector3 fromV2 = Vector2(1, 2);
  EXPECT_TRUE(fromV2.EqualsExact({1, 2, 0}));
  const Vector2 fromV3 = Vector3(1, 2, 3);
  EXPECT_TRUE(fromV3.EqualsExact({1, 2}));
  // The added w is 0, not 1.
  const Vector4 fromV3w = Vector3(1, 2, 3);
  EXPECT_TRUE(fromV3w.EqualsExact({1, 2, 3, 0}));
}

}  // namespace
}  // namespace engine
