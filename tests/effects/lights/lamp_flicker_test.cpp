/*
 * Checks a lamp that switches a child object on and off for random times. LoadLamp builds the lamp
 * with or without its bulb. One test measures the lengths of the on and off periods, and the
 * others make sure that toggling the component leaves a single running routine and a lit bulb, and
 * that a missing bulb gives one warning.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects/lights/lamp_flicker.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scheduler.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

class LampFlickerTest : public SceneTest {
 protected:
  void LoadLamp(bool withLight = true) {
    Load([&, withLight](SceneBuilder& b) {
      SceneNode lamp = b.Object("Lamp");
      if (withLight) bulb = lamp.Child("Bulb");
      flicker = lamp.Add<LampFlicker>();
      if (withLight) SCENE_LINK(b, flicker, light, "Lamp/Bulb");
    });
  }
  LampFlicker* flicker = nullptr;
  engine::GameObject* bulb = nullptr;
};

TEST_F(LampFlickerTest, OnForAFewSecondsOutForAMomentOverAndOver) {
  LoadLamp();
  std::vector<float> on, off;
  bool lit = true;
  int run = 0;
  // In 120 s the longest cycle of 5.3 s fits 22 times, so at least 20 dark periods are certain.
  for (int f = 0; f < 32 * 120; ++f) {
    StepFrames(1);
    ++run;
    // The finished run is filed under the state that has just ended; a run still open at the end
    // is dropped.
    if (bulb->activeSelf() != lit) {
      (lit ? on : off).push_back(static_cast<float>(run) * kFrame);
      lit = bulb->activeSelf();
      run = 0;
    }
  }
  ASSERT_GE(off.size(), 20u);
  for (float s : on) {
    EXPECT_GE(s, 0.2f - kFrame);
    EXPECT_LE(s, 5 + kFrame);
  }
  for (float s : off) {
    EXPECT_GE(s, 0.05f - kFrame);
    EXPECT_LE(s, 0.3f + kFrame);
  }
}

TEST_F(LampFlickerTest, TogglingKeepsOneFlickerAndLeavesTheLightOn) {
  LoadLamp();
  StepFrames(1);
  // The baseline includes other routines that may be running, so the later comparison shows just
  // what toggling adds.
  const std::size_t one = engine::Engine::Get().scheduler().RunningCount();
  for (int i = 0; i < 5; ++i) {
    flicker->SetEnabled(false);
    EXPECT_TRUE(bulb->activeSelf());
    flicker->SetEnabled(true);
    StepFrames(1);
  }
  EXPECT_EQ(engine::Engine::Get().scheduler().RunningCount(), one);
  // Switched off while out, the lamp is lit again.
  while (bulb->activeSelf()) StepFrames(1);
  flicker->SetEnabled(false);
  EXPECT_TRUE(bulb->activeSelf());
  // Longer than the longest lit period of 5 s, so a leftover routine would have put the bulb out
  // by now.
  StepSeconds(6);
  EXPECT_TRUE(bulb->activeSelf()) << "no flicker left running";
}

TEST_F(LampFlickerTest, WithoutALightItWarnsAndDoesNothing) {
  LoadLamp(false);
  StepSeconds(6);
  EXPECT_EQ(LogCount("LampFlicker on Lamp: no light set"), 1u);
}

}  // namespace
}  // namespace game::testing
