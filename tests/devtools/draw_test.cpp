/*
 * Checks the DRAW kit from the request of a shape to what reaches the screen. A request takes a
 * shape from the pool that fits its point count and puts it on the shared job list; the next
 * stepped frame renders the list into DrawRecord, and shapes whose hold has run out go back to
 * their pools. Compound figures link their parts as a chain of sub-shapes and return one end of
 * it. Geometry can be checked straight after the request, while drawing, holding and recycling
 * show only once frames are stepped. Pools, job list and record are static, so the fixture
 * switches the kit on for each test.
 */
#include "devtools/draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "devtools/draw_record.h"
#include "engine/camera/camera.h"
#include "engine/core/trace.h"
#include "engine/platform/application.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/screen/screen.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::Camera;
using engine::Color;
using engine::Vector2;
using engine::Vector3;
using Shape = DRAW::Shape;

// Compares each axis on its own within 1e-4, for points that come out of sines or divisions.
// Points that are plain sums are compared exactly through Points instead.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what = "") {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
  EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// Copies the points out, so the result stays as it was even when the shape is recycled and filled
// again.
std::vector<Vector3> Points(const Shape& s) { return {s.points().begin(), s.points().end()}; }

// Counts the shape itself too, so a shape without a sub-shape has length 1. The walk ends only at
// a null sub-shape and relies on SetSub never closing a chain.
int ChainLength(const Shape& s) {
  int n = 0;
  for (const Shape* c = &s; c; c = c->subShape()) ++n;
  return n;
}

// Compares addresses, as there is one shared null shape; an empty shape from a pool is not null by
// this test.
bool IsNull(const Shape& s) { return &s == &DRAW::NullShape(); }

// Gives each test a live kit and one main camera ten units in front of the plane z = 0, looking at
// it.
class DrawTest : public test::EngineTest {
 protected:
  // The screen is set up before the camera is made, and the camera exists before the kit goes on,
  // so the first request of a test already finds one to draw with.
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::UseDesktopDefaults();
    camera_ = MakeCamera("Main Camera", true);
    DRAW::SetEnabled(true);
  }

  Camera* MakeCamera(const std::string& name, bool main) {
    engine::GameObject* go = Make(name);
    // The tag is what makes a camera the main one; a camera made without it is drawn with only
    // when SetDrawCam names it.
    if (main) go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 0, -10});
    return go->AddComponent<Camera>();
  }

  Camera* camera_ = nullptr;
};

// Every kind of request is made once while the kit is off. All pointers in the list must be the
// same shared shape, so whatever one chained call left behind would show up in the checks after
// the loop.
TEST_F(DrawTest, OffEveryRequestGivesTheHarmlessNullShape) {
  DRAW::SetEnabled(false);
  const Vector3 p{1, 2, 0}, d{3, 0, 0};
  const Vector3 line[] = {p, d, p};
  std::vector<Shape*> asked = {&DRAW::Vector(p, d),
                               &DRAW::GapVector(p, d, 2),
                               &DRAW::DotVector(p, d, 0.5f, 0.5f),
                               &DRAW::Circle(p, 1),
                               &DRAW::MultiCircle(p, 1, 3, 0.2f),
                               &DRAW::Arrow(p, d, 1),
                               &DRAW::Jagg(p, d, 6, 1, 1),
                               &DRAW::JaggArrow(p, d, 1, 6, 1, 1),
                               &DRAW::JaggCircle(p, 1, 0.2f),
                               &DRAW::Rectangle(p, {2, 1}),
                               &DRAW::JaggRectangle(p, {2, 1}, 4, 0.1f, 0.1f),
                               &DRAW::Line(std::span<const Vector3>(line)),
                               &DRAW::Line(3, [](int i) { return Vector3(i, 0, 0); })};
  for (Shape* s : asked) {
    EXPECT_TRUE(IsNull(*s));
    // Chained calls stay safe and leave the shared shape empty and white.
    s->SetColor(Color::red).SetDepth(4).HoldFor(3).SetSub(DRAW::Circle(p, 1)).Fill(0.5f);
    (*s)[0] = Vector3(9, 9, 9);
  }
  const Shape& none = DRAW::NullShape();
  EXPECT_EQ(none.pointCount(), 0);
  EXPECT_EQ(none.color(), Color::white);
  EXPECT_EQ(none.subShape(), nullptr);
  EXPECT_EQ(none.holdTime(), 0.0f);
  EXPECT_TRUE(DRAW::shapeJobs().empty());
  EXPECT_FALSE(DRAW::DrawStuff());
  // Off, the kit puts nothing on the camera.
  EXPECT_EQ(camera_->gameObject()->GetComponent<DRAW>(), nullptr);
}

