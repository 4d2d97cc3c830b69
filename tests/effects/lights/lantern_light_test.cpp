/*
 * Checks a glow that widens and shrinks again in a steady pulse. SetUp loads one light, and the
 * tests read its scale after each frame. They cover the two ends of the pulse, and that switching
 * the component off and on keeps a single pulse and the original rest scale.
 */
#include <gtest/gtest.h>

#include "effects/lights/lantern_light.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "engine/core/transform.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

// A lantern light at scale (2, 3, 1) that widens by 0.5 over 0.25 s (8 frames).
class LanternLightTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    Load([&](SceneBuilder& b) {
      light = b.Object("Glow").Scaled({2, 3, 1}).Add<LanternLight>([](LanternLight& l) {
        l.scale = 0.5f;
        l.duration = 0.25f;
      });
    });
  }
  float X() const { return light->transform()->localScale().x; }
  LanternLight* light = nullptr;
};

TEST_F(LanternLightTest, PulsesOutAndBackBetweenItsTwoScales) {
  EXPECT_EQ(light->scaleX, 2);
  EXPECT_EQ(light->scaleY, 3);
  EXPECT_FLOAT_EQ(light->scale2.x, 2.5f);
  EXPECT_FLOAT_EQ(light->scale2.y, 3.5f);
  float lowest = 10, highest = 0;
  // These 64 frames are 2 s, eight times the pulse duration, so both ends are passed more than
  // once.
  for (int f = 0; f < 64; ++f) {
    StepFrames(1);
    lowest = std::min(lowest, X());
    highest = std::max(highest, X());
    EXPECT_FLOAT_EQ(light->transform()->localScale().z, 1);
  }
  // One frame moves the scale by 0.5 / 8 = 0.0625, so the lowest value seen may be a frame away
  // from 2.
  EXPECT_NEAR(lowest, 2, 0.07f);
  EXPECT_FLOAT_EQ(highest, 2.5f);
}

// Each enabling used to add one more pulse, and the old ones ran on while disabled.
TEST_F(LanternLightTest, OnePulsePerEnabledComponent) {
  StepFrames(3);
  const std::size_t one = engine::Engine::Get().scheduler().RunningCount();
  for (int i = 0; i < 5; ++i) {
    light->SetEnabled(false);
    StepFrames(1);
    light->SetEnabled(true);
    StepFrames(1);
  }
  EXPECT_EQ(engine::Engine::Get().scheduler().RunningCount(), one);
  light->SetEnabled(false);
  // The light is stopped partway, and its scale must stay exactly there.
  const float held = X();
  StepFrames(5);
  EXPECT_EQ(X(), held) << "no pulse runs while disabled";
  light->SetEnabled(true);
  // If the rest scale were read again here, it would take the mid-pulse width, and the light would
  // grow with each toggle.
  EXPECT_EQ(light->scaleX, 2) << "the rest scale is the first enabling's";
}

}  // namespace
}  // namespace game::testing
