/*
 * Checks that a frame in which a path is rebuilt and three followers read it makes no heap
 * allocations once buffers have grown. The scene is built and warmed up first, then the count
 * covers 64 frames, and a last look at the ribbon confirms that it did follow the path.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "effects/paths/attach_to_spline.h"
#include "effects/paths/simple_path.h"
#include "effects/paths/spline_anim_point.h"
#include "effects/paths/spline_mesh.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "tests/effects/paths/path_fixture.h"
#include "tests/support/counting_allocator.h"

namespace game::testing {
namespace {

using engine::Vector3;

// A 20-joint path whose end is dragged every frame (so it rebuilds every frame), with a
// pinned rider, a swinging one and a ribbon on it.
TEST_F(PathTest, SteadyFrameFollowingATwentyJointPathAllocatesNothing) {
  std::vector<Vector3> at;
  for (int i = 0; i < 20; ++i) {
    at.emplace_back(static_cast<float>(i), std::sin(static_cast<float>(i)), 0);
  }
  SimplePath* path = MakePathOf(at);
  AttachToSpline* rider = Make("Rider")->AddComponent<AttachToSpline>();
  rider->spline = path;
  rider->offset = 0.3f;
  SplineAnimPoint* swing = Make("Swing")->AddComponent<SplineAnimPoint>();
  swing->spline = path;
  engine::GameObject* ribbonObject = Make("Ribbon");
  // Kept inactive until the mesh components, path and segment count are in place, so the ribbon is
  // first enabled fully set up.
  ribbonObject->SetActive(false);
  ribbonObject->AddComponent<engine::MeshFilter>();
  ribbonObject->AddComponent<engine::MeshRenderer>();
  SplineMesh* ribbon = ribbonObject->AddComponent<SplineMesh>();
  ribbon->spline = path;
  ribbon->segments = 40;
  ribbonObject->SetActive(true);

  engine::Transform* end = Joint(path, 19);
  StepFrames(5);  // warm up
  // Counting starts after the warm-up, which leaves out first-use allocations.
  test::AllocationScope scope;
  for (int frame = 0; frame < 64; ++frame) {
    // Every pass is a real move: the first takes y from sin(19), about 0.15, to 0, and later ones
    // add 0.05.
    end->SetPosition({19, 0.05f * static_cast<float>(frame), 0});
    StepFrames(1);
    // Without a rebuild in each frame a count of zero would prove little.
    ASSERT_TRUE(path->hasToUpdate);
  }
  EXPECT_EQ(scope.count(), 0u);
  const std::vector<Vector3>& v = ribbon->mesh->vertices();
  // With 40 segments and two vertices for each, 78 and 79 are the last pair, and their midpoint
  // lies on the path's end.
  EXPECT_NEAR(Vector3::Distance((v[78] + v[79]) * 0.5f, end->position()), 0, 1e-3f);
}

}  // namespace
}  // namespace game::testing