// The kit stays switched on throughout; only the camera goes and comes back. Requests must recover
// without another SetEnabled, and the drawing component then appears on the camera.
TEST_F(DrawTest, LiveWithoutACameraGivesNullShape) {
  camera_->SetEnabled(false);
  EXPECT_FALSE(DRAW::DrawStuff());
  EXPECT_TRUE(IsNull(DRAW::Circle({}, 1)));
  camera_->SetEnabled(true);
  EXPECT_TRUE(DRAW::DrawStuff());
  EXPECT_FALSE(IsNull(DRAW::Circle({}, 1)));
  EXPECT_NE(camera_->gameObject()->GetComponent<DRAW>(), nullptr);
}

TEST_F(DrawTest, SwitchingOnAgainKeepsTheShapesAndOffDropsThemWithTheComponent) {
  Shape& held = DRAW::Circle({}, 1).HoldFor(10);
  DRAW::SetEnabled(true);  // already live: nothing happens
  ASSERT_EQ(DRAW::shapeJobs().size(), 1u);
  EXPECT_EQ(DRAW::shapeJobs()[0], &held);
  StepFrames(1);
  EXPECT_EQ(DrawRecord::shapes().size(), 1u);

  DRAW::SetEnabled(false);
  EXPECT_TRUE(DRAW::shapeJobs().empty());
  // The pools are dropped at once, not at the end of the frame. The reference held points into one
  // of them and must not be used from here on.
  EXPECT_EQ(Shape::vectors, nullptr);
  StepFrames(1);  // the drawing component goes at the end of the frame
  EXPECT_EQ(camera_->gameObject()->GetComponent<DRAW>(), nullptr);
  EXPECT_TRUE(DrawRecord::shapes().empty());
}

// The cases sit on both sides of each limit: 2 points still take a vector shape, 3 the next size,
// 100 still fits that one and 101 needs the largest.
TEST_F(DrawTest, PoolsHoldEveryShapeOnceLive) {
  ASSERT_NE(Shape::vectors, nullptr);
  EXPECT_EQ(Shape::vectors->poolShapes.size(), 1000u);
  EXPECT_EQ(Shape::points100->poolShapes.size(), 500u);
  EXPECT_EQ(Shape::points1000->poolShapes.size(), 100u);
  // Each request takes the pool that serves its count.
  struct Case {
    int points;
    Shape::ShapePool* pool;
  };
  for (const Case& c : {Case{1, Shape::vectors.get()}, Case{2, Shape::vectors.get()},
                        Case{3, Shape::points100.get()}, Case{100, Shape::points100.get()},
                        Case{101, Shape::points1000.get()}, Case{1000, Shape::points1000.get()}}) {
    const int freeBefore = c.pool->freeCount();
    Shape& s = Shape::Get(c.points);
    EXPECT_EQ(s.pointCount(), c.points);
    // The capacity belongs to the pool and the point count to the request: a circle of 16 points
    // still occupies a slot for 100.
    EXPECT_EQ(s.capacity(), c.pool->pointsPerShape());
    EXPECT_EQ(c.pool->freeCount(), freeBefore - 1) << c.points;
  }
}

// The second argument is a direction and not an end point: 1 + 4 puts the end at x = 5.
TEST_F(DrawTest, VectorGoesFromThePointAlongTheDirection) {
  Shape& v = DRAW::Vector({1, 2, 3}, {4, 0, 0});
  EXPECT_EQ(Points(v), (std::vector<Vector3>{{1, 2, 3}, {5, 2, 3}}));
}

// A number of gaps g cuts the line into 2g + 1 equal parts. Two gaps over 10 units make five parts
// of 2, drawn from 0 to 2, 4 to 6 and 8 to 10. No gaps leaves the plain line.
TEST_F(DrawTest, GapVectorDrawsEveryOtherOfItsEqualParts) {
  struct Case {
    int gaps;
    std::vector<std::vector<Vector3>> dashes;  // first requested first
  };
  const Case cases[] = {
      {0, {{{0, 0, 0}, {10, 0, 0}}}},
      {2, {{{0, 0, 0}, {2, 0, 0}}, {{4, 0, 0}, {6, 0, 0}}, {{8, 0, 0}, {10, 0, 0}}}},
  };
  for (const Case& c : cases) {
    // No frame is stepped between the cases, so the dashes of earlier ones are still listed;
    // counting starts behind them.
    const std::size_t before = DRAW::shapeJobs().size();
    Shape& last = DRAW::GapVector({}, {10, 0, 0}, c.gaps);
    ASSERT_EQ(DRAW::shapeJobs().size() - before, c.dashes.size());
    for (std::size_t i = 0; i < c.dashes.size(); ++i) {
      const std::vector<Vector3> got = Points(*DRAW::shapeJobs()[before + i]);
      ASSERT_EQ(got.size(), 2u);
      ExpectNear(got[0], c.dashes[i][0]);
      ExpectNear(got[1], c.dashes[i][1]);
    }
    // The last dash carries the others as its chain.
    EXPECT_EQ(&last, DRAW::shapeJobs().back());
    EXPECT_EQ(ChainLength(last), static_cast<int>(c.dashes.size()));
  }
}

