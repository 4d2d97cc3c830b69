/*
 * Drives a pair of linked gears with simulated pointer strokes and checks how far they turn, where
 * they snap and which sounds are posted. The tests press on a gear's screen position, circle the
 * pointer around it, release, then step frames so the snap can finish. Results come from the
 * gear's ang, the transform's local z and the recorded audio calls. ang can be negative while
 * local z wraps, so local z is compared through DeltaAngle.
 */
#include "puzzles/rotate_clock_cogwheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/input/cut_scene.h"
#include "framework/sound/sound_wheel.h"
#include "scenes/pieces/wheel_piece.h"
#include "tests/puzzles/turn_fixture.h"

namespace game::testing {
namespace {

// The clock machine's pair: "Left" speaks, "Right" clicks, each the other's partner.
class CogwheelTest : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    BuildPiece([this](SceneBuilder& b) {
      pair = BuildCogwheelPair(b, nullptr, {0, 0, 0}, "intro_wind_tick");
    });
    leftAt = pair.left->transform()->position();
    rightAt = pair.right->transform()->position();
  }
  std::size_t Clicks() const {
    return engine::Aurix::CountCalls(engine::AurixOp::PostEvent, "intro_wind_tick");
  }
  CogwheelPair pair;
  Vector3 leftAt, rightAt;
};

