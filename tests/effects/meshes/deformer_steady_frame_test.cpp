/*
 * Checks that a frame with all these mesh deformers running makes no allocation once they are
 * warm. The scene is built first, a few frames are stepped, and only then does counting start.
 * Every source object moves on each counted frame, so a deformer that skips unchanged input would
 * still have work to do.
 */
#include <gtest/gtest.h>

#include "effects/meshes/lid_shadow.h"
#include "effects/meshes/mesh_flattener.h"
#include "effects/meshes/mesh_matrix.h"
#include "effects/meshes/quad_shadow.h"
#include "tests/effects/meshes/mesh_fixture.h"
#include "tests/support/counting_allocator.h"

namespace game::testing {
namespace {

// Every deformer at work each frame: a moving child under both flatteners, a swinging
// door with its quad shadow, a lid with its shadow.
TEST_F(StageSetTest, SteadyFrameOfTheDeformersAllocatesNothing) {
  engine::GameObject* box = MeshChild("Box", {0, 1, 2});
  MeshMatrix* matrix = set->AddComponent<MeshMatrix>();
  matrix->skew = 0.5f;
  set->SetActive(true);
  engine::GameObject* live = Make("Live");
  engine::GameObject* bead = MeshChild("Bead", {1, 0, 1}, live);
  // Switched off while the flattener is added, so that yOffset is set before the component is
  // first enabled.
  live->SetActive(false);
  live->AddComponent<MeshFlattener>()->yOffset = 0.5f;
  live->SetActive(true);

  engine::GameObject* door = Make("Door");
  engine::GameObject* shadowObject = Make("Shadow");
  shadowObject->AddComponent<engine::MeshFilter>();
  shadowObject->AddComponent<engine::MeshRenderer>();
  QuadShadow* quad = shadowObject->AddComponent<QuadShadow>();
  quad->quadSize = {2, 1};
  quad->angledThing = door->transform();
  engine::GameObject* lid = Make("Lid");
  LidShadow* lidShadow = Make("LidShadow")->AddComponent<LidShadow>();
  lidShadow->clockLid = lid->transform();

  StepFrames(5);  // warm up
  // Opened only after the warm-up, so buffers made in the first frames are not counted.
  test::AllocationScope scope;
  for (int frame = 0; frame < 64; ++frame) {
    const float f = static_cast<float>(frame);
    box->transform()->SetLocalPosition({0, 1, 2 + 0.1f * f});
    bead->transform()->SetLocalPosition({1, 0.05f * f, 1});
    door->transform()->SetLocalEulerAngles({0, 2 * f, 0});
    // Runs from 181 to 307 degrees, which keeps the lid within the range where its shadow turns
    // and squashes.
    lid->transform()->SetLocalEulerAngles({0, 181 + 2 * f, 0});
    StepFrames(1);
  }
  EXPECT_EQ(scope.count(), 0u);
}

}  // namespace
}  // namespace game::testing