// A negative radius must still give a usable count. The second part asks for five points by hand,
// where the last repeats the first: four steps of 90 degrees round the middle (1, 1) with radius
// 2.
TEST_F(DrawTest, CircleTakesItsPointCountFromItsRadiusAndRunsClockwiseFromTheTop) {
  struct Case {
    float radius;
    int points;
  };
  for (const Case& c : {Case{0.5f, 8}, Case{2, 16}, Case{-1, 8}}) {
    EXPECT_EQ(DRAW::DrawSegments(c.radius), c.points);
    EXPECT_EQ(DRAW::Circle({}, c.radius).pointCount(), c.points) << c.radius;
  }
  Shape& ring = DRAW::Circle({1, 1, 2}, 2, 5);
  ASSERT_EQ(ring.pointCount(), 5);
  ExpectNear(ring[0], {1, 3, 2}, "top");
  ExpectNear(ring[1], {3, 1, 2}, "a quarter on: right, so clockwise");
  ExpectNear(ring[2], {1, -1, 2}, "bottom");
  ExpectNear(ring[4], ring[0], "closed");
}

// One point leaves no step between points, so a division by count - 1 would be a division by zero;
// a direction of no length and a NaN radius are the other ways to a NaN. The requests that make no
// figure give the null shape, the rest must stay finite.
TEST_F(DrawTest, DegenerateRingsAndZigzagsNeverGiveNaN) {
  EXPECT_TRUE(IsNull(DRAW::Circle({}, 1, 1)));
  EXPECT_TRUE(IsNull(DRAW::JaggCircle({}, 1, 0.2f, 1)));
  EXPECT_TRUE(IsNull(DRAW::Jagg({}, {1, 0, 0}, 1, 1, 1)));
  EXPECT_TRUE(IsNull(DRAW::Jagg({}, {1, 0, 0}, 0, 1, 1)));
  EXPECT_TRUE(IsNull(DRAW::JaggRectangle({}, {1, 1}, 1, 1, 1)));
  EXPECT_TRUE(IsNull(DRAW::Circle({}, NAN)));
  // A one-point ring set by hand sits on top of its middle.
  Shape& s = Shape::Get(3);
  s.SetCirclePoints({1, 1, 0}, 2, 1);
  // This overwrites the point set just before. Half the zigzag width comes off the radius, 2 -
  // 0.25 = 1.75, which puts the point at y = 1 + 1.75 = 2.75.
  s.SetJaggCirclePoints({1, 1, 0}, 2, 0.5f, 1, 0);
  ExpectNear(s[0], {1, 2.75f, 0});
  // A zigzag along no length lies on its point.
  Shape& flat = DRAW::Jagg({2, 3, 0}, {}, 6, 1, 1);
  ASSERT_EQ(flat.pointCount(), 6);
  for (const Vector3& p : flat.points()) ExpectNear(p, {2, 3, 0});
  ExpectNear(DRAW::GetJagg(1, {2, 3, 0}, {1, 0, 0}, 1, 1, 1), {2, 3, 0});
  // Rings no distance apart: as many as allowed, all alike.
  Shape& rings = DRAW::MultiCircle({}, 1, 3, 0);
  // With no distance the radius never shrinks, so only the requested count of 3 ends the rings.
  EXPECT_EQ(ChainLength(rings), 3);
  for (const Shape* r = &rings; r; r = r->subShape()) {
    for (const Vector3& p : r->points()) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
  }
}

TEST_F(DrawTest, ZigzagAlternatesSidesAndKeepsItsEndsAndMiddleOnTheLine) {
  // Six points over 4 units: 2t is whole only at the ends; the reach is 2 / 4 of the width.
  Shape& z = DRAW::Jagg({}, {4, 0, 0}, 6, 1, 2);
  // Six points make five steps of 4 / 5 = 0.8 along the line. The inner points swing 0.5 to either
  // side, the odd ones up and the even ones down.
  const std::vector<Vector3> expected = {{0, 0, 0},       {0.8f, 0.5f, 0},  {1.6f, -0.5f, 0},
                                         {2.4f, 0.5f, 0}, {3.2f, -0.5f, 0}, {4, 0, 0}};
  ASSERT_EQ(z.pointCount(), 6);
  for (int i = 0; i < 6; ++i) ExpectNear(z[i], expected[static_cast<std::size_t>(i)]);
  // Five points: the middle one (2t = 1) stays on the line too.
  ExpectNear(DRAW::GetJagg(2, {}, {4, 0, 0}, 5, 1, 2), {2, 0, 0});
  // The reach stops at ten widths.
  ExpectNear(DRAW::GetJagg(1, {}, {4, 0, 0}, 6, 0.1f, 400), {0.8f, 0.1f, 0});
}

