/*
 * Checks the steam plume, a strip of five-vertex rows whose shape is worked out anew each frame
 * and whose visibility fades in once it is switched on. Build places a fresh plume in the scene
 * and points trail at it, so a test may build several in turn. The checks compare the component's
 * own arrays with what reached the mesh filter and the material. The mesh is rebuilt only when the
 * row count changes; other frames rewrite its vertices. Visibility runs from -1, hidden, to 2,
 * whole.
 */
#include "levels/level1/steam_trail.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "levels/level1/steam_machine.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

// A plume "Plume" built as a scene builds it, with its renderer and filter.
class SteamTrailTest : public test::EngineTest {
 protected:
  SteamTrail* Build(int steps) {
    Scene* scene = SceneManager::GetActiveScene();
    engine_->Build(scene, [&] {
      SceneBuilder b(*scene);
      SceneNode node = b.Object("Plume");
      node.Add<MeshFilter>();
      node.Add<MeshRenderer>();
      trail = node.Add<SteamTrail>([steps](SteamTrail& t) {
        t.steps = steps;
        t.length = 3;
        t.width = 0.4f;
        t.growth = 2;
        t.speed = 2;
        t.freq = 6;
        t.texSpeed = 0.25f;
        t.swayAmount = 0.5f;
        t.swayFreq = 2;
        t.swaySpeed = 1;
      });
    });
    return trail;
  }
  const Mesh& Shown() const { return *trail->GetComponent<MeshFilter>()->sharedMesh(); }
  Material& Mat() const { return *trail->GetComponent<MeshRenderer>()->material(); }
  float Visibility() const { return Mat().GetFloat(SteamTrail::kVisibility); }

  SteamTrail* trail = nullptr;
};

TEST_F(SteamTrailTest, FiveVerticesARowAndEightTrianglesBetweenTwoRows) {
  struct Case {
    int steps;
    int rows;  // as built
  };
  // Seven rows give 35 vertices and six gaps of 8 triangles, so 6 x 24 = 144 indices. A count of 0
  // is raised to one row, with a warning.
  for (Case c : {Case{1, 1}, Case{2, 2}, Case{7, 7}, Case{0, 1}}) {
    SCOPED_TRACE(c.steps);
    Build(c.steps);
    EXPECT_EQ(trail->currentSteps, c.rows);
    EXPECT_EQ(trail->points.size(), 5u * c.rows);
    EXPECT_EQ(trail->uv.size(), 5u * c.rows);
    EXPECT_EQ(trail->triangles.size(), 24u * (c.rows - 1)) << "one row has no triangles";
    EXPECT_EQ(Shown().vertexCount(), 5 * c.rows);
    EXPECT_EQ(Shown().indexCount(), 24 * (c.rows - 1));
    EXPECT_EQ(Shown().uv().size(), 5u * c.rows);
    Destroy(trail->gameObject());
    StepFrames(1);
  }
  EXPECT_TRUE(LogContains("0 rows; the plume needs 1"));
}

TEST_F(SteamTrailTest, TrianglesJoinEachRowToTheNextColumnByColumn) {
  Build(3);
  // Each column is a square cut in two: corners 0 and 1 below, 5 and 6 above, give 0 5 6 and 0 6
  // 1. The next pair of rows is the same list with 5 added to every index.
  const std::vector<int> firstPair{0, 5, 6, 0, 6, 1, 1, 6, 7, 1, 7, 2,
                                   2, 7, 8, 2, 8, 3, 3, 8, 9, 3, 9, 4};
  const std::vector<int>& t = trail->triangles;
  EXPECT_EQ(std::vector<int>(t.begin(), t.begin() + 24), firstPair);
  for (int i = 0; i < 24; ++i) EXPECT_EQ(t[24 + i], firstPair[i] + 5) << i;
  // Texture: columns a quarter apart, rows a step of 1 / (steps + 1) up.
  EXPECT_EQ(trail->uv[0], Vector2(0, 0));
  EXPECT_EQ(trail->uv[4], Vector2(1, 0));
  // Row 2, column 3 of a three-row plume: 3 / 4 across and 2 / (3 + 1) up.
  EXPECT_EQ(trail->uv[5 * 2 + 3], Vector2(0.75f, 0.5f));
}

