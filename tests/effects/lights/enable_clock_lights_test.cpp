/*
 * Drives four clock-hour lights through their life: shown one by one, grown to full size, hidden
 * together and faded out. LoadLights builds the face with four hidden children, links them to the
 * component and steps one frame, so each test starts after the first frame has run. Time is then
 * stepped by hand, which lets the checks fall just before and just after the moments that matter.
 */
#include <gtest/gtest.h>

#include <array>

#include "effects/lights/enable_clock_lights.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Four hour lights, hidden, growing to scale 2 over 0.5 s.
class EnableClockLightsTest : public SceneTest {
 protected:
  void LoadLights(bool withNine = true) {
    Load([&, withNine](SceneBuilder& b) {
      SceneNode face = b.Object("Face");
      const char* names[4] = {"Time12", "Time3", "Time6", "Time9"};
      for (int i = 0; i < 4; ++i) {
        SceneNode h = face.Child(names[i]).Inactive();
        h.Add<engine::SpriteRenderer>();
        hours[static_cast<std::size_t>(i)] = h;
      }
      lights = face.Add<EnableClockLights>([&, withNine](EnableClockLights& l) {
        l.time12 = hours[0];
        l.time3 = hours[1];
        l.time6 = hours[2];
        // The fourth child is built either way; leaving out the link alone gives the missing-hour
        // case.
        if (withNine) l.time9 = hours[3];
        l.minScale = {5, 5, 5};  // replaced by zero before the first frame
        l.maxScale = {2, 2, 2};
      });
    });
    StepFrames(1);
  }
  std::array<engine::GameObject*, 4> hours{};
  EnableClockLights* lights = nullptr;
};

TEST_F(EnableClockLightsTest, AnHourShowsItsLightAndAllFourGrowInOverHalfASecond) {
  LoadLights();
  EXPECT_EQ(lights->minScale, Vector3(0, 0, 0));
  lights->Set6();
  EXPECT_TRUE(hours[2]->activeSelf());
  EXPECT_FALSE(hours[0]->activeSelf());
  // Halfway through the growth the scale should be near 1. The light measured is still hidden, so
  // this also shows that growth does not wait for a light to be shown.
  StepSeconds(0.25f);
  const float half = hours[0]->transform()->localScale().x;
  EXPECT_GT(half, 0.5f);
  EXPECT_LT(half, 1.5f);
  StepSeconds(0.3f);
  // By now 0.55 s have passed, more than the 0.5 s of growth, so the scale must be exactly the
  // maximum.
  for (engine::GameObject* h : hours) EXPECT_EQ(h->transform()->localScale(), Vector3(2, 2, 2));
  lights->Set9();
  EXPECT_TRUE(hours[2]->activeSelf()) << "shown lights stay";
  lights->NoTime();
  for (engine::GameObject* h : hours) EXPECT_FALSE(h->activeSelf());
  EXPECT_TRUE(lights->fadeOut);
}

TEST_F(EnableClockLightsTest, AFadeAfterNoTimeWaitsAThirdOfASecondThenHidesAll) {
  LoadLights();
  lights->Set12();
  lights->Set3();
  lights->NoTime();
  // NoTime has hidden every light, so one is shown again to give the fade something to hide.
  lights->Set12();
  lights->StartRoutine(lights->FadeTo(0, 1));
  EXPECT_EQ(hours[0]->GetComponent<engine::SpriteRenderer>()->color.a, 1);
  StepSeconds(0.25f);
  EXPECT_TRUE(hours[0]->activeSelf());
  // The two steps add up to 0.35 s, just past the wait of a third of a second.
  StepSeconds(0.1f);
  EXPECT_FALSE(hours[0]->activeSelf());
  EXPECT_FALSE(lights->fadeOut);
  StepSeconds(1);
  // This light stayed hidden after NoTime, yet its alpha has dropped too: the fade reaches hidden
  // lights as well.
  EXPECT_LT(hours[1]->GetComponent<engine::SpriteRenderer>()->color.a, 0.05f);
}

TEST_F(EnableClockLightsTest, AMissingHourWarnsOnceAndTheOthersStillWork) {
  LoadLights(false);
  EXPECT_EQ(LogCount("EnableClockLights on Face: time9 not set"), 1u);
  lights->Set9();
  lights->Set12();
  StepSeconds(1);
  EXPECT_TRUE(hours[0]->activeSelf());
  EXPECT_FALSE(hours[3]->activeSelf());
}

}  // namespace
}  // namespace game::testing