// The head is a closed triangle of four points and comes back as the returned shape; the shaft
// hangs below it as its sub-shape. Flipped, the tip moves to the start point and the shaft runs
// from the far end to the head, here from y = 4 to y = 1.
TEST_F(DrawTest, ArrowHasItsHeadAtTheTipAndItsShaftUpToTheHeadsBase) {
  const float side = std::tan(30.0f * engine::Mathf::Deg2Rad);  // half the base per unit back
  struct Case {
    bool flip;
    Vector3 tip, shaftStart, shaftEnd, base;
  };
  for (const Case& c : {Case{false, {0, 4, 0}, {0, 0, 0}, {0, 3, 0}, {0, 3, 0}},
                        Case{true, {0, 0, 0}, {0, 4, 0}, {0, 1, 0}, {0, 1, 0}}}) {
    Shape& head = DRAW::Arrow({}, {0, 4, 0}, 1, c.flip);
    ASSERT_EQ(head.pointCount(), 4);
    ExpectNear(head[0], c.tip, "tip");
    ExpectNear(head[3], c.tip, "closed");
    // The corners are listed as seen along the arrow, so turning it round swaps them.
    const float dir = c.flip ? -1.0f : 1.0f;
    ExpectNear(head[1], c.base + Vector3(dir * side, 0, 0), "one corner of the base");
    ExpectNear(head[2], c.base - Vector3(dir * side, 0, 0), "the other");
    ASSERT_NE(head.subShape(), nullptr);
    const std::vector<Vector3> shaft = Points(*head.subShape());
    ExpectNear(shaft[0], c.shaftStart);
    ExpectNear(shaft[1], c.shaftEnd);
  }
  // A head longer than the arrow takes the whole length.
  Shape& stub = DRAW::Arrow({}, {0, 0.5f, 0}, 1);
  // The head asks for 1 unit of an arrow 0.5 long. Cut to 0.5, its base lies on the start point
  // and the shaft ends where it begins, instead of running backwards.
  ExpectNear(stub.subShape()->points()[1], {0, 0, 0});
  // The zigzag arrow zigzags along the same shaft.
  Shape& jagged = DRAW::JaggArrow({}, {0, 4, 0}, 1, 6, 0.1f, 0.1f);
  ASSERT_EQ(jagged.subShape()->pointCount(), 6);
  ExpectNear(jagged.subShape()->points()[5], {0, 3, 0});
}

// The last two arguments are the radii of the circles at either end. Over 5 units with radii of 1
// the line runs from 1 to 4, rim to rim.
TEST_F(DrawTest, DotVectorJoinsTheRimsOnlyWhenTheyAreApart) {
  Shape& joined = DRAW::DotVector({}, {5, 0, 0}, 1, 1);
  ExpectNear(joined[0], {1, 0, 0});
  ExpectNear(joined[1], {4, 0, 0});
  ASSERT_EQ(ChainLength(joined), 3);
  ExpectNear(joined.subShape()->points()[0], {0, 1, 0}, "first circle at the point");
  ExpectNear(joined.subShape()->subShape()->points()[0], {5, 1, 0}, "second at the end");

  // Now the distance of 2 equals both radii together, so no line is left between the rims. The
  // chain holds the two circles only, and the returned shape is one of them, as its point count
  // shows.
  Shape& touching = DRAW::DotVector({}, {2, 0, 0}, 1, 1);
  EXPECT_EQ(ChainLength(touching), 2);
  EXPECT_EQ(touching.pointCount(), DRAW::DrawSegments(1));
}

// Five rings are asked for, but the radii run 1, 0.7, 0.4 and the next would be 0.1, less than the
// ring distance, so three are made. A first radius of 0.2 is already below the distance of 0.3 and
// gives none.
TEST_F(DrawTest, MultiCircleShrinksByTheRingDistanceAndReturnsTheSmallest) {
  Shape& smallest = DRAW::MultiCircle({}, 1, 5, 0.3f);
  std::vector<float> radii;
  // Each ring's first point is its top and the middle is the origin, so its y is the radius. The
  // walk starts at the smallest ring and goes outwards.
  for (const Shape* r = &smallest; r; r = r->subShape()) radii.push_back(r->points()[0].y);
  ASSERT_EQ(radii.size(), 3u);
  EXPECT_NEAR(radii[0], 0.4f, 1e-5f);
  EXPECT_NEAR(radii[1], 0.7f, 1e-5f);
  EXPECT_NEAR(radii[2], 1.0f, 1e-5f);
  EXPECT_EQ(ChainLength(DRAW::MultiCircle({}, 1, 2, 0.3f)), 2);
  EXPECT_TRUE(IsNull(DRAW::MultiCircle({}, 0.2f, 5, 0.3f)));
}

