/*
 * Table-driven checks of the scalar helpers: interpolation, angles, wrapping, rounding, tolerant
 * comparison, powers of two, damping and noise. Much of the weight is on edge input such as equal
 * ends, negative values, exact halves, NaN and numbers too large for an int. Most helpers are
 * checked one call at a time, but SmoothDamp is run as a loop because its velocity argument
 * carries state from one step to the next.
 */
#include "engine/math/mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace engine {
namespace {

// One table row for the interpolation tests: two ends, a parameter and the expected result.
struct Interp {
  float a, b, t, expected;
};

TEST(MathfTest, LerpFamilyClampsAndHandlesEqualEnds) {
  const Interp lerp[] = {{0, 10, 0.25f, 2.5f}, {0, 10, -1, 0}, {0, 10, 2, 10}, {10, 0, 0.5f, 5}};
  for (const auto& c : lerp) EXPECT_FLOAT_EQ(Mathf::Lerp(c.a, c.b, c.t), c.expected) << c.t;
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, -0.5f), -5);

  // InverseLerp(a, b, value) in the same table shape: t is the value.
  const Interp inverse[] = {
      {0, 10, 2.5f, 0.25f}, {0, 10, -5, 0}, {0, 10, 15, 1}, {10, 0, 2.5f, 0.75f}, {3, 3, 3, 0}};
  // Descending ranges work too: (2.5 - 10) / (0 - 10) = 0.75. Equal ends must give 0 instead of
  // dividing by zero.
  for (const auto& c : inverse) {
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(c.a, c.b, c.t), c.expected) << c.a << " " << c.b;
  }
}

TEST(MathfTest, AnglesTakeTheShortWay) {
  // The result is the start plus a share of the shortest turn, and it is not wrapped. From 350 to
  // 10 the turn is +20, so halfway is 360, not 0; from 720 to 10 it ends at 730.
  const Interp lerpAngle[] = {{350, 10, 0.5f, 360}, {10, 350, 0.5f, 0}, {0, 90, 0.5f, 45},
                              {0, 270, 0.5f, -45},  {0, 90, 2.0f, 90},  {720, 10, 1.0f, 730}};
  for (const auto& c : lerpAngle) {
    // The second check adds 180 before wrapping so that equal headings land mid-range. Without
    // that offset, a tiny negative error would wrap to almost 360.
    const float got = Mathf::LerpAngle(c.a, c.b, c.t);
    EXPECT_NEAR(got, c.expected, 1e-4f) << c.a << " -> " << c.b;
    // Equal as headings too.
    EXPECT_NEAR(Mathf::Repeat(got - c.expected + 180.0f, 360.0f), 180.0f, 1e-3f);
  }

  struct Delta {
    float current, target, expected;
  };
  // A half turn is reported as +180, not -180, and whole turns drop out: 1080 is three turns,
  // which leaves 90.
  const Delta delta[] = {{0, 270, -90}, {350, 10, 20}, {0, 180, 180}, {1080, 90, 90}, {10, 10, 0}};
  for (const auto& c : delta) {
    EXPECT_NEAR(Mathf::DeltaAngle(c.current, c.target), c.expected, 1e-4f) << c.current;
  }

  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
  // A step of 30 is more than the remaining 20, so the target comes back as it was passed in: 10,
  // not 370.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 30), 10);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 2, 3), 2);
  EXPECT_FLOAT_EQ(Mathf::MoveTowards(5, -5, 3), 2);
}

