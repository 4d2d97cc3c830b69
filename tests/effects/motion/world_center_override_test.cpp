/*
 * Checks that WorldCenterOverride publishes the position of its root as the global shader vector
 * WorldCenter, first on creation and then as the root moves, and that it warns once when no root
 * is set.
 */
#include <gtest/gtest.h>

#include "effects/motion/world_center_override.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/shader.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

using engine::Shader;
using engine::Vector4;

TEST_F(SceneTest, TheWorldCentreFollowsItsRootFromCreation) {
  engine::Transform* root = nullptr;
  Load([&](SceneBuilder& b) {
    root = b.Object("Room").At({5, 1, -2}).get()->transform();
    b.Object("Center").Add<WorldCenterOverride>(
        [&](WorldCenterOverride& w) { w.worldRoot = root; });
  });
  EXPECT_EQ(Shader::GetGlobalVector("WorldCenter"), Vector4(5, 1, -2, 0)) << "when created";
  root->SetPosition({0, 0, 7});
  StepFrames(1);
  // The move reaches the shader with the next frame; w stays 0.
  EXPECT_EQ(Shader::GetGlobalVector("WorldCenter"), Vector4(0, 0, 7, 0));

  Load([&](SceneBuilder& b) { b.Object("Center").Add<WorldCenterOverride>(); });
  StepFrames(3);
  EXPECT_EQ(LogCount("WorldCenterOverride on Center: no world root set"), 1u);
}

}  // namespace
}  // namespace game::testing
