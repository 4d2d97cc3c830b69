/*
 * Exercises SplineMesh, which turns a path into a strip of triangles and passes its visibility
 * settings to a material. The fixture wires a ribbon to a three-joint path while the ribbon's
 * object is inactive, and a test adjusts fields before Enable() starts the component. Enabling
 * creates the mesh layout. Positions follow when a frame is stepped in which the path reports a
 * rebuild, whereas the material values are expected after each stepped frame.
 */
#include "effects/paths/spline_mesh.h"

#include <gtest/gtest.h>

#include <vector>

#include "effects/paths/simple_path.h"
#include "engine/math/vector2.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "tests/effects/paths/path_fixture.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// A 3-section ribbon of width 1 on the straight path (0, 0) to (4, 0).
class SplineMeshTest : public PathTest {
 protected:
  // The ribbon's object stays inactive until Enable(), so the component first starts with its
  // path, segment count and any values set by the test already in place.
  void SetUp() override {
    PathTest::SetUp();
    path = MakePath({{0, 0}, {2, 0}, {4, 0}});
    engine::GameObject* go = Make("Ribbon");
    go->SetActive(false);
    go->AddComponent<engine::MeshFilter>();
    renderer = go->AddComponent<engine::MeshRenderer>();
    ribbon = go->AddComponent<SplineMesh>();
    ribbon->spline = path;
    ribbon->segments = 3;
  }
  void Enable() { ribbon->gameObject()->SetActive(true); }
  const std::vector<Vector3>& MeshVertices() const { return ribbon->mesh->vertices(); }

  SimplePath* path = nullptr;
  engine::MeshRenderer* renderer = nullptr;
  SplineMesh* ribbon = nullptr;
};

TEST_F(SplineMeshTest, BuildsItsStripWhenEnabled) {
  Enable();
  ASSERT_TRUE(ribbon->mesh);
  EXPECT_EQ(ribbon->mesh->name, "SplineMesh");
  EXPECT_EQ(ribbon->GetComponent<engine::MeshFilter>()->sharedMesh(), ribbon->mesh);
  // Section k owns vertices 2k and 2k + 1, so three sections give six vertices and two quads. The
  // first quad is 0, 1, 2 and 1, 3, 2; the second is the same pattern shifted by 2.
  EXPECT_EQ(ribbon->mesh->triangles(), (std::vector<int>{0, 1, 2, 1, 3, 2, 2, 3, 4, 3, 5, 4}));
  const std::vector<Vector2> uv{{0, 1}, {1, 1}, {0, 0.5f}, {1, 0.5f}, {0, 0}, {1, 0}};
  EXPECT_EQ(ribbon->mesh->uv(), uv);
  // Enabling only sizes the vertex list; the positions stay zero until a frame is stepped.
  EXPECT_EQ(MeshVertices(), std::vector<Vector3>(6));
}

// The path reports a rebuild in its first frame, so the ribbon fills at once.
TEST_F(SplineMeshTest, FollowsThePathInTheFirstFrame) {
  Enable();
  StepFrames(1);
  const std::vector<Vector3>& v = MeshVertices();
  ASSERT_EQ(v.size(), 6u);
  EXPECT_TRUE(v[0].EqualsExact({0, -0.5f, 0}));
  EXPECT_TRUE(v[1].EqualsExact({0, 0.5f, 0}));
  EXPECT_TRUE(v[2].EqualsExact({2, -0.5f, 0}));
  EXPECT_TRUE(v[3].EqualsExact({2, 0.5f, 0}));
  EXPECT_NEAR(v[4].x, 4, 1e-3f);  // the clamped end
  EXPECT_EQ(ribbon->mesh->bounds().max().y, 0.5f);
}

// The section centre is carried into the ribbon's space, the width is not.
TEST_F(SplineMeshTest, CrossDirectionStaysInWorldUnits) {
  ribbon->transform()->SetPosition({1, 0, 0});
  ribbon->transform()->SetLocalScale({2, 2, 2});
  ribbon->width = 3;
  Enable();
  StepFrames(1);
  // The path starts at world x 0, which is (0 - 1) / 2 = -0.5 in the ribbon's space. The half
  // width 3 / 2 = 1.5 is not divided by the scale. Vertex 3 lies on the middle section: (2 - 1) /
  // 2 = 0.5.
  EXPECT_TRUE(MeshVertices()[0].EqualsExact({-0.5f, -1.5f, 0}));
  EXPECT_TRUE(MeshVertices()[3].EqualsExact({0.5f, 1.5f, 0}));
}

TEST_F(SplineMeshTest, RewritesOnlyInFramesThePathWasRebuilt) {
  Enable();
  StepFrames(1);
  const std::vector<Vector3> first = MeshVertices();
  // The path watches only its last joint, so moving the middle one leaves the strip as it was.
  // Moving joint 2 then triggers the rebuild that picks up both changes.
  Joint(path, 1)->SetPosition({2, 3, 0});
  StepFrames(1);
  EXPECT_EQ(MeshVertices(), first);
  Joint(path, 2)->SetPosition({4, 0.5f, 0});
  StepFrames(1);
  EXPECT_NE(MeshVertices()[2], first[2]);
  EXPECT_GT(MeshVertices()[2].y, first[2].y);
}

// bVis reveals the ribbon towards its end; the material gets it every frame.
TEST_F(SplineMeshTest, VisibilityValuesReachItsOwnMaterialEveryFrame) {
  ribbon->fadeRange = 0.2f;
  ribbon->aVis = 0.75f;
  ribbon->tiling = 4;
  Enable();
  const std::shared_ptr<engine::Material> mat = renderer->material();
  EXPECT_EQ(ribbon->mat, mat);
  struct Case {
    float bVis;
    float visibility;
  };
  // Visibility multiplies both ends: the third case expects BVis 0.5 * 0.5 = 0.25 and AVis 0.75 *
  // 0.5 = 0.375, while the fade range passes through unscaled.
  for (const Case c : {Case{0, 1}, Case{0.25f, 1}, Case{0.5f, 0.5f}, Case{1, 1}}) {
    ribbon->bVis = c.bVis;
    ribbon->visibility = c.visibility;
    StepFrames(1);
    EXPECT_EQ(mat->GetFloat("BVis"), c.bVis * c.visibility) << c.bVis;
    EXPECT_EQ(mat->GetFloat("AVis"), 0.75f * c.visibility) << c.bVis;
    EXPECT_EQ(mat->GetFloat("FadeRange"), 0.2f);
    EXPECT_TRUE(mat->mainTextureScale().EqualsExact({1, 4}));
  }
}

TEST_F(SplineMeshTest, TooFewSegmentsAreRaisedToTwo) {
  ribbon->segments = 1;
  Enable();
  StepFrames(1);
  EXPECT_TRUE(LogContains("SplineMesh on Ribbon: 1 segments"));
  EXPECT_EQ(ribbon->segments, 2);
  // Two sections of two vertices each.
  EXPECT_EQ(MeshVertices().size(), 4u);
}

TEST_F(SplineMeshTest, WithoutPathItLogsOnceAndKeepsItsMaterialCurrent) {
  ribbon->spline = nullptr;
  ribbon->bVis = 0.5f;
  Enable();
  StepFrames(3);
  EXPECT_EQ(LogCount("SplineMesh on Ribbon: no path"), 1u);
  EXPECT_EQ(renderer->material()->GetFloat("BVis"), 0.5f);
}

}  // namespace
}  // namespace game::testing
