/*
 * Checks a light that flickers for one second after it starts and then stays on. LoadLight builds
 * a sprite with a given chance of being shown at each step, and ShownFramesOver counts the frames
 * in which the sprite was enabled. The chances 0 and 1 make the outcome certain, so the timing
 * tests use 0: a hidden sprite then means the flicker is still running.
 */
#include <gtest/gtest.h>

#include "effects/lights/flickering_light.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

class FlickeringLightTest : public SceneTest {
 protected:
  void LoadLight(float chance) {
    Load([&, chance](SceneBuilder& b) {
      SceneNode node = b.Object("Light");
      sprite = node.Add<engine::SpriteRenderer>();
      light = node.Add<FlickeringLight>([&](FlickeringLight& l) { l.flickering = chance; });
    });
  }
  // Steps whole frames through the flicker; how many frames showed the sprite.
  int ShownFramesOver(float seconds) {
    int shown = 0;
    const int frames = static_cast<int>(seconds / kFrame);
    for (int f = 0; f < frames; ++f) {
      StepFrames(1);
      shown += sprite->enabled() ? 1 : 0;
    }
    return shown;
  }

  FlickeringLight* light = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
};

TEST_F(FlickeringLightTest, TheChanceDecidesEachStepForOneSecondThenTheLightStaysOn) {
  struct Case {
    float chance;
    int minShown, maxShown;
  };
  // With a chance of one half about 15.5 of the 31 frames are expected; the wide bounds of 5 and
  // 26 keep an unlucky run from failing.
  for (const Case& c : {Case{1, 31, 31}, Case{0, 0, 0}, Case{0.5f, 5, 26}}) {
    SCOPED_TRACE(c.chance);
    LoadLight(c.chance);
    // The first frame starts the flicker; the next 31 lie inside its second.
    StepFrames(1);
    ASSERT_TRUE(light->isFlickering);
    const int shown = ShownFramesOver(31 * kFrame);
    EXPECT_GE(shown, c.minShown);
    EXPECT_LE(shown, c.maxShown);
    // These bring the total to 34 frames, past the 32 that make up one second.
    StepFrames(2);
    EXPECT_FALSE(light->isFlickering);
    EXPECT_TRUE(sprite->enabled());
    EXPECT_EQ(ShownFramesOver(1), 32) << "on for good after the flicker";
  }
}

TEST_F(FlickeringLightTest, StartingAgainMidFlickerRunsAWholeSecondFromThen) {
  LoadLight(0);
  StepSeconds(0.5f);
  light->StartFlickering();
  // This is 1.25 s after the first start but 0.75 s after the second, so a flicker still running
  // must belong to the second.
  StepSeconds(0.75f);
  EXPECT_TRUE(light->isFlickering) << "the first run no longer ends it";
  EXPECT_FALSE(sprite->enabled());
  StepSeconds(0.3f);
  EXPECT_FALSE(light->isFlickering);
  EXPECT_TRUE(sprite->enabled());
}

TEST_F(FlickeringLightTest, SwitchedOffMidFlickerItComesBackSteadilyOn) {
  LoadLight(0);
  StepSeconds(0.25f);
  light->gameObject()->SetActive(false);
  // The pause is longer than a whole flicker, and coming back must not start a new one.
  StepSeconds(2);
  light->gameObject()->SetActive(true);
  EXPECT_FALSE(light->isFlickering);
  EXPECT_EQ(ShownFramesOver(1), 32);
}

}  // namespace
}  // namespace game::testing