TEST_F(DrawTest, JaggCircleOddPointsReachTheOuterRadius) {
  Shape& star = DRAW::JaggCircle({}, 1, 0.4f, 10);
  // Ten points were asked for and eleven come back. Even points lie on the inner radius, 1 - 0.2,
  // and odd ones on the outer, 1 + 0.2; a last index of 9 would end outside and could not meet the
  // first point.
  ASSERT_EQ(star.pointCount(), 11);
  ExpectNear(star[0], {0, 0.8f, 0}, "inner");
  EXPECT_NEAR(star[1].magnitude(), 1.2f, 1e-5f);
  ExpectNear(star[10], star[0]);
  Shape& turned = DRAW::JaggCircle({}, 1, 0.4f, 11, 90);
  ExpectNear(turned[0], {-0.8f, 0, 0}, "turned a quarter towards -x");
}

// The first argument is the middle and the second the full size: 4 by 2 round (1, 2) spans x from
// -1 to 3 and y from 1 to 3. Turned by 90 degrees, the top left corner (-2, 1) moves to (-1, -2),
// so positive angles turn against the clock.
TEST_F(DrawTest, RectangleRunsFromTheTopLeftClockwiseAndCloses) {
  Shape& r = DRAW::Rectangle({1, 2, 3}, {4, 2});
  EXPECT_EQ(Points(r),
            (std::vector<Vector3>{{-1, 3, 3}, {3, 3, 3}, {3, 1, 3}, {-1, 1, 3}, {-1, 3, 3}}));
  Shape& turned = DRAW::Rectangle({}, {4, 2}, 90);
  ExpectNear(turned[0], {-1, -2, 0});
  ExpectNear(turned[1], {-1, 2, 0});

  Shape& jagged = DRAW::JaggRectangle({}, {4, 2}, 5, 0.1f, 0.1f);
  // Four sides of five points each. A corner is stored twice, as the end of one side and the start
  // of the next.
  ASSERT_EQ(jagged.pointCount(), 20);
  // Each side starts at its corner, in the same order.
  ExpectNear(jagged[0], {-2, 1, 0});
  ExpectNear(jagged[5], {2, 1, 0});
  ExpectNear(jagged[10], {2, -1, 0});
  ExpectNear(jagged[15], {-2, -1, 0});
  ExpectNear(jagged[19], {-2, 1, 0}, "the left side ends at the first corner");
}

// Points in two dimensions get z = 0. The function form is called with indices from 0 up to one
// less than the count, and an empty list gives the null shape.
TEST_F(DrawTest, LineTakesTwoOrThreeDimensionalPointsOrAFunction) {
  const Vector2 flat[] = {{1, 2}, {3, 4}, {5, 6}};
  EXPECT_EQ(Points(DRAW::Line(std::span<const Vector2>(flat))),
            (std::vector<Vector3>{{1, 2, 0}, {3, 4, 0}, {5, 6, 0}}));
  EXPECT_EQ(Points(DRAW::Line(4, [](int i) { return Vector3(i, i * i, 1); })),
            (std::vector<Vector3>{{0, 0, 1}, {1, 1, 1}, {2, 4, 1}, {3, 9, 1}}));
  EXPECT_TRUE(IsNull(DRAW::Line(std::span<const Vector3>())));
}

TEST_F(DrawTest, ColourDepthAndHoldPassDownTheChainAndAChainNeverCloses) {
  Shape& dashes = DRAW::GapVector({}, {5, 0, 0}, 1).SetColor(Color::red).SetDepth(7).HoldFor(3);
  for (const Shape* s = &dashes; s; s = s->subShape()) {
    EXPECT_EQ(s->color(), Color::red);
    // The hold is kept as the moment it ends, not as a length, so three seconds count from the
    // call.
    EXPECT_NEAR(s->holdTime(), engine::Time::realtimeSinceStartup() + 3, 1e-5f);
    for (const Vector3& p : s->points()) EXPECT_EQ(p.z, 7);
  }
  // The returned dash is the last one, so its sub-shape is the first and at the same time the end
  // of the chain. Hanging the last dash below it would make every walk down the chain endless.
  Shape& first = *dashes.subShape();
  first.SetSub(dashes);  // would run in a circle: refused
  EXPECT_EQ(first.subShape(), nullptr);
  EXPECT_EQ(ChainLength(dashes), 2);
  // A shape is refused as its own sub-shape as well, and the refusal leaves the chain it already
  // has.
  dashes.SetSub(dashes);
  EXPECT_EQ(dashes.subShape(), &first);
}

