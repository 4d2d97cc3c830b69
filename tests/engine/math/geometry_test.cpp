/*
 * Checks the ray, plane, box and rectangle types against cases worked out by hand. The ray
 * constructor normalises its direction, so the hit distances expected from planes and boxes are
 * true lengths even where a case passes an unnormalised direction. The edge rules differ between
 * shapes: a box includes its boundary and touching boxes intersect, while a rectangle leaves out
 * its max edges and touching rectangles do not overlap.
 */
#include <gtest/gtest.h>

#include "engine/math/bounds.h"
#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "tests/engine/math/math_test_helpers.h"

namespace engine {
namespace {

using test::Near;

TEST(RayTest, NormalizesDirection) {
  const Ray ray({1, 0, 0}, {0, 0, 5});
  EXPECT_EQ(ray.direction, Vector3::forward);
  EXPECT_EQ(ray.GetPoint(2.5f), Vector3(1, 0, 2.5f));
  // A zero direction cannot be normalised; it must stay exactly zero rather than turn into NaN.
  EXPECT_TRUE(Ray({0, 0, 0}, {0, 0, 0}).direction.EqualsExact(Vector3::zero));
}

TEST(PlaneTest, ConstructionDistanceAndSide) {
  // The normal comes first, then a point on the plane. The distance is minus the dot product of
  // the unit normal and that point, here -(0 + 3 + 0) = -3.
  const Plane fromPoint({0, 2, 0}, {5, 3, -1});
  EXPECT_EQ(fromPoint.normal, Vector3::up);
  EXPECT_FLOAT_EQ(fromPoint.distance, -3.0f);
  const Plane fromD({0, 0, -4}, 2.0f);
  EXPECT_EQ(fromD.normal, Vector3::back);
  EXPECT_FLOAT_EQ(fromD.distance, 2.0f);
  // Winding a -> b -> c gives normal Cross(b - a, c - a).
  const Plane fromTriangle({0, 1, 0}, {1, 1, 0}, {0, 1, 1});
  // The edges are (1, 0, 0) and (0, 0, 1), and their cross product is (0, -1, 0). Swapping two
  // corners would flip the normal and the sign of the distances.
  EXPECT_EQ(fromTriangle.normal, Vector3::down);
  EXPECT_FLOAT_EQ(fromTriangle.GetDistanceToPoint({7, -1, 3}), 2.0f);

  EXPECT_FLOAT_EQ(fromPoint.GetDistanceToPoint({0, 10, 0}), 7.0f);
  EXPECT_FLOAT_EQ(fromPoint.GetDistanceToPoint({0, 0, 0}), -3.0f);
  EXPECT_TRUE(fromPoint.GetSide({0, 4, 0}));
  // This point is at signed distance 2 - 3 = -1, so it is on the negative side.
  EXPECT_FALSE(fromPoint.GetSide({0, 2, 0}));
  // The point lies at -8 - 3 = -11, so it moves 11 units along the normal, up to y = 3.
  EXPECT_EQ(fromPoint.ClosestPointOnPlane({4, -8, 2}), Vector3(4, 3, 2));
  EXPECT_FLOAT_EQ(fromPoint.flipped().GetDistanceToPoint({0, 10, 0}), -7.0f);
}

TEST(PlaneTest, Raycast) {
  const Plane ground(Vector3::up, Vector3::zero);
  struct R {
    const char* name;
    Ray ray;
    bool hit;
    float enter;
  };
  // The slanted direction normalises to (0.8, -0.6, 0), so a drop of 3 takes 3 / 0.6 = 5 units.
  const R cases[] = {
      {"straight down", Ray({0, 5, 0}, Vector3::down), true, 5},
      {"slanted", Ray({0, 3, 0}, {4, -3, 0}), true, 5},
      {"from below", Ray({0, -2, 0}, Vector3::up), true, 2},
      {"parallel", Ray({0, 1, 0}, Vector3::right), false, 0},
      {"parallel in plane", Ray({0, 0, 0}, Vector3::forward), false, 0},
      {"behind", Ray({0, 5, 0}, Vector3::up), false, -5},
  };
  for (const auto& c : cases) {
    // The odd starting value shows that Raycast writes the output on a miss too: 0 for a parallel
    // ray, and the negative distance for a plane behind the origin.
    float enter = 123.0f;
    EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit) << c.name;
    EXPECT_NEAR(enter, c.enter, 1e-5f) << c.name;
  }
  // The reported distance lands on the plane.
  float enter = 0;
  const Ray slanted({1, 7, -2}, {1, -2, 0.5f});
  const Plane tilted({1, 1, 1}, {0, 1, 0});
  ASSERT_TRUE(tilted.Raycast(slanted, enter));
  EXPECT_NEAR(tilted.GetDistanceToPoint(slanted.GetPoint(enter)), 0.0f, 1e-5f);
}

TEST(BoundsTest, MinMaxAndEncapsulate) {
  // The second argument is the full size, so extents hold half of it.
  Bounds b({1, 2, 3}, {2, 4, 6});
  EXPECT_EQ(b.extents, Vector3(1, 2, 3));
  EXPECT_EQ(b.min(), Vector3(0, 0, 0));
  EXPECT_EQ(b.max(), Vector3(2, 4, 6));
  EXPECT_EQ(b.size(), Vector3(2, 4, 6));

  // Only the faces that the point lies beyond move: min x goes from 0 to -1 and max z from 6 to
  // 10.
  b.Encapsulate(Vector3(-1, 1, 10));
  EXPECT_EQ(b.min(), Vector3(-1, 0, 0));
  EXPECT_EQ(b.max(), Vector3(2, 4, 10));
  b.Encapsulate(Vector3(1, 1, 1));  // already inside
  EXPECT_EQ(b.min(), Vector3(-1, 0, 0));
  EXPECT_EQ(b.max(), Vector3(2, 4, 10));

  Bounds other;
  other.SetMinMax({-5, 3, 2}, {0, 8, 4});
  b.Encapsulate(other);
  EXPECT_EQ(b.min(), Vector3(-5, 0, 0));
  EXPECT_EQ(b.max(), Vector3(2, 8, 10));

  // Starting from a point grows exactly to the points given.
  Bounds fromPoints(Vector3(3, 3, 3), Vector3::zero);
  for (const Vector3& p : {Vector3(1, 5, 3), Vector3(4, 2, -1)}) fromPoints.Encapsulate(p);
  EXPECT_EQ(fromPoints.min(), Vector3(1, 2, -1));
  EXPECT_EQ(fromPoints.max(), Vector3(4, 5, 3));

  Bounds grown({0, 0, 0}, {2, 2, 2});
  // Expand adds to the full size, so an amount of 1 moves each face out by 0.5.
  grown.Expand(1.0f);
  EXPECT_EQ(grown.size(), Vector3(3, 3, 3));
  grown.Expand(Vector3(1, 0, 0));
  EXPECT_EQ(grown.size(), Vector3(4, 3, 3));
}

TEST(BoundsTest, ContainsIntersectsClosestPoint) {
  const Bounds b({0, 0, 0}, {2, 2, 2});
  EXPECT_TRUE(b.Contains({0.5f, -0.5f, 0.9f}));
  EXPECT_TRUE(b.Contains({1, 1, 1}));  // boundary is inside
  EXPECT_FALSE(b.Contains({1.01f, 0, 0}));

  EXPECT_TRUE(b.Intersects(Bounds({1.5f, 0, 0}, {1, 1, 1})));
  EXPECT_TRUE(b.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching
  // This box starts at x = 2.5 - 0.45 = 2.05, just past the face at x = 1.
  EXPECT_FALSE(b.Intersects(Bounds({2.5f, 0, 0}, {0.9f, 1, 1})));
  EXPECT_FALSE(b.Intersects(Bounds({0, 0, 3}, {1, 1, 1})));

  EXPECT_EQ(b.ClosestPoint({5, 0.5f, -3}), Vector3(1, 0.5f, -1));
  EXPECT_EQ(b.ClosestPoint({0.2f, 0.3f, 0.4f}), Vector3(0.2f, 0.3f, 0.4f));
  // The nearest point on the box is (1, 0, 1), which leaves offsets of 3 and 4.
  EXPECT_FLOAT_EQ(b.SqrDistance({4, 0, 5}), 9.0f + 16.0f);
}

TEST(BoundsTest, IntersectRay) {
  const Bounds b({0, 0, 0}, {2, 2, 2});
  struct R {
    const char* name;
    Ray ray;
    bool hit;
    float distance;
  };
  // The diagonal ray enters at (-1, -1, 0) after moving 2 in both x and y, which is 2 * sqrt(2).
  // The skew ray has climbed to y = 12 by the time it reaches x = -1, so it misses. A ray that
  // starts inside reports 0, and a miss reports 0 as well, so callers must look at the return
  // value.
  const R cases[] = {
      {"head on", Ray({0, 0, -5}, Vector3::forward), true, 4},
      {"diagonal", Ray({-3, -3, 0}, {1, 1, 0}), true, 2.8284271f},
      {"from inside", Ray({0.5f, 0, 0}, Vector3::right), true, 0},
      {"axis parallel miss", Ray({0, 2, -5}, Vector3::forward), false, 0},
      {"pointing away", Ray({0, 0, -5}, Vector3::back), false, 0},
      {"grazing edge", Ray({1, 1, -5}, Vector3::forward), true, 4},
      {"skew miss", Ray({-5, 0, 0}, {1, 3, 0}), false, 0},
  };
  for (const auto& c : cases) {
    float distance = 123.0f;
    EXPECT_EQ(b.IntersectRay(c.ray, distance), c.hit) << c.name;
    EXPECT_NEAR(distance, c.distance, 1e-5f) << c.name;
  }
}

TEST(RectTest, EdgesContainsOverlaps) {
  const Rect r(1, 2, 4, 6);
  EXPECT_EQ(r.xMin(), 1.0f);
  EXPECT_EQ(r.xMax(), 5.0f);
  EXPECT_EQ(r.yMin(), 2.0f);
  EXPECT_EQ(r.yMax(), 8.0f);
  EXPECT_EQ(r.center(), Vector2(3, 5));
  EXPECT_EQ(r.position(), Vector2(1, 2));
  EXPECT_EQ(r.size(), Vector2(4, 6));
  EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), r);
  EXPECT_EQ(Rect(Vector2(1, 2), Vector2(4, 6)), r);

  struct P {
    Vector2 p;
    bool inside;
  };
  // Min edges count as inside and max edges do not, so rectangles laid side by side never both
  // claim a point on their shared edge.
  const P points[] = {{{3, 5}, true},  {{1, 2}, true},     {{5, 5}, false},
                      {{3, 8}, false}, {{0.9f, 5}, false}, {{4.99f, 7.99f}, true}};
  for (const auto& c : points) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;

  struct O {
    Rect other;
    bool overlaps;
  };
  // The third rectangle ends at (1, 2) and meets r only at that corner, which is not an overlap.
  const O others[] = {{{4, 7, 2, 2}, true}, {{5, 2, 1, 1}, false},  {{-3, -3, 4, 5}, false},
                      {{2, 3, 1, 1}, true}, {{0, 0, 10, 10}, true}, {{1, 8, 4, 1}, false}};
  for (const auto& c : others) {
    EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other.x << "," << c.other.y;
    EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << "symmetry";
  }
}

}  // namespace
}  // namespace engine
