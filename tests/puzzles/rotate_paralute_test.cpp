/*
 * Checks wheels that turn with the finger and snap to sixteen steps of 22.5 degrees, with clicks
 * coming from a separate SoundWheel on the same object. SetUp places one wheel with that component
 * and one without, so turning and sound can be tested apart.
 */
#include "puzzles/rotate_paralute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/sound/sound_wheel.h"
#include "puzzles/turn_control.h"
#include "scenes/pieces/wheel_piece.h"
#include "tests/puzzles/turn_fixture.h"

namespace game::testing {
namespace {

// Two ratchet wheels: "Clicking" with a sound wheel of 16 full-slice notches, "Silent"
// without one.
class ParaluteTest : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    BuildPiece([this](SceneBuilder& b) {
      clicking = BuildWheel<RotateParalute>(b, "Clicking", nullptr, {-2, 0, 0});
      auto* notches = clicking->gameObject()->AddComponent<SoundWheel>();
      notches->division = 16;
      // 360 / 16 is 22.5, so the notches cover the whole circle with no gap between them.
      notches->triggerAngle = 22.5f;
      notches->brennaSound = notches->isoldeSound = "intro_wind_tick";
      silent = BuildWheel<RotateParalute>(b, "Silent", nullptr, {2, 0, 0});
    });
  }
  RotateParalute* clicking = nullptr;
  RotateParalute* silent = nullptr;
};

TEST_F(ParaluteTest, ItTurnsWithTheFingerSilentlyAndSnapsToSixteenSteps) {
  struct Case {
    float turn;  // degrees the finger goes round
    float rest;
  };
  // 11 is 0.49 of a step and falls back to 0, 12 is 0.53 and goes on to 22.5, and -40 is -1.78 and
  // goes to -45.
  for (Case c : {Case{11, 0}, Case{12, 22.5f}, Case{-40, -45}}) {
    SCOPED_TRACE(c.turn);
    const float from = silent->ang;
    Press(Around({2, 0, 0}, 0));
    Circle({2, 0, 0}, 0, c.turn / 4, 4);
    EXPECT_NEAR(silent->ang - from, c.turn, 0.01f);
    Release();
    StepFrames(4);
    EXPECT_FLOAT_EQ(silent->ang, TurnControl::SnapAngle(from + c.turn, 16));
    // Both the stored angle and the pose go back to zero, so the next case starts with the two in
    // agreement.
    silent->ang = 0;
    silent->transform()->SetLocalEulerAngles({0, 0, 0});
  }
  EXPECT_TRUE(soundtest::PostedEvents().empty());
}

TEST_F(ParaluteTest, ItClicksOnEveryNewStepWhetherTurnedByHandOrBySnapping) {
  Press(Around({-2, 0, 0}, 0));
  Circle({-2, 0, 0}, 0, 5, 10);  // 50 degrees: into the steps from 22.5 and 45
  EXPECT_EQ(soundtest::PostedEvents(),
            (std::vector<std::string>{"intro_wind_tick@Clicking", "intro_wind_tick@Clicking"}));
  Release();
  StepFrames(4);  // back to 45, the same step
  EXPECT_EQ(soundtest::PostedEvents().size(), 2u);
  // 66 is still in the step that began at 45, so setting it crosses no notch and the third click
  // is left to the snap.
  clicking->ang = 66;
  TapInOneFrame(ScreenOf({-2, 0, 0}));
  StepFrames(4);  // 66 eases to 67.5, into the next step
  EXPECT_EQ(soundtest::PostedEvents().size(), 3u);
}

}  // namespace
}  // namespace game::testing