TEST(MathfTest, SmoothStepValues) {
  // The curve is 3t^2 - 2t^3. At t = 0.75 that is 1.6875 - 0.84375 = 0.84375, which between 10 and
  // 20 gives 18.4375.
  const Interp cases[] = {{0, 1, 0, 0},  {0, 1, 0.5f, 0.5f}, {0, 1, 0.25f, 0.15625f},  {0, 1, 1, 1},
                          {0, 1, -1, 0}, {0, 1, 2, 1},       {10, 20, 0.75f, 18.4375f}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(Mathf::SmoothStep(c.a, c.b, c.t), c.expected) << c.t;
}

TEST(MathfTest, RepeatAndPingPongWrapNegatives) {
  struct Wrap {
    float t, length, repeat, pingPong;
  };
  // Repeat stays below the length, while PingPong can reach it and has a period of twice the
  // length. For t = -1 and length 3, Repeat gives 2; PingPong sees 5 within a period of 6 and
  // folds back to 1.
  const Wrap cases[] = {{0, 2, 0, 0}, {1, 2, 1, 1},  {3, 2, 1, 1},           {4, 2, 0, 0},
                        {5, 2, 1, 1}, {-1, 2, 1, 1}, {-0.5f, 1, 0.5f, 0.5f}, {-1, 3, 2, 1},
                        {7, 3, 1, 1}, {3, 3, 0, 3}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat) << c.t << " % " << c.length;
    EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong) << c.t << " pp " << c.length;
  }
}

TEST(MathfTest, RoundingHalvesGoToEven) {
  struct R {
    float in;
    int round, floor, ceil;
  };
  // Negative rows tell floor from truncation: -0.5 floors to -1, where a plain cast would give 0.
  const R cases[] = {{0.5f, 0, 0, 1},     {1.5f, 2, 1, 2}, {2.5f, 2, 2, 3},    {-0.5f, 0, -1, 0},
                     {-1.5f, -2, -2, -1}, {2.4f, 2, 2, 3}, {2.6f, 3, 2, 3},    {-2.6f, -3, -3, -2},
                     {3.5f, 4, 3, 4},     {7.0f, 7, 7, 7}, {-7.0f, -7, -7, -7}};
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::RoundToInt(c.in), c.round) << c.in;
    EXPECT_FLOAT_EQ(Mathf::Round(c.in), static_cast<float>(c.round)) << c.in;
    EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor) << c.in;
    EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil) << c.in;
  }
  // Large floats are already integers.
  EXPECT_FLOAT_EQ(Mathf::Round(16777216.0f), 16777216.0f);
  // Out of range saturates instead of being undefined.
  EXPECT_EQ(Mathf::RoundToInt(1e20f), INT_MAX);
  EXPECT_EQ(Mathf::FloorToInt(-1e20f), INT_MIN);
  // Casting NaN to int is undefined in C++, so the 0 has to come from an explicit check.
  EXPECT_EQ(Mathf::RoundToInt(NAN), 0);
}

TEST(MathfTest, Approximately) {
  struct A {
    float a, b;
    bool expected;
  };
  // The tolerance grows with the inputs: a gap of 0.5 passes at 1e6, but 0.00001 is too much at 1.
  // Near zero a small absolute allowance remains, which accepts 1e-45 and rejects 1e-30.
  const A cases[] = {{1, 1.0000001f, true},      {1, 1.00001f, false}, {0, 0, true},
                     {0, 1e-45f, true},          {0, 1e-30f, false},   {1e6f, 1e6f + 0.5f, true},
                     {1e6f, 1e6f + 2.0f, false}, {-1, 1, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " ~ " << c.b;
    EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << "symmetry";
  }
}

TEST(MathfTest, SignClampMinMax) {
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  // Negative zero counts as non-negative, so a test of the sign bit would break this.
  EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
  EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
  EXPECT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0.0f);
  EXPECT_EQ(Mathf::Clamp01(0.25f), 0.25f);
  EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
  EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
  // An empty list has no largest element, and 0 is the agreed result.
  EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
}

TEST(MathfTest, PowersOfTwo) {
  struct P {
    int in;
    bool isPower;
    int closest;
  };
  // Ties go up: 3 is as near to 2 as to 4 and gives 4. INT_MAX gives 2^30 because 2^31 does not
  // fit in an int, and zero or negative input gives 0.
  const P cases[] = {{0, false, 0},
                     {1, true, 1},
                     {2, true, 2},
                     {3, false, 4},
                     {5, false, 4},
                     {6, false, 8},
                     {7, false, 8},
                     {100, false, 128},
                     {-4, false, 0},
                     {1 << 30, true, 1 << 30},
                     {INT_MAX, false, 1 << 30}};
  for (const auto& c : cases) {
    EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.isPower) << c.in;
    EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest) << c.in;
  }
}

