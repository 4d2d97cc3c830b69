/*
 * Checks that the world shape a box collider keeps after a ray cast is brought up to date when
 * something it depends on changes. WorldShapeTest builds small scenes with MakeSet, and the tests
 * probe them through Set::HitsAt, so a stale shape shows as a hit in the old place or a miss in
 * the new one. The last test leaves casting aside and reads the pose clock and stamps of the
 * transforms directly.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/engine_test.h"

namespace {

using engine::BoxCollider;
using engine::GameObject;
using engine::Physics;
using engine::Ray;
using engine::RaycastHit;
using engine::Transform;
using engine::Vector3;

// A unit box two levels down (Root / Rig / Box), and an object elsewhere, in a row of
// their own at height y so that several sets can stand side by side. Casts go along +z.
struct Set {
  GameObject* root = nullptr;
  GameObject* rig = nullptr;
  GameObject* box = nullptr;
  GameObject* elsewhere = nullptr;
  BoxCollider* collider = nullptr;
  float y = 0.0f;

  // Whether a ray down +z at this x hits the box.
  bool HitsAt(float x) const {
    // The collider is compared too, so that a hit on some other object doesn't count as one on
    // this box.
    RaycastHit hit;
    return Physics::Raycast(Ray({x, y, -10}, {0, 0, 1}), hit) && hit.collider == collider;
  }
};

class WorldShapeTest : public test::EngineTest {
 protected:
  Set MakeSet(float y) {
    Set s;
    s.y = y;
    s.root = Make("Root");
    s.root->transform()->SetPosition({0, y, 0});
    s.rig = Make("Rig", s.root);
    s.box = Make("Box", s.rig);
    s.collider = s.box->AddComponent<BoxCollider>();
    s.elsewhere = Make("Elsewhere");
    s.elsewhere->transform()->SetPosition({7, y, 0});
    return s;
  }
};

// Each case casts once first, so the box keeps a world shape that the change must
// invalidate.
TEST_F(WorldShapeTest, KeptShapesFollowEveryChangeOfPoseOrSize) {
  struct Case {
    const char* change;
    std::function<void(Set&)> apply;
    float hitAt, missAt;
  };
  const std::vector<Case> cases = {
      {"the parent moves",
       [](Set& s) {
         s.rig->transform()->SetLocalPosition({5, 0, 0});
       },
       5, 0},
      {"the grandparent turns about y",
       [](Set& s) {
         s.box->transform()->SetLocalPosition({2, 0, 0});
         // This cast makes the box keep a shape at x = 2, so the turn of the root is the only
         // change left to notice. Half a turn about y takes x = 2 to x = -2.
         EXPECT_TRUE(s.HitsAt(2));
         s.root->transform()->SetEulerAngles({0, 180, 0});
       },
       -2, 2},
      {"the parent grows",
       [](Set& s) {
         // Four times the unit width spans x from -2 to 2, so 1.5 is inside and 2.5 outside.
         s.rig->transform()->SetLocalScale({4, 1, 1});
       },
       1.5f, 2.5f},
      {"its own size changes",
       [](Set& s) {
         s.collider->size = {4, 1, 1};
       },
       1.5f, 2.5f},
      {"its own centre changes",
       [](Set& s) {
         s.collider->center = {3, 0, 0};
       },
       3, 0},
      {"it is moved under another parent",
       [](Set& s) { s.box->transform()->SetParent(s.elsewhere->transform(), false); }, 7, 0},
      {"something that is no ancestor moves (nothing changes)",
       [](Set& s) {
         s.elsewhere->transform()->SetLocalPosition({0, s.y, 5});
       },
       0, 1},
  };
  float y = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Earlier sets stay in the scene, so each gets its own height, from 10 up to 70, and a ray for
    // one can't meet the box of another.
    Set s = MakeSet(y += 10.0f);
    ASSERT_TRUE(s.HitsAt(0));
    c.apply(s);
    EXPECT_TRUE(s.HitsAt(c.hitAt));
    EXPECT_FALSE(s.HitsAt(c.missAt));
  }
}

TEST_F(WorldShapeTest, SwitchingOffAndMovingMeanwhileIsHonoured) {
  Set s = MakeSet(0);
  ASSERT_TRUE(s.HitsAt(0));
  s.box->SetActive(false);
  EXPECT_FALSE(s.HitsAt(0));
  s.rig->transform()->SetPosition({4, 0, 0});  // moved while off, by its parent
  EXPECT_FALSE(s.HitsAt(4));
  s.box->SetActive(true);
  EXPECT_TRUE(s.HitsAt(4));
  EXPECT_FALSE(s.HitsAt(0));

  s.collider->SetEnabled(false);
  EXPECT_FALSE(s.HitsAt(4));
  // Centred on x = 4, a width of 20 reaches from -6 to 14: the ray at 12 hits and the bounds end
  // at 14. The size is written while the collider is off and must count once it is on.
  s.collider->size = {20, 1, 1};
  s.collider->SetEnabled(true);
  EXPECT_TRUE(s.HitsAt(12));
  // The collider's own queries see the same shape.
  RaycastHit hit;
  EXPECT_TRUE(s.collider->Raycast(Ray({12, 0, -10}, {0, 0, 1}), hit, 100));
  EXPECT_FLOAT_EQ(s.collider->bounds().max().x, 14.0f);
}

TEST_F(WorldShapeTest, ABadSizeIsLoggedOnceAndAMendedOneTakesPartAgain) {
  Set s = MakeSet(0);
  s.collider->size = {0, 0, 0};
  EXPECT_FALSE(s.HitsAt(0));
  EXPECT_FALSE(s.HitsAt(0));
  // Two casts met the same zero size, yet the message may appear only once.
  EXPECT_EQ(LogCount("BoxCollider on 'Box' has zero size"), 1u);
  s.collider->size = {1, 1, 1};
  EXPECT_TRUE(s.HitsAt(0));
}

TEST_F(WorldShapeTest, PoseStampsCoverTheChainAndReparenting) {
  Set s = MakeSet(0);
  const std::uint64_t before = Transform::poseClock();
  Transform* t = s.box->transform();
  EXPECT_FALSE(t->PoseChangedSince(before));
  s.elsewhere->transform()->SetPosition({1, 0, 0});
  EXPECT_FALSE(t->PoseChangedSince(before)) << "not an ancestor";
  s.root->transform()->SetLocalScale({2, 2, 2});
  EXPECT_TRUE(t->PoseChangedSince(before));
  // The root above the rig was scaled just now, but a clock read after that change already covers
  // it, so only later changes count.
  EXPECT_FALSE(s.rig->transform()->PoseChangedSince(Transform::poseClock()));

  const std::uint64_t linked = Transform::poseClock();
  t->SetParent(s.elsewhere->transform(), false);
  EXPECT_TRUE(t->PoseChangedSince(linked));
  EXPECT_GT(t->poseStamp(), linked);
  // A copy has a stamp of its own.
  const std::uint64_t copied = Transform::poseClock();
  GameObject* copy = engine::Instantiate(s.box);
  EXPECT_TRUE(copy->transform()->PoseChangedSince(copied));
}

}  // namespace
