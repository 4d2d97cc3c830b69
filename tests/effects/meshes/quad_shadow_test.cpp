/*
 * Checks a shadow quad that makes its own mesh, hands it to the mesh filter and reshapes it each
 * frame from an angle. The fixture leaves the object inactive, so a test can set fields and links
 * before activation creates the mesh. The angle is either set directly or taken from the turn of a
 * linked transform, which also decides whether the renderer shows. Disabling the component lets go
 * of the mesh, and enabling it makes another.
 */
#include "effects/meshes/quad_shadow.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "tests/effects/meshes/mesh_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// A shadow 2 wide and 1 high.
class QuadShadowTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* go = Make("Shadow");
    go->SetActive(false);
    filter = go->AddComponent<engine::MeshFilter>();
    renderer = go->AddComponent<engine::MeshRenderer>();
    shadow = go->AddComponent<QuadShadow>();
    shadow->quadSize = {2, 1};
  }
  // Reads through the filter's mesh, so it can be called only while the shadow is enabled and has
  // made one. The result is a copy and does not follow later frames.
  std::vector<Vector3> Vertices() const { return filter->sharedMesh()->vertices(); }
  void ExpectVertices(const std::vector<Vector3>& expected) const {
    const std::vector<Vector3> v = Vertices();
    ASSERT_EQ(v.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      ExpectNear(v[i], expected[i], 1e-5f);
    }
  }

  engine::MeshFilter* filter = nullptr;
  engine::MeshRenderer* renderer = nullptr;
  QuadShadow* shadow = nullptr;
};

TEST_F(QuadShadowTest, MakesAQuadMeshWhenCreated) {
  shadow->gameObject()->SetActive(true);
  ASSERT_TRUE(shadow->mesh);
  EXPECT_EQ(filter->sharedMesh(), shadow->mesh);
  EXPECT_EQ(shadow->mesh->vertexCount(), 4);
  // The two triangles share the diagonal from vertex 1 to vertex 3. These indices stay the same
  // for every angle; only the vertices move.
  EXPECT_EQ(shadow->mesh->triangles(), (std::vector<int>{0, 1, 3, 1, 2, 3}));
}

// The hinge edge stays on x = 0; the far edge swings with the angle, and the order flips
// for negative angles so the quad keeps its facing.
TEST_F(QuadShadowTest, GeometryFollowsTheAngle) {
  shadow->gameObject()->SetActive(true);
  // A height of 1 puts the ends of the hinge edge half a unit above and below the origin.
  const Vector3 top(0, 0.5f, 0), bottom(0, -0.5f, 0);
  struct Case {
    float angle;
    Vector3 s;  // the far edge's offset: down turned by the angle about z, times 2
  };
  // For 30 degrees, down (0, -1, 0) turns to (0.5, -0.866, 0), and times the width of 2 that is
  // (1, -1.732, 0).
  for (const Case c : {Case{90, {2, 0, 0}}, Case{-90, {-2, 0, 0}}, Case{30, {1, -1.7320508f, 0}},
                       Case{-30, {-1, -1.7320508f, 0}}}) {
    SCOPED_TRACE(c.angle);
    shadow->angle = c.angle;
    StepFrames(1);
    if (c.angle > 0) {
      ExpectVertices({top, top + c.s, bottom + c.s, bottom});
    } else {
      // The far edge is now on the left. Starting with it keeps the corners clockwise, seen with x
      // to the right and y up, just as in the positive case.
      ExpectVertices({top + c.s, top, bottom, bottom + c.s});
    }
    // The far edge does not rise above the hinge edge at these angles, so the top of the bounds
    // stays at 0.5.
    EXPECT_NEAR(shadow->mesh->bounds().max().y, 0.5f, 1e-5f);
  }
}

// The hinge's local y 0 to 180 runs the angle 90 to -90; at 90 the shadow is hidden.
TEST_F(QuadShadowTest, AngledThingDrivesTheAngleAndTheRenderer) {
  engine::GameObject* door = Make("Door");
  shadow->angledThing = door->transform();
  shadow->gameObject()->SetActive(true);
  struct Case {
    float hingeY;
    float angle;
    bool shown;
  };
  // The angle is 90 minus the hinge's y, so 45 gives 45 and 135 gives -45. The hidden case comes
  // twice, each time followed by a shown one, so the renderer has to come back on as well as go
  // off.
  for (const Case c : {Case{0, 90, true}, Case{90, 0, false}, Case{45, 45, true},
                       Case{180, -90, true}, Case{90, 0, false}, Case{135, -45, true}}) {
    SCOPED_TRACE(c.hingeY);
    door->transform()->SetLocalEulerAngles({0, c.hingeY, 0});
    StepFrames(1);
    EXPECT_NEAR(shadow->angle, c.angle, 1e-3f);
    EXPECT_EQ(renderer->enabled(), c.shown);
  }
  door->transform()->SetLocalEulerAngles({0, 0, 0});
  StepFrames(1);
  ExpectVertices({{0, 0.5f, 0}, {2, 0.5f, 0}, {2, -0.5f, 0}, {0, -0.5f, 0}});
}

// Disabling drops the mesh; enabling again makes a new one that the frame then writes.
TEST_F(QuadShadowTest, EnabledAgainAfterADisableRebuildsItsMesh) {
  shadow->gameObject()->SetActive(true);
  shadow->angle = 90;
  StepFrames(1);
  // A weak pointer does not keep the mesh alive, so its expiry proves that both the shadow and the
  // filter have released it.
  const std::weak_ptr<engine::Mesh> first = shadow->mesh;

  shadow->SetEnabled(false);
  EXPECT_FALSE(shadow->mesh);
  EXPECT_FALSE(filter->sharedMesh());
  EXPECT_TRUE(first.expired());

  shadow->SetEnabled(true);
  ASSERT_TRUE(shadow->mesh);
  EXPECT_EQ(filter->sharedMesh(), shadow->mesh);
  // The opposite angle from before, so the old shape carried over into the new mesh would not
  // match.
  shadow->angle = -90;
  StepFrames(1);
  ExpectVertices({{-2, 0.5f, 0}, {0, 0.5f, 0}, {0, -0.5f, 0}, {-2, -0.5f, 0}});
  EXPECT_EQ(shadow->mesh->triangles(), (std::vector<int>{0, 1, 3, 1, 2, 3}));
}

TEST_F(QuadShadowTest, WithoutRendererItLogsAndStillShapesItsMesh) {
  // A separate object, because the fixture's shadow already has a filter and a renderer.
  engine::GameObject* go = Make("Bare");
  go->SetActive(false);
  QuadShadow* bare = go->AddComponent<QuadShadow>();
  bare->quadSize = {2, 1};
  bare->angle = 90;
  go->SetActive(true);
  StepFrames(1);
  EXPECT_TRUE(LogContains("QuadShadow on Bare: no mesh filter or mesh renderer"));
  ASSERT_TRUE(bare->mesh);
  // At angle 90 vertex 1 is the far top corner. It is read from the component's own mesh, as there
  // is no filter to hold one.
  ExpectNear(bare->mesh->vertices()[1], {2, 0.5f, 0}, 1e-5f);
}

}  // namespace
}  // namespace game::testing
