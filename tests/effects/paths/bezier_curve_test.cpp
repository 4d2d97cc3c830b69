#include "effects/paths/bezier_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects/paths/bezier_segment.h"
#include "engine/math/vector2.h"

namespace game::testing {
namespace {

using engine::Vector2;

constexpr float kInvSqrt2 = 0.70710678f;

BezierCurve Build(const std::vector<Vector2>& path) {
  BezierCurve curve;
  curve.Create(path);
  return curve;
}

// (0, 0) to (4, 0): the control points sit at 1.5 and 2.5, so the curve is straight and
// exactly 4 long, but its parameter is not proportional to distance: every value here
// is exact in binary.
TEST(BezierCurve, StraightLineSegmentAndDistanceTable) {
  const BezierCurve curve = Build({{0, 0}, {4, 0}});
  ASSERT_EQ(curve.usedSegments(), 1);
  const BezierSegment& s = curve.segments[0];
  EXPECT_EQ(s.tangent_Weight, 1.5f);
  EXPECT_TRUE(s.tan_A.EqualsExact({1.5f, 0}));
  EXPECT_TRUE(s.tan_B.EqualsExact({2.5f, 0}));
  EXPECT_EQ(s.length, 4.0f);
  EXPECT_EQ(curve.totalLength, 4.0f);

  struct Case {
    float distance;
    float x;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1.046875f}, Case{2, 2}, Case{3, 2.953125f}}) {
    SCOPED_TRACE(c.distance);
    EXPECT_TRUE(curve.Get_PointAt(c.distance).EqualsExact({c.x, 0}));
    // Whole lengths either way wrap back onto the same point.
    EXPECT_TRUE(curve.Get_AnimPos(c.distance + 4).EqualsExact({c.x, 0}));
    EXPECT_TRUE(curve.Get_AnimPos(c.distance - 8).EqualsExact({c.x, 0}));
  }
  // No segment takes the end itself.
  EXPECT_TRUE(curve.Get_PointAt(4).EqualsExact({0, 0}));
  EXPECT_TRUE(curve.Get_PointAt(9).EqualsExact({0, 0}));
}

// (0, 0), (1, 0), (1, 1): the corner's tangent runs along the diagonal from the first
// point to the last, so the first half dips below y = 0 and the second mirrors it.
TEST(BezierCurve, RightAngleTangentsAndMidpoints) {
  const BezierCurve curve = Build({{0, 0}, {1, 0}, {1, 1}});
  ASSERT_EQ(curve.usedSegments(), 2);
  const BezierSegment& first = curve.segments[0];
  const BezierSegment& second = curve.segments[1];
  const float w = 0.375f;
  EXPECT_EQ(first.tangent_Weight, w);
  EXPECT_EQ(first.tan_A, Vector2(w, 0));
  EXPECT_EQ(first.tan_B, Vector2(1 - w * kInvSqrt2, -w * kInvSqrt2));
  EXPECT_EQ(second.tan_A, Vector2(1 + w * kInvSqrt2, w * kInvSqrt2));
  EXPECT_EQ(second.tan_B, Vector2(1, 1 - w));

  // t = 0.5: (a + b) / 8 + 3 (tan_A + tan_B) / 8.
  const Vector2 mid = first.Get_BezierPoint(0.5f);
  EXPECT_NEAR(mid.x, 0.125f + 0.375f * (w + 1 - w * kInvSqrt2), 1e-6f);
  EXPECT_NEAR(mid.y, -0.375f * w * kInvSqrt2, 1e-6f);
  EXPECT_NEAR(first.length, second.length, 1e-6f);
  EXPECT_FLOAT_EQ(curve.totalLength, first.length + second.length);
  // Four chords come out a little short of the true arc, longer than the straight 1.
  EXPECT_GT(first.length, 1.0f);
  EXPECT_LT(first.length, 1.1f);
}