TEST_F(DrawTest, AShapeIsDrawnOnceWithoutAHoldAndEveryFrameOfItsHold) {
  DRAW::Vector({}, {1, 0, 0});
  DRAW::Circle({}, 2).HoldFor(2);
  StepFrames(1);
  EXPECT_EQ(DrawRecord::shapes().size(), 2u);
  EXPECT_EQ(DrawRecord::frame(), engine::Time::frameCount());
  StepFrames(1);
  ASSERT_EQ(DrawRecord::shapes().size(), 1u) << "the vector was drawn once";
  // A circle of radius 2 has 16 points, which tells it from the vector with its two.
  EXPECT_EQ(DrawRecord::shapes()[0].points.size(), 16u);

  // Held: in every render of its two seconds (64 frames of 1/32 s)...
  int frames = 2;
  while (engine::Time::realtimeSinceStartup() <= 2.0f) {
    StepFrames(1);
    ++frames;
    ASSERT_EQ(DrawRecord::shapes().size(), 1u) << "frame " << frames;
  }
  // ...then recycled within two renders, its shape free for the next request.
  StepFrames(2);
  EXPECT_TRUE(DrawRecord::shapes().empty());
  EXPECT_TRUE(DRAW::shapeJobs().empty());
  // Both pools are full again: the circle came from the one for 100 points, the vector from the
  // one for two.
  EXPECT_EQ(Shape::points100->freeCount(), 500);
  EXPECT_EQ(Shape::vectors->freeCount(), 1000);
}

// Every comparison with NaN is false, so a NaN stored as the end of the hold could keep the shape
// live for good.
TEST_F(DrawTest, ANaNHoldHoldsForNoTime) {
  DRAW::Circle({}, 1).HoldFor(NAN);
  StepFrames(3);
  EXPECT_TRUE(DRAW::shapeJobs().empty());
}

// The unheld circle is drawn and then freed in time for the next request, which gets the same
// slot. Code that asks for a shape each frame thus neither fills the list nor uses up the pool.
TEST_F(DrawTest, RequestingAgainEachFrameReusesTheSameShape) {
  const Shape* first = &DRAW::Circle({}, 1);
  for (int i = 0; i < 5; ++i) {
    StepFrames(1);
    EXPECT_EQ(&DRAW::Circle({}, 1), first);
    EXPECT_EQ(DRAW::shapeJobs().size(), 1u);
  }
}

// Six shapes are listed, and expired ones stand between live ones, so closing the gaps must not
// change the order of the rest. Being in an expired parent's chain counts for more than a shape's
// own hold of ten seconds.
TEST_F(DrawTest, CleanUpKeepsTheLiveShapesInOrderAndTakesAnExpiredShapesChain) {
  Shape& a = DRAW::Circle({}, 1).HoldFor(10);
  DRAW::Vector({}, {1, 0, 0});
  Shape& c = DRAW::Rectangle({}, {1, 1}).HoldFor(10);
  Shape& held = DRAW::Vector({}, {2, 0, 0}).HoldFor(10);
  Shape& parent = DRAW::Vector({}, {3, 0, 0});
  parent.SetSub(held);  // the parent expires now and takes its held sub-shape along
  Shape& e = DRAW::Line(3, [](int i) { return Vector3(i, 0, 0); }).HoldFor(10);
  StepFrames(1);  // the render marks the clean-up
  Shape::CleanUp();
  // The plain vector and the parent have run out, and the held vector went with its parent; the
  // circle, the rectangle and the line are left.
  EXPECT_EQ(std::vector<Shape*>(DRAW::shapeJobs().begin(), DRAW::shapeJobs().end()),
            (std::vector<Shape*>{&a, &c, &e}));
  EXPECT_FALSE(held.active());
  // The freed shapes are the first handed out again.
  EXPECT_EQ(&DRAW::Vector({}, {1, 1, 0}), &Shape::vectors->poolShapes[0]);
}