TEST_F(SteamTrailTest, RowsRiseWiderApartAndTheBottomRowNeverSways) {
  Build(5);
  StepFrames(10);
  const float time = trail->time;
  ASSERT_GT(time, 0);
  // Bottom row: at y 0, centred, half width width / 2 x the pulse.
  const float pulse = Mathf::SmoothStep(0.8f, 1.15f, std::sin(-time) * 0.5f + 0.5f);
  // The sine is brought to 0..1 first, so the pulse stays between 0.8 and 1.15 and the half width
  // between 0.16 and 0.23.
  const float h = 0.4f * 0.5f * pulse;
  const std::vector<Vector3>& p = trail->points;
  const std::vector<float> xs{-h, -h / 2, 0, h / 2, h};
  for (int c = 0; c < 5; ++c) {
    EXPECT_NEAR(p[c].x, xs[c], 1e-5f) << c;
    EXPECT_EQ(p[c].y, 0);
    EXPECT_EQ(p[c].z, 0);
  }
  // Row j at (length / (n + 1)) j (1 + 0.05 j); every row symmetric about its middle.
  for (int j = 1; j < 5; ++j) {
    SCOPED_TRACE(j);
    // The 0.5 is the length 3 over 5 + 1. Row 1 stands at 0.525 and row 4 at 2.4, so the gaps
    // widen upwards.
    const float y = 0.5f * j * (1 + 0.05f * j);
    const Vector3* row = &p[5 * j];
    for (int c = 0; c < 5; ++c) EXPECT_FLOAT_EQ(row[c].y, y);
    // Distances are taken from the row's own middle vertex, because the sway shifts a row as a
    // whole and its place in x is not fixed.
    EXPECT_NEAR(row[2].x - row[0].x, row[4].x - row[2].x, 1e-5f);
    EXPECT_NEAR(row[2].x - row[1].x, (row[2].x - row[0].x) / 2, 1e-5f);
  }
  EXPECT_EQ(Shown().vertices(), p) << "written into the mesh every frame";
  EXPECT_EQ(Mat().GetTextureOffset(SteamTrail::kSteamTex), Vector2(0, time * 0.25f));
}

TEST_F(SteamTrailTest, ChangingTheRowCountRebuildsAndRestartsTheClock) {
  Build(4);
  StepFrames(10);
  // Holding the old mesh keeps it alive, so the new one cannot take over its address and look the
  // same in the comparison.
  const std::shared_ptr<Mesh> before = trail->mesh;
  trail->steps = 6;
  StepFrames(1);
  EXPECT_NE(trail->mesh, before);
  EXPECT_EQ(trail->currentSteps, 6);
  EXPECT_EQ(Shown().vertexCount(), 30);
  EXPECT_EQ(Shown().indexCount(), 120);
  // The clock runs at speed 2, so one frame of 1/32 second adds 2/32; the ten frames before the
  // change must leave no trace in it.
  EXPECT_FLOAT_EQ(trail->time, 2.0f / 32) << "from 0, plus this frame";

  const std::shared_ptr<Mesh> rebuilt = trail->mesh;
  StepFrames(3);
  EXPECT_EQ(trail->mesh, rebuilt) << "steady frames keep the mesh";
}

TEST_F(SteamTrailTest, HiddenUntilSwitchedOnThenFadedInAndWholeAfterALeave) {
  Build(3);
  EXPECT_EQ(Visibility(), -1);
  trail->SetActive();
  int frames = 0;
  // Counts the frames of the fade, with a cap so that a fade that never ends fails the test
  // instead of hanging it. 1 / 0.3 seconds at 32 frames a second is about 106.7 frames.
  for (; frames < 200 && Visibility() < 2; ++frames) StepFrames(1);
  EXPECT_GE(frames, 105) << "0.3 a second: about 3.3 seconds";
  EXPECT_LE(frames, 107);
  // Exact equality: the last step must stop at 2 and not run past it.
  EXPECT_EQ(Visibility(), 2);

  // A fade-in cut off by leaving shows whole on the next entry.
  Build(3);
  trail->SetActive();
  StepFrames(20);
  // Twenty frames are 0.6 of the 3.3 seconds, so the fade is certainly cut off in the middle.
  ASSERT_LT(Visibility(), 2);
  trail->gameObject()->SetActive(false);
  // No frame passes between leaving and entering, so the full visibility comes from the switch
  // itself and not from further fading.
  trail->gameObject()->SetActive(true);
  EXPECT_EQ(Visibility(), 2);
}

TEST_F(SteamTrailTest, ARestoredRunShowsThePlumeAtOnce) {
  // The flag is set before the plume is built, and no call to SetActive follows: the plume has to
  // pick up the running state by itself.
  SteamMachine::IsRunning = true;
  Build(3);
  EXPECT_TRUE(trail->active);
  EXPECT_EQ(Visibility(), 2);
}

}  // namespace
}  // namespace game::testing
