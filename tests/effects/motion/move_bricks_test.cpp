/*
 * Checks that MoveBricks derives its height from the camera's, moving the opposite way by slightly
 * more, and that without a camera it warns once and leaves the object in place.
 */
#include <gtest/gtest.h>

#include "effects/motion/move_bricks.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

TEST_F(SceneTest, BricksMoveAgainstTheCameraALittleFaster) {
  engine::GameObject* camera = nullptr;
  MoveBricks* bricks = nullptr;
  Load([&](SceneBuilder& b) {
    camera = b.Object("Camera");
    bricks = b.Object("Bricks").At({3, 7, 9}).Add<MoveBricks>([&](MoveBricks& m) {
      m.camera = camera;
      m.offset = 2;
    });
  });
  StepFrames(1);
  // With the camera at y 0 only the offset is left, giving -2; the starting height of 7 is
  // replaced, while x and z are kept.
  EXPECT_EQ(bricks->transform()->position(), engine::Vector3(3, -2, 9));
  camera->transform()->SetPosition({0, 10, 0});
  StepFrames(1);
  // -(10 * 1.01) - 2 = -12.1.
  EXPECT_NEAR(bricks->transform()->position().y, -12.1f, 1e-4f);
  EXPECT_EQ(bricks->transform()->position().x, 3);
}

TEST_F(SceneTest, BricksWithoutACameraWarnAndStay) {
  MoveBricks* bricks = nullptr;
  Load([&](SceneBuilder& b) { bricks = b.Object("Bricks").At({3, 7, 9}).Add<MoveBricks>(); });
  StepFrames(3);
  EXPECT_EQ(LogCount("MoveBricks on Bricks: no camera set"), 1u);
  EXPECT_EQ(bricks->transform()->position(), engine::Vector3(3, 7, 9));
}

}  // namespace
}  // namespace game::testing
