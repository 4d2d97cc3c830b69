/*
 * Checks curve evaluation between, on and outside keys, and the upkeep of the key list. Expected
 * values are worked out by hand for linear, eased and stepped segments, then compared by one
 * shared helper. The last test covers insertion, duplicates and removal.
 */
#include "engine/math/animation_curve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct Sample {
  float time, value;
};

void ExpectSamples(const AnimationCurve& curve, std::initializer_list<Sample> samples) {
  for (const auto& s : samples)
    EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << "t=" << s.time;
}

TEST(AnimationCurveTest, LinearHitsMidpointsAndClampsOutside) {
  const AnimationCurve curve = AnimationCurve::Linear(1, 10, 3, 20);
  // The slope is 10 / 2 = 5 per unit, so 1.5 gives 12.5. Times outside the keys take the nearest
  // key's value.
  ExpectSamples(curve, {{1, 10},
                        {1.5f, 12.5f},
                        {2, 15},
                        {2.5f, 17.5f},
                        {3, 20},
                        {0, 10},
                        {-100, 10},
                        {3.5f, 20},
                        {1e9f, 20}});
}

TEST(AnimationCurveTest, MultiSegmentLinearScalesTangentsByGap) {
  // Segments of different lengths; slope tangents only stay linear if scaled by the gap.
  const AnimationCurve curve({{0, 0, 1, 1}, {1, 1, 1, -0.25f}, {5, 0, -0.25f, -0.25f}});
  // Equal tangents cancel at a segment's midpoint, so t=3 gives 0.5 either way. At t=4 the
  // difference shows: scaled by the gap of 4 the result is 0.25, unscaled about 0.18.
  ExpectSamples(curve, {{0.5f, 0.5f}, {1, 1}, {3, 0.5f}, {4, 0.25f}});
}

TEST(AnimationCurveTest, EaseInOutIsFlatAtTheEnds) {
  const AnimationCurve curve = AnimationCurve::EaseInOut(0, 0, 2, 1);
  // With u = t / 2 the curve is 3u² - 2u³, so t=0.5 gives 0.1875 - 0.03125 = 0.15625.
  ExpectSamples(curve, {{0, 0}, {1, 0.5f}, {0.5f, 0.15625f}, {1.5f, 0.84375f}, {2, 1}});
  // Slow near the keys.
  EXPECT_LT(curve.Evaluate(0.1f), 0.1f * 0.5f);
}

TEST(AnimationCurveTest, InfiniteTangentSteps) {
  struct Case {
    const char* name;
    Keyframe k0, k1;
  };
  const Case cases[] = {
      {"out infinite", {0, 2, 0, kInf}, {1, 5, 0, 0}},
      {"in infinite", {0, 2, 0, 0}, {1, 5, kInf, 0}},
      {"negative infinity", {0, 2, 0, -kInf}, {1, 5, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const AnimationCurve curve({c.k0, c.k1});
    // An infinite tangent on either side of the segment holds the first value until the second
    // key's time is reached. Feeding it into the cubic would give infinities or NaN instead.
    ExpectSamples(curve, {{0, 2}, {0.5f, 2}, {0.999f, 2}, {1, 5}, {2, 5}});
  }
}

TEST(AnimationCurveTest, EmptySingleAndConstant) {
  const AnimationCurve empty;
  EXPECT_EQ(empty.length(), 0);
  EXPECT_EQ(empty.Evaluate(0.5f), 0.0f);

  AnimationCurve single;
  single.AddKey(2, 7);
  ExpectSamples(single, {{-1, 7}, {2, 7}, {10, 7}});

  ExpectSamples(AnimationCurve::Constant(0, 4, 3), {{-1, 3}, {0, 3}, {1.3f, 3}, {4, 3}, {9, 3}});
}

TEST(AnimationCurveTest, AddKeyKeepsKeysSorted) {
  AnimationCurve curve;
  // The result is the index where the key landed: 2 goes in first, 0 is placed before it, and 1
  // fits between them.
  EXPECT_EQ(curve.AddKey(2, 20), 0);
  EXPECT_EQ(curve.AddKey(0, 0), 0);
  EXPECT_EQ(curve.AddKey(1, 5), 1);
  // The existing key wins, so its value stays 5.
  EXPECT_EQ(curve.AddKey(1, 99), -1);  // time taken
  ASSERT_EQ(curve.length(), 3);
  EXPECT_EQ(curve.keys()[0].time, 0.0f);
  EXPECT_EQ(curve.keys()[1].value, 5.0f);
  EXPECT_EQ(curve.keys()[2].time, 2.0f);
  // Unsorted input is sorted too.
  const AnimationCurve fromList({{3, 30}, {1, 10}});
  EXPECT_EQ(fromList.keys()[0].time, 1.0f);
  EXPECT_NEAR(fromList.Evaluate(2), 20.0f, 1e-5f);
  curve.RemoveKey(1);
  EXPECT_EQ(curve.length(), 2);
  curve.RemoveKey(5);  // out of range is ignored
  EXPECT_EQ(curve.length(), 2);
}

}  // namespace
}  // namespace engine
