#include "effects/meshes/map_to_sphere.h"

#include <gtest/gtest.h>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "tests/effects/meshes/mesh_fixture.h"

namespace game::testing {
namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// A sphere of local scale 4 (radius 2), moved and turned: neither enters the placements.
class MapToSphereTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* go = Make("Ball");
    go->transform()->SetPosition({5, 1, 0});
    go->transform()->SetRotation(Quaternion::Euler(0, 0, 40));
    go->transform()->SetLocalScale({4, 1, 1});
    sphere = go->AddComponent<MapToSphere>();
  }
  MapToSphere* sphere = nullptr;
  static constexpr float kQuarter = Mathf::PI;  // a quarter of the circumference 4 pi
};

// Offsets relative to the front point (0, 0, -2 from the centre).
TEST_F(MapToSphereTest, PlacementsAtKnownOffsets) {
  struct Case {
    Vector2 pos2D;
    Vector3 pos;
    Vector3 outward;  // where the rotation turns -z
  };
  for (const Case c : {
           Case{{0, 0}, {0, 0, 0}, {0, 0, -1}},
           Case{{kQuarter, 0}, {2, 0, 2}, {1, 0, 0}},  // a quarter round to the right
           Case{{-kQuarter, 0}, {-2, 0, 2}, {-1, 0, 0}},
           Case{{0, kQuarter}, {0, 2, 2}, {0, 1, 0}},      // a quarter round upwards
           Case{{2 * kQuarter, 0}, {0, 0, 4}, {0, 0, 1}},  // the far side
       }) {
    SCOPED_TRACE(c.pos2D.x * 10 + c.pos2D.y);
    const Placement p = sphere->MapThis(c.pos2D);
    ExpectNear(p.pos, c.pos, 1e-5f);
    ExpectNear(p.rot * Vector3::back, c.outward, 1e-5f);
  }
  EXPECT_EQ(sphere->MapThis(Vector2(0, 0)).rot, Quaternion::identity);
}

TEST_F(MapToSphereTest, PointOnSphereOfKnownOffsets) {
  ExpectNear(MapToSphere::GetPointOnSphere({0, 0}, 3), {0, 0, -3}, 1e-6f);
  // One circumference turns a full circle.
  ExpectNear(MapToSphere::GetPointOnSphere({6.2831855f * 3, 0}, 3), {0, 0, -3}, 1e-4f);
  // An eighth round: 45 degrees to the right.
  const float r = 3, s = 3 * 0.70710678f;
  ExpectNear(MapToSphere::GetPointOnSphere({6.2831855f * r / 8, 0}, r), {s, 0, -s}, 1e-5f);
  ExpectNear(MapToSphere::GetPointOnSphere({1, 1}, 0), Vector3::zero, 0);
}

// Into world space: on the sphere's surface around its centre, +z outward.
TEST_F(MapToSphereTest, MapThisPutsATransformOnTheSurface) {
  engine::Transform* label = Make("Label")->transform();
  sphere->MapThis(label, {kQuarter, 0});
  ExpectNear(label->position(), {7, 1, 0}, 1e-5f);
  ExpectNear(label->forward(), {1, 0, 0}, 1e-5f);
  sphere->MapThis(label, {0, 0});
  ExpectNear(label->position(), {5, 1, -2}, 1e-5f);
  ExpectNear(label->forward(), {0, 0, -1}, 1e-5f);
}

}  // namespace
}  // namespace game::testing
