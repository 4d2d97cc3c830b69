/*
 * Calls the three play methods of one sound component and checks that each posts its own event
 * once, in call order, on LampAndBowl, the object that holds the component.
 */
#include "puzzles/clock_puzzle_sounds_isolde.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/puzzles/turn_fixture.h"

namespace game::testing {
namespace {

TEST_F(TurnTest, TheSecondSistersClockPuzzleAnimationsSoundOnTheirObject) {
  ClockPuzzleSoundsIsolde* sounds = nullptr;
  BuildPiece(
      [&](SceneBuilder& b) { sounds = b.Object("LampAndBowl").Add<ClockPuzzleSoundsIsolde>(); });
  sounds->PlayLampOn();
  sounds->PlayLampOff();
  sounds->PlayFishbowl();
  EXPECT_EQ(soundtest::PostedEvents(), (std::vector<std::string>{"isolde_lamp_pull@LampAndBowl",
                                                                 "isolde_lamp_release@LampAndBowl",
                                                                 "intr_fish_bowl@LampAndBowl"}));
}

}  // namespace
}  // namespace game::testing