// Three limits are met in turn: points per shape, shapes per pool and shapes on the list. Each
// warns once, however often it is hit.
TEST_F(DrawTest, OverflowGivesNullShapeWithOneWarningPerKind) {
  // More than 1000 points.
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_TRUE(IsNull(DRAW::Circle({}, 1, 1001)));
    StepFrames(1);
  }
  EXPECT_EQ(LogCount("more than 1000"), 1u);

  // A pool with no free shape: the 101st shape of 1000 points.
  for (int i = 0; i < 100; ++i) ASSERT_FALSE(IsNull(Shape::Get(500).HoldFor(10)));
  EXPECT_TRUE(IsNull(Shape::Get(500)));
  // 200 points need the same used-up pool as 500 do, so the second refusal must add no warning.
  EXPECT_TRUE(IsNull(DRAW::Line(200, [](int i) { return Vector3(i, 0, 0); })));
  EXPECT_EQ(LogCount("every shape of 1000 points is live"), 1u);

  // A full job list: a compound request that runs out gives back what it took.
  for (int i = 0; i < 899; ++i) ASSERT_FALSE(IsNull(DRAW::Vector({}, {1, 0, 0}).HoldFor(10)));
  // The 100 large shapes and 899 vectors leave room for one more. A line with one gap needs two
  // shapes, as does an arrow with its head and shaft, so each takes the last place, fails on the
  // second part and must free the first.
  ASSERT_EQ(DRAW::shapeJobs().size(), 999u);
  EXPECT_TRUE(IsNull(DRAW::GapVector({}, {1, 0, 0}, 1)));
  EXPECT_EQ(DRAW::shapeJobs().size(), 999u);
  EXPECT_TRUE(IsNull(DRAW::Arrow({}, {1, 0, 0}, 0.2f).SetColor(Color::red)));
  EXPECT_EQ(DRAW::shapeJobs().size(), 999u);
  StepFrames(2);
  EXPECT_EQ(LogCount("1000 shapes are live"), 1u);
  // One warning for each of the three limits, and none from anything else.
  EXPECT_EQ(LogLines(engine::LogType::Warning).size(), 3u);
  EXPECT_EQ(DrawRecord::shapes().size(), 999u);
}

TEST_F(DrawTest, OnScreenAllowsAMarginByAspect) {
  const float aspect = camera_->aspect();
  // The margins are 0.1 divided by the aspect sideways and 0.1 times the aspect upwards. At an
  // aspect of 1 they would be equal, and a mix-up of the two would go unseen.
  ASSERT_GT(aspect, 1.0f);
  const float mx = 0.1f / aspect, my = 0.1f * aspect;
  struct Case {
    float vx, vy;
    bool on;
  };
  // Points at 0.9 of a margin are still on screen and those at 1.1 are not.
  for (const Case& c : {Case{0.5f, 0.5f, true}, Case{1 + mx * 0.9f, 0.5f, true},
                        Case{1 + mx * 1.1f, 0.5f, false}, Case{-mx * 0.9f, 0.5f, true},
                        Case{0.5f, 1 + my * 0.9f, true}, Case{0.5f, -my * 1.1f, false}}) {
    // The depth of 10 is the camera's distance from the plane z = 0.
    const Vector3 world = camera_->ViewportToWorldPoint({c.vx, c.vy, 10});
    EXPECT_EQ(DRAW::OnScreen(world), c.on) << c.vx << ", " << c.vy;
  }
}

// The request is made again after entering the editor, so the test does not settle whether one
// made outside is remembered.
TEST_F(DrawTest, EditorDrawHoldsOnlyInTheEditor) {
  DRAW::SetEditorDraw(true);
  EXPECT_FALSE(DRAW::EditorDraw());
  engine::Application::SetIsEditor(true);
  DRAW::SetEditorDraw(true);
  EXPECT_TRUE(DRAW::EditorDraw());
}

TEST_F(DrawTest, MaterialsAreMadeOnceWithTheirBlendSettings) {
  const auto& line = DRAW::LineMaterial();
  ASSERT_NE(line, nullptr);
  // Compares the address of the returned reference, so both calls must hand out the same stored
  // pointer.
  EXPECT_EQ(&line, &DRAW::LineMaterial());
  EXPECT_EQ(line->shader()->name(), "Hidden/Internal-Colored");
  EXPECT_EQ(line->renderQueue(), 32767);
  EXPECT_EQ(line->GetInt("_SrcBlend"), 5);
  EXPECT_EQ(line->GetInt("_DstBlend"), 10);
  EXPECT_EQ(line->GetInt("_Cull"), 0);
  EXPECT_EQ(line->GetInt("_ZWrite"), 1);
  EXPECT_EQ(DRAW::PolygonMaterial()->shader()->name(), "DRAW_Polygon");
}