TEST_F(CogwheelTest, TheSpeakingGearsSoundsComeInOnePairPerGrab) {
  struct Case {
    std::string what;
    int heldFrames;  // after the press frame; -1: pressed and released in one frame
    std::vector<std::string> sounds;
  };
  const std::string start = "mc_gear_drag_start@Left", speed = "rtpc drag_speed",
                    stop = "mc_gear_drag_stop@Left";
  // The press frame already sends one speed, so three more held frames give four in all, while a
  // press and release within one frame sends none.
  const std::vector<Case> cases{
      {"pressed and released in one frame", -1, {start, stop}},
      {"a tap", 0, {start, speed, stop}},
      {"a drag", 3, {start, speed, speed, speed, speed, stop}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::Aurix::ClearCalls();
    if (c.heldFrames < 0) {
      TapInOneFrame(ScreenOf(leftAt));
    } else {
      // Forty pixels to the right is angle 0 at radius 40, the same place Circle starts from, so
      // the finger makes no jump after the press.
      Press(ScreenOf(leftAt) + Vector2(40, 0));
      Circle(leftAt, 0, 10, c.heldFrames, 40);
      Release();
    }
    EXPECT_EQ(SoundsOf("Left"), c.sounds);
    for (const std::string& s : SoundsOf("Right")) {
      EXPECT_EQ(s, "intro_wind_tick@Right") << "the partner only clicks as it is driven";
    }
    StepFrames(4);
  }
}

TEST_F(CogwheelTest, ThePartnerTurnsTheOtherWayAndStaysPutWhileTheHeldGearSnaps) {
  Press(ScreenOf(leftAt) + Vector2(40, 0));
  Circle(leftAt, 0, 6.5f, 4, 40);  // 26 degrees counter-clockwise
  EXPECT_NEAR(pair.left->ang, 26, 0.01f);
  EXPECT_NEAR(Mathf::DeltaAngle(LocalZ(pair.right), -26), 0, 0.01f);
  Release();
  StepFrames(4);
  // 26 / 18 is about 1.44, which rounds to step 1, or 18 degrees. The partner is not carried along
  // by this easing, so the two angles no longer mirror each other.
  EXPECT_FLOAT_EQ(pair.left->ang, 18) << "eased 8 degrees back onto its step";
  EXPECT_NEAR(Mathf::DeltaAngle(LocalZ(pair.right), -26), 0, 0.01f) << "kept at the release";
}

TEST_F(CogwheelTest, AGearSnapsToTwentyStepsHalvesToEven) {
  struct Case {
    float ang;
    float rest;
  };
  // In steps of 18 degrees, 9 is 0.5 of a step and goes to 0, 27 is 1.5 and goes to step 2, 10 is
  // 0.56 and goes to step 1, and -100 is -5.56 and goes to step -6.
  for (Case c : {Case{9, 0}, Case{27, 36}, Case{10, 18}, Case{-100, -108}}) {
    SCOPED_TRACE(c.ang);
    pair.left->ang = c.ang;
    TapInOneFrame(ScreenOf(leftAt));  // grabbed and let go: the easing starts from ang
    StepFrames(4);
    EXPECT_FLOAT_EQ(pair.left->ang, c.rest);
    EXPECT_NEAR(Mathf::DeltaAngle(LocalZ(pair.left), c.rest), 0, 1e-3f);
  }
}

TEST_F(CogwheelTest, ASlowTurnSendsANegativeSpeedAndAFastOneOverOne) {
  struct Case {
    float degreesPerFrame;
    float low, high;  // bounds of the last "drag_speed" sent
  };
  // The speed is the smoothed turn a frame mapped from 0.5..15 onto 0..1, not clamped.
  for (Case c : {Case{0.2f, -0.03f, -0.01f}, Case{7.75f, 0.45f, 0.55f}, Case{30, 1.9f, 2.1f}}) {
    SCOPED_TRACE(c.degreesPerFrame);
    Press(ScreenOf(leftAt) + Vector2(40, 0));
    // Sixty frames at a constant rate let the smoothing settle: 0.2 then gives (0.2 - 0.5) / 14.5,
    // about -0.02, 7.75 gives 0.5 and 30 gives about 2.03.
    Circle(leftAt, 0, c.degreesPerFrame, 60, 40);
    const float sent = LastRtpc("drag_speed", "Left");
    EXPECT_EQ(sent, pair.left->mapSpeed);
    EXPECT_GT(sent, c.low);
    EXPECT_LT(sent, c.high);
    Release();
    StepFrames(4);
  }
}

TEST_F(CogwheelTest, ABlockedPressGrabsNothingButABlockedReleaseStillLetsGo) {
  CutScene::IsPlaying = true;
  Press(ScreenOf(leftAt));
  EXPECT_FALSE(pair.left->isActive);
  Release();
  EXPECT_TRUE(SoundsOf("Left").empty());

  CutScene::IsPlaying = false;
  Press(ScreenOf(leftAt) + Vector2(40, 0));
  Circle(leftAt, 0, 7, 2, 40);
  // Blocking starts in mid-drag, yet the release still ends the grab, and the 14 degrees turned so
  // far snap up to 18.
  CutScene::IsPlaying = true;
  Release();
  EXPECT_FALSE(pair.left->isActive);
  EXPECT_EQ(SoundsOf("Left").back(), "mc_gear_drag_stop@Left");
  StepFrames(4);
  EXPECT_FLOAT_EQ(pair.left->ang, 18);
}

TEST_F(CogwheelTest, TheQuietGearClicksOnEachNewStepByHandOrByTheSnap) {
  Press(ScreenOf(rightAt) + Vector2(40, 0));
  Circle(rightAt, 0, 5, 8, 40);  // 40 degrees: into the steps from 18 and from 36
  EXPECT_EQ(Clicks(), 2u);
  EXPECT_TRUE(SoundsOf("Right").size() == 2) << "no drag sounds of its own";
  Release();
  StepFrames(4);  // eases back to 36: the same step
  EXPECT_EQ(Clicks(), 2u);
  // 53 still lies in the step that began at 36, so the third click has to come from the easing
  // reaching 54.
  pair.right->ang = 53;
  TapInOneFrame(ScreenOf(rightAt));
  StepFrames(4);  // 53 eases to 54, into the next step
  EXPECT_EQ(Clicks(), 3u);
}

TEST_F(CogwheelTest, ASwitchedOffGearAnswersNoPressAndMakesNoClick) {
  pair.right->SetEnabled(false);
  pair.right->transform()->SetLocalEulerAngles({0, 0, 100});
  StepFrames(1);
  Press(ScreenOf(rightAt));
  EXPECT_FALSE(pair.right->isActive);
  Release();
  EXPECT_EQ(Clicks(), 0u);
}

}  // namespace
}  // namespace game::testing