TEST(MathfTest, SmoothDampConvergesWithoutOvershoot) {
  float position = 0.0f;
  float velocity = 0.0f;
  float previous = position;
  for (int i = 0; i < 300; ++i) {
    // Velocity is updated by the call and must be passed back in on the next step, together with
    // the new position.
    position = Mathf::SmoothDamp(position, 10.0f, velocity, 0.3f, 0.02f);
    ASSERT_GE(position, previous) << "frame " << i;
    ASSERT_LE(position, 10.0f) << "frame " << i;
    previous = position;
  }
  EXPECT_NEAR(position, 10.0f, 1e-3f);

  // Zero step: nothing moves, velocity kept.
  velocity = 3.0f;
  EXPECT_EQ(Mathf::SmoothDamp(1.0f, 10.0f, velocity, 0.3f, 0.0f), 1.0f);
  EXPECT_EQ(velocity, 3.0f);

  // Speed limit: chasing a far target for 5 s at max speed 2 covers about 10 units.
  position = 0.0f;
  velocity = 0.0f;
  // In this longer call the fifth argument is the speed limit and the time step comes last; in the
  // shorter call above, the fifth argument is the time step.
  for (int i = 0; i < 250; ++i)
    position = Mathf::SmoothDamp(position, 1000.0f, velocity, 0.5f, 2.0f, 0.02f);
  EXPECT_NEAR(position, 10.0f, 1.5f);
  EXPECT_NEAR(velocity, 2.0f, 0.05f);
}

TEST(MathfTest, PerlinNoiseIsHalfOnLatticePoints) {
  // Gradient noise is zero at integer coordinates, which maps to exactly 0.5. The points include
  // negative, large and 255/256 coordinates to cover index wrapping.
  const float lattice[][2] = {{0, 0},   {1, 0},     {3, 7},       {-1, -1},
                              {-5, 12}, {255, 256}, {1e6f, -1e6f}};
  for (const auto& p : lattice)
    EXPECT_EQ(Mathf::PerlinNoise(p[0], p[1]), 0.5f) << p[0] << "," << p[1];
}

TEST(MathfTest, PerlinNoiseRangeContinuityAndDeterminism) {
  float lo = 1.0f;
  float hi = 0.0f;
  for (int i = 0; i < 200; ++i) {
    for (int j = 0; j < 200; ++j) {
      // The step sizes do not divide 1 evenly, so samples fall at many different places within the
      // cells. Both coordinates stay negative over the whole grid.
      const float x = -50.0f + i * 0.173f;
      const float y = -50.0f + j * 0.191f;
      const float n = Mathf::PerlinNoise(x, y);
      lo = Mathf::Min(lo, n);
      hi = Mathf::Max(hi, n);
      ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
      // Smooth across cell borders too: a tiny step moves the value a tiny amount.
      ASSERT_NEAR(Mathf::PerlinNoise(x + 1e-3f, y), n, 0.01f) << x << "," << y;
    }
  }
  // Values slightly outside 0..1 are tolerated, so a caller that needs a strict range must clamp.
  EXPECT_GE(lo, -0.05f);
  EXPECT_LE(hi, 1.05f);
  // Actually varies over most of the range.
  EXPECT_LT(lo, 0.2f);
  EXPECT_GT(hi, 0.8f);
  // Crossing a lattice line is continuous.
  EXPECT_NEAR(Mathf::PerlinNoise(0.9999f, 0.37f), Mathf::PerlinNoise(1.0001f, 0.37f), 1e-3f);
  EXPECT_NEAR(Mathf::PerlinNoise(-0.37f, -0.0001f), Mathf::PerlinNoise(-0.37f, 0.0001f), 1e-3f);
}

}  // namespace
}  // namespace engine