// The record: what the drawing camera's render would have put on screen.
TEST_F(DrawTest, TheRecordHoldsEachShapesWorldPointsColourDepthAndTheFilledMesh) {
  DRAW::Rectangle({1, 1, 0}, {2, 2}).SetColor(Color::green).SetDepth(-2);
  Shape& filled = DRAW::Circle({}, 1, 4).SetColor(Color::blue);
  auto tri = std::make_shared<engine::Mesh>("Tri");
  const Vector3 verts[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  const int idx[] = {0, 1, 2};
  tri->SetVertices(verts);
  tri->SetTriangles(idx);
  filled.mesh = tri;
  // Nothing has been rendered yet, which the record shows as frame -1.
  EXPECT_EQ(DrawRecord::frame(), -1);
  StepFrames(1);

  EXPECT_EQ(DrawRecord::camera(), camera_);
  const auto shapes = DrawRecord::shapes();
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_EQ(shapes[0].color, Color::green);
  EXPECT_EQ(shapes[0].depth, -2);
  // SetDepth replaces the z of every point, so the rectangle made at z = 0 is recorded at -2.
  EXPECT_EQ(std::vector<Vector3>(shapes[0].points.begin(), shapes[0].points.end()),
            (std::vector<Vector3>{{0, 2, -2}, {2, 2, -2}, {2, 0, -2}, {0, 0, -2}, {0, 2, -2}}));
  EXPECT_FALSE(shapes[0].filled);
  EXPECT_EQ(shapes[1].color, Color::blue);
  EXPECT_TRUE(shapes[1].filled);
  // An outline has one line less than it has points: 4 for the rectangle's five and 3 for the
  // circle's four.
  EXPECT_EQ(DrawRecord::lineCount(), 4 + 3);
  ASSERT_NE(DrawRecord::mesh(), nullptr);
  EXPECT_EQ(DrawRecord::mesh()->vertexCount(), 3);

  // Next frame nothing is left: the record says so.
  StepFrames(1);
  EXPECT_TRUE(DrawRecord::shapes().empty());
  EXPECT_EQ(DrawRecord::mesh(), nullptr);
  EXPECT_EQ(DrawRecord::lineCount(), 0);
}

// Two cameras render in the same frame, and the record must name just the one the kit draws with.
// The held circle goes along through both changes of camera.
TEST_F(DrawTest, TheKitDrawsAfterItsOwnCameraOnly) {
  Camera* side = MakeCamera("SideCam", false);
  side->SetDepth(5);
  DRAW::Circle({}, 1).HoldFor(10);
  StepFrames(1);
  EXPECT_EQ(DrawRecord::camera(), camera_);
  EXPECT_EQ(DRAW::DrawCam(), camera_);

  DRAW::SetDrawCam(side);
  EXPECT_EQ(DRAW::DrawCam(), side);
  StepFrames(1);
  EXPECT_EQ(DrawRecord::camera(), side);
  EXPECT_EQ(DrawRecord::frame(), engine::Time::frameCount());
  // The drawing component has moved: it is gone from the old camera and present on the new one.
  EXPECT_EQ(camera_->gameObject()->GetComponent<DRAW>(), nullptr);
  ASSERT_NE(side->gameObject()->GetComponent<DRAW>(), nullptr);

  // A camera that goes away hands the drawing back to the main camera, from the next
  // request (or look-up) on.
  engine::Destroy(side->gameObject());
  StepFrames(1);
  // The look-up itself makes the hand-over, so the frame stepped after it is the first one drawn
  // by the main camera again.
  EXPECT_EQ(DRAW::DrawCam(), camera_);
  StepFrames(1);
  EXPECT_EQ(DrawRecord::camera(), camera_);
  EXPECT_EQ(DrawRecord::shapes().size(), 1u);
}

TEST_F(DrawTest, TheTraceGetsADrawLinePerRenderWithShapes) {
  std::vector<nlohmann::json> draws;
  engine::Trace::SetSink([&](std::string_view kind, const nlohmann::json& fields) {
    if (kind == "draw") draws.push_back(fields);
  });
  DRAW::Vector({1, 2, 3}, {1, 0, 0}).SetColor(Color::red);
  // Three frames are rendered, but the vector without a hold is in the first only; renders with no
  // shapes must write no line.
  StepFrames(3);
  // The sink holds a reference to the local list, so it is taken off before the test ends; a later
  // trace would otherwise write to a list that is gone.
  engine::Trace::SetSink({});
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0]["camera"], "Main Camera");
  EXPECT_EQ(draws[0]["lines"], 1);
  ASSERT_EQ(draws[0]["shapes"].size(), 1u);
  const nlohmann::json& s = draws[0]["shapes"][0];
  EXPECT_EQ(s["color"], nlohmann::json::array({1.0, 0.0, 0.0, 1.0}));
  // No depth was set, so it is the z of the vector's own points.
  EXPECT_EQ(s["depth"], 3.0);
  EXPECT_EQ(s["points"], nlohmann::json::parse("[[1,2,3],[2,2,3]]"));
  EXPECT_EQ(s["filled"], false);
}

}  // namespace
}  // namespace game