TEST(BezierCurve, ZeroLengthSegmentIsSkipped) {
  const BezierCurve curve = Build({{0, 0}, {2, 0}, {2, 0}, {4, 0}});
  ASSERT_EQ(curve.usedSegments(), 3);
  const BezierSegment& empty = curve.segments[1];
  EXPECT_EQ(empty.length, 0.0f);
  EXPECT_TRUE(empty.tan_A.EqualsExact(empty.a));
  EXPECT_TRUE(empty.tan_B.EqualsExact(empty.b));
  // Its start distance falls to the segment after it.
  EXPECT_EQ(curve.Get_PointAt(curve.segments[0].length), Vector2(2, 0));
  float lastX = -1;
  for (int i = 0; i < 400; ++i) {
    const Vector2 p = curve.Get_AnimPos(curve.totalLength * static_cast<float>(i) / 400.0f);
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << i;
    EXPECT_GE(p.x, lastX) << i;
    EXPECT_EQ(p.y, 0.0f) << i;
    lastX = p.x;
  }
}

// With no length there is nothing to wrap by: the first point, never NaN.
TEST(BezierCurve, PathWithoutLengthGivesItsFirstPoint) {
  for (const std::vector<Vector2>& path :
       {std::vector<Vector2>{{2, 3}, {2, 3}, {2, 3}}, std::vector<Vector2>{{2, 3}}}) {
    const BezierCurve curve = Build(path);
    EXPECT_EQ(curve.totalLength, 0.0f);
    for (float t : {0.0f, 0.5f, -1.0f, 7.0f}) {
      EXPECT_TRUE(curve.Get_AnimPos(t).EqualsExact({2, 3})) << t;
    }
    const std::vector<Vector2> samples = curve.GetCurve(10);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_TRUE(samples[0].EqualsExact({2, 3}));
  }
}

TEST(BezierCurve, GetCurveSamplesByLengthTimesDivision) {
  const std::vector<Vector2> four = Build({{0, 0}, {4, 0}}).GetCurve(1);
  ASSERT_EQ(four.size(), 5u);
  EXPECT_TRUE(four[1].EqualsExact({1.046875f, 0}));
  EXPECT_TRUE(four[2].EqualsExact({2, 0}));
  EXPECT_NEAR(four[4].x, 4, 0.002f);  // just short of the end
  EXPECT_LT(four[4].x, 4);

  // 2.5 samples round to the even 2.
  EXPECT_EQ(Build({{0, 0}, {2.5f, 0}}).GetCurve(1).size(), 3u);
  // 0.4 rounds to none: only the point just short of the end.
  const std::vector<Vector2> none = Build({{0, 0}, {0.4f, 0}}).GetCurve(1);
  ASSERT_EQ(none.size(), 1u);
  EXPECT_NEAR(none[0].x, 0.4f, 0.002f);
  EXPECT_LT(none[0].x, 0.4f);
}

TEST(BezierCurve, PoolIsReusedAndGrowsForLongerPaths) {
  BezierCurve curve;
  ASSERT_EQ(curve.segments.size(), 100u);
  const BezierSegment* pool = curve.segments.data();

  std::vector<Vector2> line;
  for (int i = 0; i < 20; ++i) line.emplace_back(static_cast<float>(i), 0);
  curve.Create(line);
  std::vector<Vector2> column;
  for (int i = 0; i < 10; ++i) column.emplace_back(0, static_cast<float>(i));
  curve.Create(column);
  EXPECT_EQ(curve.segments.data(), pool);
  EXPECT_EQ(curve.usedSegments(), 9);
  // Stale segments of the longer path stay in the pool and are never read.
  EXPECT_EQ(curve.segments[12].a, Vector2(12, 0));
  for (int i = 0; i <= 100; ++i) {
    const Vector2 p = curve.Get_AnimPos(curve.totalLength * static_cast<float>(i) / 101.0f);
    EXPECT_NEAR(p.x, 0, 1e-6f) << i;
  }

  std::vector<Vector2> longer;
  for (int i = 0; i < 150; ++i) longer.emplace_back(static_cast<float>(i), 0);
  curve.Create(longer);
  EXPECT_EQ(curve.usedSegments(), 149);
  EXPECT_GE(curve.segments.size(), 149u);
  EXPECT_NEAR(curve.totalLength, 149, 1e-3f);
  EXPECT_NEAR(curve.Get_AnimPos(148.5f).x, 148.5f, 0.1f);
}

}  // namespace
}  // namespace game::testing
