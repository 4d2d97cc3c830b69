/*
 * Checks which collider a ray finds and where: by layer mask, trigger setting, enabled state and
 * shape, and what happens with unusable input. Most tests line boxes up along z and cast one fixed
 * ray through them, so the name of the hit object tells which were skipped. Exact distances,
 * points and normals are checked separately.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "tests/support/engine_test.h"

namespace {

using engine::BoxCollider;
using engine::LayerMask;
using engine::Physics;
using engine::Ray;
using engine::RaycastHit;
using engine::Vector3;

class RaycastTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Layers 8 and 9 get names here because the tests look them up by name as well as by number.
    LayerMask::SetLayerName(8, "CastOrder0");
    LayerMask::SetLayerName(9, "CastOrder1");
  }
  // A unit box at depth z on a layer.
  BoxCollider* Box(const std::string& name, float z, int layer = 0) {
    engine::GameObject* go = Make(name);
    go->SetLayer(layer);
    go->transform()->SetPosition({0, 0, z});
    return go->AddComponent<BoxCollider>();
  }
  // Looking down +z from the origin.
  static Ray Forward() { return Ray({0, 0, -10}, {0, 0, 1}); }
  // Turns a cast into a name or "none". It passes no trigger option, so the global
  // queriesHitTriggers setting decides whether triggers count.
  static std::string HitName(const Ray& ray, int mask = LayerMask::kDefaultRaycastLayers) {
    RaycastHit hit;
    return Physics::Raycast(ray, hit, 10000, mask) ? hit.gameObject()->name() : "none";
  }
};

TEST_F(RaycastTest, NearestHitWithinTheMaskWins) {
  Box("Near", 0, 9);                                   // CastOrder1
  Box("Far", 5, 8);                                    // CastOrder0
  Box("Ignored", -5, LayerMask::kIgnoreRaycastLayer);  // nearest of all, never by default
  struct Case {
    const char* name;
    int mask;
    const char* expected;
  };
  // A mask has one bit per layer: layer 8 alone is 1 << 8 = 256, which passes Far and filters out
  // Near on layer 9.
  const std::vector<Case> cases = {
      {"default layers: the nearest that casts", LayerMask::kDefaultRaycastLayers, "Near"},
      {"one layer: the collider behind is found", LayerMask::GetMask({"CastOrder0"}), "Far"},
      {"both cast layers", LayerMask::GetMask({"CastOrder0", "CastOrder1"}), "Near"},
      {"every layer includes Ignore Raycast", LayerMask::kAllLayers, "Ignored"},
      {"an empty mask", 0, "none"},
      {"the bit of an unknown layer", LayerMask::MaskOf(LayerMask::NameToLayer("Nope")), "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(HitName(Forward(), c.mask), c.expected);
  }
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Forward(), hit));
  // The ray starts at z -10 and the front face of Near is at -0.5, hence 9.5.
  EXPECT_FLOAT_EQ(hit.distance, 9.5f);
  EXPECT_EQ(hit.point, Vector3(0, 0, -0.5f));
  EXPECT_EQ(hit.normal, Vector3(0, 0, -1));
  EXPECT_FALSE(Physics::Raycast(Forward(), hit, 9.0f));  // max distance short of it

  const auto all = Physics::RaycastAll(Forward(), 10000, LayerMask::kAllLayers);
  ASSERT_EQ(all.size(), 3u);
  // Hits come back sorted by distance: Ignored, Near, Far.
  EXPECT_EQ(all[0].gameObject()->name(), "Ignored");
  EXPECT_EQ(all[2].gameObject()->name(), "Far");
  // Room for two of the three hits: the return value is the number stored, and the nearest ones
  // are kept.
  RaycastHit two[2];
  ASSERT_EQ(Physics::RaycastNonAlloc(Forward(), two, 10000, LayerMask::kAllLayers), 2);
  EXPECT_EQ(two[1].gameObject()->name(), "Near");
}

TEST_F(RaycastTest, LayerNamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(LayerMask::NameToLayer("CastOrder1"), 9);
  // Lookup is case-sensitive, and an unknown or empty name gives -1.
  EXPECT_EQ(LayerMask::NameToLayer("castorder1"), -1);
  EXPECT_EQ(LayerMask::NameToLayer(""), -1);
  EXPECT_EQ(LayerMask::LayerToName(4), "Water");
  EXPECT_EQ(LayerMask::LayerToName(40), "");
  // The mask of -1 is the topmost bit, as the game's code expects.
  EXPECT_EQ(static_cast<unsigned>(LayerMask::MaskOf(-1)), 0x80000000u);
  // Default sets bit 0 and Water bit 4. GetMask leaves unknown names out, whereas MaskOf(-1) sets
  // a bit.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Water", "Unknown"}), 0b10001);
  LayerMask::SetLayerName(32, "Overflow");
  EXPECT_TRUE(LogContains("outside 0..31"));
}

TEST_F(RaycastTest, TriggersDisabledAndInactiveColliders) {
  BoxCollider* zone = Box("Zone", 0);
  zone->isTrigger = true;
  BoxCollider* wall = Box("Wall", 3);
  Box("Back", 6);
  EXPECT_EQ(HitName(Forward()), "Zone");
  Physics::queriesHitTriggers = false;
  EXPECT_EQ(HitName(Forward()), "Wall");
  RaycastHit hit;
  // An explicit option on the call overrides the global setting, which is still off here.
  EXPECT_TRUE(Physics::Raycast(Forward(), hit, 10000, LayerMask::kDefaultRaycastLayers,
                               engine::QueryTriggerInteraction::Collide));
  EXPECT_EQ(hit.gameObject()->name(), "Zone");
  // Switched back on so that Wall winning below is due to the disabled collider and not to the
  // trigger setting.
  Physics::queriesHitTriggers = true;

  zone->SetEnabled(false);
  EXPECT_EQ(HitName(Forward()), "Wall");
  wall->gameObject()->SetActive(false);
  EXPECT_EQ(HitName(Forward()), "Back");
  wall->gameObject()->SetActive(true);
  EXPECT_EQ(HitName(Forward()), "Wall");
  // A ray that starts inside a collider does not hit it.
  EXPECT_EQ(HitName(Ray({0, 0, 3}, {0, 0, 1})), "Back");
}

TEST_F(RaycastTest, EachShapeIsHitWhereItsSurfaceIs) {
  engine::GameObject* s = Make("Sphere");
  s->transform()->SetPosition({0, 0, 10});
  s->transform()->SetLocalScale({2, 1, 1});  // radius grows with the largest axis
  // The radius becomes 1 * 2 = 2 on every axis, so the front is at z 8 and the top at y 2.
  s->AddComponent<engine::SphereCollider>()->radius = 1;
  engine::GameObject* c = Make("Capsule");
  c->transform()->SetPosition({5, 0, 10});
  auto* cap = c->AddComponent<engine::CapsuleCollider>();
  cap->radius = 0.5f;
  // The height includes both caps: 4 / 2 - 0.5 = 1.5, and the cap's top is at y 2.
  cap->height = 4;  // segment from y -1.5 to 1.5
  engine::GameObject* m = Make("Mesh");
  m->transform()->SetPosition({-5, 0, 10});
  m->transform()->SetRotation(engine::Quaternion::Euler(0, 45, 0));
  // The mesh collider is hit as its bounds, a box that turns with the object.
  m->AddComponent<engine::MeshCollider>()->meshBounds = engine::Bounds({0, 0, 0}, {2, 2, 2});
  struct Case {
    const char* name;
    Ray ray;
    float distance;
    Vector3 normal;
  };
  // Half the diagonal of the 2 by 2 cross-section, so the turned box's nearest edge is at z 10 -
  // 1.414. A ray 0.3 to the left meets the 45 degree face 0.3 deeper, at about 8.886.
  const float diag = std::sqrt(2.0f);
  const std::vector<Case> cases = {
      {"sphere front", Ray({0, 0, 0}, {0, 0, 1}), 8, {0, 0, -1}},
      {"sphere top", Ray({0, 10, 10}, {0, -1, 0}), 8, {0, 1, 0}},
      {"capsule cylinder", Ray({5, 1, 0}, {0, 0, 1}), 9.5f, {0, 0, -1}},
      {"capsule cap", Ray({5, 10, 10}, {0, -1, 0}), 8, {0, 1, 0}},
      // Turned 45 degrees, the box shows an edge; left of it, a face turned to the left.
      {"turned mesh box",
       Ray({-5.3f, 0, 0}, {0, 0, 1}),
       10 - diag + 0.3f,
       {-1 / diag, 0, -1 / diag}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(k.ray, hit));
    EXPECT_NEAR(hit.distance, k.distance, 1e-4f);
    // For unit normals a dot product of 1 means the same direction.
    EXPECT_NEAR(Vector3::Dot(hit.normal, k.normal), 1.0f, 1e-3f);
  }
  EXPECT_FALSE(Physics::Raycast(Ray({5, 2.01f, 0}, {0, 0, 1})));  // just over the cap
}

TEST_F(RaycastTest, BadRaysAndBadCollidersAreLoggedAndHitNothing) {
  BoxCollider* box = Box("Crate", 0);
  // A zero direction cannot be normalized, so the cast reports a miss although the crate lies
  // ahead.
  EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -10}, {0, 0, 0})));
  EXPECT_TRUE(LogContains("without a direction"));
  EXPECT_FALSE(Physics::Raycast(Ray({std::nanf(""), 0, -10}, {0, 0, 1})));
  EXPECT_TRUE(LogContains("non-finite origin"));

  // A NaN position must take only this collider out of the query; the box behind it is still
  // found.
  box->transform()->SetPosition({std::nanf(""), 0, 0});
  Box("Behind", 4);
  EXPECT_EQ(HitName(Forward()), "Behind");
  EXPECT_EQ(HitName(Forward()), "Behind");
  // Two casts met the bad collider, but it is logged once, so a query made every frame does not
  // flood the log.
  EXPECT_EQ(LogCount("BoxCollider on 'Crate' has a non-finite"), 1u);

  // The position is made valid again first, so that the zero size is the only reason left to skip
  // the crate.
  box->transform()->SetPosition({0, 0, 0});
  box->size = Vector3();
  EXPECT_EQ(HitName(Forward()), "Behind");
  EXPECT_TRUE(LogContains("BoxCollider on 'Crate' has zero size"));
}

}  // namespace
