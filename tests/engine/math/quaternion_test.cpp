/*
 * Checks how Quaternion builds, combines, interpolates and reads back rotations. Fixed turns of
 * known vectors come first and settle the axis directions and the order of composition; later
 * tests build on them by comparing against AngleAxis or Euler results. Most comparisons go through
 * SameRotation, because q and -q are the same rotation and either sign is a valid result. Since
 * that helper relies on Quaternion::Angle, a fault there can make many of these tests fail
 * together. Degenerate input such as zero vectors is expected to give the identity.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include "tests/engine/math/math_test_helpers.h"

namespace engine {
namespace {

using test::Near;
using test::SameRotation;

// A named rotation with one vector before and after it; the name identifies the row in failure
// output.
struct Turn {
  const char* name;
  Quaternion rotation;
  Vector3 input;
  Vector3 expected;
};

TEST(QuaternionTest, QuarterAndHalfTurnsRotateVectors) {
  // In a product the right-hand rotation acts first. In the last row, forward turns to right about
  // y and then to up about z; the opposite order would end at right. An axis of any non-zero
  // length works, and a zero axis gives no rotation.
  const Turn cases[] = {
      {"euler z90 right", Quaternion::Euler(0, 0, 90), Vector3::right, Vector3::up},
      {"euler y90 forward", Quaternion::Euler(0, 90, 0), Vector3::forward, Vector3::right},
      {"euler x90 forward", Quaternion::Euler(90, 0, 0), Vector3::forward, Vector3::down},
      {"euler x-90 forward", Quaternion::Euler(-90, 0, 0), Vector3::forward, Vector3::up},
      {"euler y180 forward", Quaternion::Euler(0, 180, 0), Vector3::forward, Vector3::back},
      // z first, then x, then y: up -> left -> left -> forward.
      {"euler order", Quaternion::Euler(90, 90, 90), Vector3::up, Vector3::forward},
      {"axis y90", Quaternion::AngleAxis(90, Vector3::up), Vector3::forward, Vector3::right},
      {"axis unnormalized", Quaternion::AngleAxis(90, {0, 0, 5}), Vector3::right, Vector3::up},
      {"axis 180", Quaternion::AngleAxis(180, Vector3::right), Vector3::up, Vector3::down},
      {"axis zero", Quaternion::AngleAxis(90, Vector3::zero), Vector3::forward, Vector3::forward},
      {"identity", Quaternion::identity, {1, 2, 3}, {1, 2, 3}},
      {"composed",
       Quaternion::AngleAxis(90, Vector3::up) * Quaternion::AngleAxis(90, Vector3::forward),
       Vector3::right, Vector3::up},
      {"rhs applies first",
       Quaternion::AngleAxis(90, Vector3::forward) * Quaternion::AngleAxis(90, Vector3::up),
       Vector3::forward, Vector3::up},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Near(c.rotation * c.input, c.expected, 1e-5f));
    // Undoing the turn must restore the input, which checks Inverse on the same rows.
    EXPECT_TRUE(Near(Quaternion::Inverse(c.rotation) * (c.rotation * c.input), c.input, 1e-5f));
  }
}

TEST(QuaternionTest, EulerReadBackIsInZeroTo360) {
  struct E {
    Vector3 in;
    Vector3 expected;
  };
  // Pitch is read back within 90 degrees of level, so 100 becomes 180 - 100 = 80 with y and z both
  // turned by 180. Negative angles come back with 360 added, as -10 does at 350.
  const E cases[] = {
      {{30, 45, 60}, {30, 45, 60}},
      {{-10, 0, 0}, {350, 0, 0}},
      {{0, -90, 0}, {0, 270, 0}},
      {{0, 0, -30}, {0, 0, 330}},
      {{10, 200, 300}, {10, 200, 300}},
      {{0, 0, 0}, {0, 0, 0}},
      {{0, 360, 0}, {0, 0, 0}},
      // Past the pole the same rotation is read back the other way round.
      {{100, 0, 0}, {80, 180, 180}},
  };
  for (const auto& c : cases) {
    const Vector3 got = Quaternion::Euler(c.in).eulerAngles();
    // 359.99 and 0 are the same heading; compare wrapped differences.
    const Vector3 diff(Mathf::DeltaAngle(got.x, c.expected.x),
                       Mathf::DeltaAngle(got.y, c.expected.y),
                       Mathf::DeltaAngle(got.z, c.expected.z));
    EXPECT_TRUE(Near(diff, Vector3::zero, 1e-2f))
        << ::testing::PrintToString(c.in) << " -> " << ::testing::PrintToString(got);
    // The wrapped comparison above would also accept -10 or 360, so the range needs its own check.
    for (float a : {got.x, got.y, got.z}) {
      EXPECT_GE(a, 0.0f);
      EXPECT_LT(a, 360.0f);
    }
  }
}

TEST(QuaternionTest, EulerAtGimbalLockPutsEverythingInY) {
  // At these pitches the y and z turns share one axis, so only their combination can be recovered.
  // Pitch 90 with y = 30 and z = 20 equals a y turn of 10 with no z; at -90 it equals a y turn of
  // 50.
  for (float pitch : {90.0f, -90.0f}) {
    const Quaternion q = Quaternion::Euler(pitch, 30, 20);
    const Vector3 e = q.eulerAngles();
    EXPECT_EQ(e.z, 0.0f) << pitch;
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 0.05f)) << pitch;
  }
}

TEST(QuaternionTest, EulerRoundTripsArbitraryRotations) {
  // The uneven steps reach pitches beyond 90 and one of 89, close to the pole. Rotations are
  // compared instead of angles because several angle triples describe the same rotation.
  for (float x = -170; x < 180; x += 37) {
    for (float y = -170; y < 180; y += 41) {
      for (float z = -170; z < 180; z += 43) {
        const Quaternion q = Quaternion::Euler(x, y, z);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(q.eulerAngles()), q, 0.01f))
            << x << " " << y << " " << z;
      }
    }
  }
}

TEST(QuaternionTest, AngleAxisRoundTrip) {
  float angle = 0;
  Vector3 axis;
  Quaternion::AngleAxis(120, {1, 1, 0}).ToAngleAxis(angle, axis);
  EXPECT_NEAR(angle, 120.0f, 1e-3f);
  EXPECT_TRUE(Near(axis, Vector3(1, 1, 0).normalized()));
  // The identity has no axis of its own, so the x axis is returned by convention, giving callers a
  // usable unit vector.
  Quaternion::identity.ToAngleAxis(angle, axis);
  EXPECT_EQ(angle, 0.0f);
  EXPECT_TRUE(Near(axis, Vector3::right));
}

TEST(QuaternionTest, FromToRotation) {
  struct F {
    Vector3 from, to;
  };
  const F cases[] = {{Vector3::right, Vector3::up},
                     {Vector3::forward, {1, 1, 1}},
                     {{2, 0, 0}, {0, 0, -3}},
                     {{1, 2, 3}, {-3, 1, 0.5f}},
                     {Vector3::up, Vector3::up}};
  for (const auto& c : cases) {
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    // Lengths play no part in the rotation, so both vectors are normalised before comparing.
    EXPECT_TRUE(Near(q * c.from.normalized(), c.to.normalized(), 1e-5f));
    // Shortest arc: turns by exactly the angle between them.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), Vector3::Angle(c.from, c.to), 1e-2f);
  }

  // Opposite vectors: 180 about Cross(from, right), or Cross(from, up) along x.
  struct Anti {
    Vector3 from;
    Vector3 axis;
  };
  // The cross product of opposite vectors is zero and gives no axis, so a substitute is needed.
  // Crossing forward with right gives up; vectors along x would give zero again there, hence the
  // second choice.
  const Anti anti[] = {{Vector3::forward, Vector3::up},
                       {Vector3::up, Vector3::back},
                       {Vector3::right, Vector3::forward},
                       {Vector3::left, Vector3::back}};
  for (const auto& c : anti) {
    const Quaternion q = Quaternion::FromToRotation(c.from, -c.from);
    EXPECT_TRUE(Near(q * c.from, -c.from, 1e-5f));
    // A half turn about any perpendicular axis would pass the check above; this one fixes which
    // axis is chosen.
    EXPECT_TRUE(SameRotation(q, Quaternion::AngleAxis(180, c.axis)));
  }

  EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::identity);
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::up, Vector3::zero), Quaternion::identity);
}

TEST(QuaternionTest, LookRotation) {
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward), Quaternion::identity));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0)));
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::back), Quaternion::Euler(0, 180, 0)));
  // Up has to end at right, which is a turn of -90 about z.
  EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::forward, Vector3::right),
                           Quaternion::Euler(0, 0, -90)));

  // Arbitrary case: forward maps exactly, up stays in the forward/up plane and above.
  const Vector3 forward(1, -2, 3);
  const Vector3 up(0.3f, 1, 0.2f);
  const Quaternion q = Quaternion::LookRotation(forward, up);
  EXPECT_TRUE(Near(q * Vector3::forward, forward.normalized(), 1e-5f));
  const Vector3 newUp = q * Vector3::up;
  // The given up is not perpendicular to forward, so it cannot be kept exactly. The cross product
  // is normal to their plane, and a zero dot product shows that the new up lies in that plane; the
  // next check rules out the upside-down answer.
  EXPECT_NEAR(Vector3::Dot(newUp, Vector3::Cross(up, forward)), 0.0f, 1e-5f);
  EXPECT_GT(Vector3::Dot(newUp, up), 0.0f);

  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
  // Up parallel to forward still faces forward.
  EXPECT_TRUE(
      Near(Quaternion::LookRotation(Vector3::up, Vector3::up) * Vector3::forward, Vector3::up));
}

TEST(QuaternionTest, SlerpAndLerp) {
  const Quaternion a = Quaternion::identity;
  const Quaternion b = Quaternion::AngleAxis(90, Vector3::up);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0), a));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 1), b));
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45, Vector3::up)));
  EXPECT_TRUE(
      SameRotation(Quaternion::Slerp(a, b, 0.25f), Quaternion::AngleAxis(22.5f, Vector3::up)));
  // Slerp clamps the parameter and stops at b, while the unclamped form carries on from 90 to 180
  // degrees.
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2), b));
  EXPECT_TRUE(
      SameRotation(Quaternion::SlerpUnclamped(a, b, 2), Quaternion::AngleAxis(180, Vector3::up)));
  // Halfway is where Lerp and Slerp agree by symmetry. At other parameters a normalised Lerp turns
  // at an uneven rate, so the same comparison could fail.
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, 0.5f), Quaternion::AngleAxis(45, Vector3::up)));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(a, b, -1), a));

  // Takes the short way even when the inputs sit on opposite hemispheres.
  const Quaternion negB(-b.x, -b.y, -b.z, -b.w);
  EXPECT_TRUE(
      SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::AngleAxis(45, Vector3::up)));
  EXPECT_TRUE(
      SameRotation(Quaternion::Lerp(a, negB, 0.5f), Quaternion::AngleAxis(45, Vector3::up)));
  // Nearly equal inputs stay finite and normalized.
  const Quaternion c = Quaternion::AngleAxis(0.001f, Vector3::right);
  const Quaternion mid = Quaternion::Slerp(a, c, 0.5f);
  // The slerp formula divides by the sine of the angle, which is almost zero here. A NaN or a lost
  // unit length would fail this check.
  EXPECT_NEAR(Quaternion::Dot(mid, mid), 1.0f, 1e-6f);
}

TEST(QuaternionTest, RotateTowardsClampsTheStep) {
  const Quaternion from = Quaternion::identity;
  const Quaternion to = Quaternion::AngleAxis(90, Vector3::forward);
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 30),
                           Quaternion::AngleAxis(30, Vector3::forward)));
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 90), to));
  // A step larger than the remaining angle must stop at the target instead of overshooting.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(from, to, 500), to));
  // With no angle left to turn, the result must still be the target.
  EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(to, to, 10), to));
}

TEST(QuaternionTest, AngleDotNormalize) {
  const Quaternion q = Quaternion::AngleAxis(70, {1, 2, 3});
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, q), 70.0f, 1e-2f);
  const Quaternion negQ(-q.x, -q.y, -q.z, -q.w);
  EXPECT_NEAR(Quaternion::Angle(q, negQ), 0.0f, 1e-3f);
  // Exact zero is required here, although rounding could push the dot product of q with itself
  // slightly off 1.
  EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
  // Dividing by the length turns (0, 0, 2, 2) into about (0, 0, 0.707, 0.707), a quarter turn
  // about z.
  EXPECT_TRUE(SameRotation(Quaternion::Normalize({0, 0, 2, 2}),
                           Quaternion::AngleAxis(90, Vector3::forward)));
  // A zero quaternion has no direction to normalise, so the identity is returned instead of NaN.
  EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity);
  EXPECT_TRUE(SameRotation(q * Quaternion::Inverse(q), Quaternion::identity));
}

}  // namespace
}  // namespace engine
