/*
 * Checks that SetAmbientLight hands its colour to the global render settings.
 */
#include <gtest/gtest.h>

#include "effects/motion/set_ambient_light.h"
#include "engine/core/game_object.h"
#include "engine/render/render_state.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

TEST_F(SceneTest, SetAmbientLightSetsTheScenesAmbientWhenEnabled) {
  Load([&](SceneBuilder& b) {
    b.Object("Ambient").Add<SetAmbientLight>(
        [](SetAmbientLight& a) { a.color = engine::Color(0.1f, 0.2f, 0.3f, 1); });
  });
  // No frame is stepped, so the colour must be in place once the load has enabled the component.
  EXPECT_EQ(engine::RenderSettings::ambientLight(), engine::Color(0.1f, 0.2f, 0.3f, 1));
}

}  // namespace
}  // namespace game::testing
