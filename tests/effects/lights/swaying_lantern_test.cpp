/*
 * Runs a lantern for 320 frames and checks that it turns about z alone and comes close to both
 * ends of its range.
 */
#include <gtest/gtest.h>

#include "effects/lights/swaying_lantern.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

TEST_F(SceneTest, ASwayingLanternSwingsAboutForwardWithinItsRange) {
  SwayingLantern* lantern = nullptr;
  Load([&](SceneBuilder& b) {
    lantern = b.Object("Lantern").Add<SwayingLantern>([](SwayingLantern& s) {
      s.multi = 2;
      s.range = 12;
    });
  });
  float low = 0, high = 0;
  for (int f = 0; f < 320; ++f) {
    StepFrames(1);
    const engine::Vector3 e = lantern->transform()->eulerAngles();
    ASSERT_NEAR(e.x, 0, 1e-3f);
    ASSERT_NEAR(e.y, 0, 1e-3f);
    // Angles are read from 0 to 360, so a swing to -12 arrives as 348; taking off 360 restores the
    // sign for low and high.
    const float z = e.z > 180 ? e.z - 360 : e.z;
    low = std::min(low, z);
    high = std::max(high, z);
  }
  EXPECT_NEAR(low, -12, 0.3f);
  EXPECT_NEAR(high, 12, 0.3f);
}

}  // namespace
}  // namespace game::testing
