/*
 * Runs a wind component in the tree scene and reads back the static values it publishes. The tests
 * load a scene, step frames and check the statics; two of them link the wind to the hub's clock
 * and set the clock's angle by hand between frames. The statics belong to the class, so a reader
 * needs no pointer to the wind.
 */
#include <gtest/gtest.h>

#include "effects/wind_and_force.h"
#include "tests/effects/trees/tree_fixture.h"

namespace game::testing {
namespace {

TEST_F(TreeSceneTest, TheWindPublishesItsValuesEveryFrame) {
  WindAndForce* wind = nullptr;
  Load([&](SceneBuilder& b) {
    AddHub(b, false);
    wind = b.Object("Wind").Add<WindAndForce>([](WindAndForce& w) {
      w.windDir = -0.5f;
      w.turbulence = 2;
    });
    SCENE_LINK(b, wind, clock, "Hub/HubClock");
  });
  clock->minuteAngle = 720;
  StepFrames(1);
  EXPECT_FLOAT_EQ(WindAndForce::CurrentForce, -0.5f);
  EXPECT_FLOAT_EQ(WindAndForce::ClockAngle, 720);
  EXPECT_FLOAT_EQ(WindAndForce::TurbulenceMulti, 3);
  EXPECT_FLOAT_EQ(WindAndForce::FoliageMulti, 7);

  // A load resets two of them; the next frame writes them again.
  WindAndForce::CurrentForce = 0;
  WindAndForce::ClockAngle = 0;
  StepFrames(1);
  EXPECT_FLOAT_EQ(WindAndForce::CurrentForce, -0.5f);
  EXPECT_FLOAT_EQ(WindAndForce::ClockAngle, 720);
}

TEST_F(TreeSceneTest, TheClockTurnIsTakenTheShortWayAcrossTheTwelveHourWrap) {
  WindAndForce* wind = nullptr;
  Load([&](SceneBuilder& b) {
    AddHub(b, false);
    wind = b.Object("Wind").Add<WindAndForce>();
    SCENE_LINK(b, wind, clock, "Hub/HubClock");
  });
  clock->minuteAngle = 4310;
  StepFrames(1);
  // The first frame may have seen a jump from the starting angle to 4310, so both smoothed values
  // are cleared before the turn under test.
  wind->smoothDelta = 0;
  wind->turnForce = 0;
  clock->minuteAngle = 10;  // 20 degrees forward through 0
  StepFrames(1);
  const float rate = 10 * kFrame;
  // With 1/32 s frames the rate is 0.3125, which gives 6.25 here and about -0.64 for the force. An
  // unwrapped difference of -4300 would flip both signs.
  EXPECT_NEAR(wind->smoothDelta, 20 * rate, 1e-4f);
  EXPECT_NEAR(wind->turnForce, -0.15f * 20 * rate * (1 - rate), 1e-4f);
  EXPECT_FLOAT_EQ(wind->oldAngle, 10);
  EXPECT_FLOAT_EQ(WindAndForce::CurrentForce, 0) << "the turn does not reach the trees' wind";
}

TEST_F(TreeSceneTest, AWindWithoutClockWarnsOnceAndStillBlows) {
  Load([&](SceneBuilder& b) {
    b.Object("Wind").Add<WindAndForce>([](WindAndForce& w) { w.windDir = 2; });
  });
  StepFrames(3);
  EXPECT_EQ(LogCount("WindAndForce on Wind: no clock set"), 1u);
  EXPECT_FLOAT_EQ(WindAndForce::CurrentForce, 2);
  EXPECT_FLOAT_EQ(WindAndForce::ClockAngle, 0);
}

}  // namespace
}  // namespace game::testing
