/*
 * Checks the 2D overlap queries against polygons, scaled circles and turned boxes, and which
 * colliders a query leaves out because of layer, trigger setting or being switched off. Most cases
 * go through Overlap2DTest::At, which turns the collider found into its object's name. The queries
 * are made straight after the objects are set up, without stepping the simulation first.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/physics2d/box_collider2d.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/polygon_collider2d.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/engine_test.h"

namespace {

using engine::Collider2D;
using engine::Physics2D;
using engine::Vector2;

class Overlap2DTest : public test::EngineTest {
 protected:
  // Gives "none" when the query returns null, so a miss can be compared like a name. The small
  // default radius makes the circle nearly a point.
  std::string At(Vector2 p, float radius = 0.01f,
                 int mask = engine::LayerMask::kDefaultRaycastLayers) {
    Collider2D* c = Physics2D::OverlapCircle(p, radius, mask);
    return c ? c->gameObject()->name() : "none";
  }
};

TEST_F(Overlap2DTest, APolygonIsHitInsideItsOutlineAndACircleWithinItsRadius) {
  // An L-shaped outline: its notch (upper right) is outside.
  engine::GameObject* l = Make("L");
  l->AddComponent<engine::PolygonCollider2D>()->SetPoints(
      {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  engine::GameObject* ring = Make("Circle");
  ring->transform()->SetPosition({5, 0, 3});       // z plays no part
  ring->transform()->SetLocalScale({2, 0.5f, 1});  // the radius grows with the larger axis
  ring->AddComponent<engine::CircleCollider2D>()->radius = 0.5f;
  engine::GameObject* turned = Make("TurnedBox");
  turned->transform()->SetPosition({0, -5, 0});
  turned->transform()->SetEulerAngles({0, 0, 45});
  // A 2 by 2 box has its corners 1.414 from the centre. Turned by 45 degrees, one points straight
  // up, so 1.4 above the centre is inside, while (0.9, 0.9) from the centre lies beyond the
  // slanted side.
  turned->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
  struct Case {
    Vector2 point;
    float radius;
    const char* expected;
  };
  // The notch point (1.5, 1.5) is 0.5 from the nearest edges, so a radius of 0.6 reaches the L.
  // The scaled circle has radius 0.5 * 2 = 1 around (5, 0): from x = 6.1 a radius of 0.05 falls
  // short and 0.15 reaches it.
  const std::vector<Case> cases = {
      {{0.5f, 0.5f}, 0.01f, "L"},
      {{1.5f, 0.5f}, 0.01f, "L"},
      {{0.5f, 1.5f}, 0.01f, "L"},
      {{1.5f, 1.5f}, 0.01f, "none"},  // the notch
      {{1.5f, 1.5f}, 0.6f, "L"},      // reaches the notch's edges
      {{5.9f, 0}, 0.01f, "Circle"},
      {{5, 0.99f}, 0, "Circle"},
      {{6.1f, 0}, 0.05f, "none"},
      {{6.1f, 0}, 0.15f, "Circle"},
      {{0, -5 + 1.4f}, 0.01f, "TurnedBox"},  // the turned corner points up
      {{0.9f, -4.1f}, 0.01f, "none"},        // inside the unturned box, outside the turned one
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y) + " r " +
                 std::to_string(c.radius));
    EXPECT_EQ(At(c.point, c.radius), c.expected);
  }
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 1.9f})->gameObject()->name(), "L");
}

TEST_F(Overlap2DTest, TheCallersBufferIsFilledWithoutAllocating) {
  for (int i = 0; i < 25; ++i) {
    engine::GameObject* go = Make("Disc" + std::to_string(i));
    go->AddComponent<engine::CircleCollider2D>();
  }
  Collider2D* buffer[20] = {};
  // Made before the counting starts, so that anything allocated on first use isn't charged to the
  // ten calls below.
  Physics2D::OverlapCircleNonAlloc({0, 0}, 0.01f, buffer);  // warm up
  test::AllocationScope scope;
  int total = 0;
  for (int frame = 0; frame < 10; ++frame)
    total += Physics2D::OverlapCircleNonAlloc({0, 0}, 0.01f, buffer);
  EXPECT_EQ(scope.count(), 0u);
  EXPECT_EQ(total, 200);  // the buffer's 20, every time
  // With 25 discs for 20 places, the ones made first are kept, in the order they were made.
  EXPECT_EQ(buffer[0]->gameObject()->name(), "Disc0");
  EXPECT_EQ(buffer[19]->gameObject()->name(), "Disc19");
  EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 0.01f).size(), 25u);
}

TEST_F(Overlap2DTest, MasksTriggersAndSwitchedOffColliders) {
  engine::LayerMask::SetLayerName(8, "CastOrder0");
  engine::GameObject* a = Make("OnLayer");
  a->SetLayer(8);
  a->AddComponent<engine::BoxCollider2D>();
  engine::GameObject* b = Make("Trigger");
  auto* tb = b->AddComponent<engine::BoxCollider2D>();
  tb->isTrigger = true;
  const int castOrder0 = engine::LayerMask::GetMask({"CastOrder0"});
  EXPECT_EQ(At({0, 0}, 0.01f, castOrder0), "OnLayer");
  EXPECT_EQ(At({0, 0}, 0.01f, engine::LayerMask::MaskOf(0)), "Trigger");
  Physics2D::queriesHitTriggers = false;
  EXPECT_EQ(At({0, 0}, 0.01f, engine::LayerMask::MaskOf(0)), "none");
  // Put back before the last check: with triggers still ignored, that one would find nothing even
  // if SetEnabled had no effect.
  Physics2D::queriesHitTriggers = true;
  a->SetActive(false);
  EXPECT_EQ(At({0, 0}, 0.01f, castOrder0), "none");
  tb->SetEnabled(false);
  EXPECT_EQ(At({0, 0}), "none");
}

TEST_F(Overlap2DTest, BadQueriesAndBadCollidersFindNothing) {
  engine::GameObject* go = Make("Lost");
  go->AddComponent<engine::CircleCollider2D>();
  Collider2D* buffer[4];
  EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({std::nanf(""), 0}, 1, buffer), 0);
  EXPECT_TRUE(LogContains("non-finite point"));
  go->transform()->SetPosition({std::nanf(""), 0, 0});
  // Even a circle of radius 100 must not pick up a collider whose position isn't a number.
  EXPECT_EQ(At({0, 0}, 100), "none");
  StepFrames(2, 0.02f);  // the simulation logs it and leaves it out
  EXPECT_TRUE(LogContains("CircleCollider2D on 'Lost' has a non-finite"));
}

}  // namespace
