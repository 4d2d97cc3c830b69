/*
 * Checks that Gears turns its clock's minute angle into the global shader values GearSin and
 * GearCos, and that without a clock it publishes a fixed pair and warns.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "effects/motion/gears.h"
#include "engine/core/game_object.h"
#include "engine/render/shader.h"
#include "framework/clock/clock.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

using engine::Shader;

TEST_F(SceneTest, GearsPublishTheClocksTurnAndRestAtZeroWithoutOne) {
  Clock* clock = nullptr;
  Load([&](SceneBuilder& b) {
    clock = b.Object("HubClock").Add<Clock>([](Clock& c) { c.minuteAngle = 100; });
    b.Object("Gears").Add<Gears>([&](Gears& g) { g.clock = clock; });
  });
  StepFrames(1);
  // The minute angle of 100 comes out as 5 radians, a twentieth of it.
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("GearSin"), std::sin(5.0f));
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("GearCos"), std::cos(5.0f));

  Load([&](SceneBuilder& b) { b.Object("Gears").Add<Gears>(); });
  StepFrames(1);
  // Sine 0 with cosine 1 is a turn of zero.
  EXPECT_EQ(Shader::GetGlobalFloat("GearSin"), 0);
  EXPECT_EQ(Shader::GetGlobalFloat("GearCos"), 1);
  EXPECT_EQ(LogCount("Gears on Gears: no clock set"), 1u);
}

}  // namespace
}  // namespace game::testing
