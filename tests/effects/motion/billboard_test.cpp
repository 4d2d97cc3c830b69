/*
 * Checks that after one frame a Billboard points its forward axis at the camera tagged MainCamera
 * and does not roll.
 */
#include <gtest/gtest.h>

#include "effects/motion/billboard.h"
#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

TEST_F(SceneTest, ABillboardFacesTheMainCameraUpright) {
  Billboard* board = nullptr;
  Load([&](SceneBuilder& b) {
    b.Object("Main Camera").Tag("MainCamera").At({10, 5, 0}).Add<engine::Camera>();
    board = b.Object("Board").Add<Billboard>();
  });
  StepFrames(1);
  const engine::Vector3 f = board->transform()->forward();
  // From the board at the origin the camera lies along (10, 5, 0), of length sqrt(125): about
  // (0.894, 0.447, 0).
  EXPECT_NEAR(f.x, 10 / std::sqrt(125.0f), 1e-4f);
  EXPECT_NEAR(f.y, 5 / std::sqrt(125.0f), 1e-4f);
  EXPECT_NEAR(board->transform()->right().y, 0, 1e-4f);
}

}  // namespace
}  // namespace game::testing
