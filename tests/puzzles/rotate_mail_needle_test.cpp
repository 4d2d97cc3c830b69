/*
 * Checks a needle that turns by as much as the finger goes round it, snaps to 45-degree steps on
 * release and posts drag sounds. The tests press on or around the origin, circle the pointer,
 * release and let the easing run before the next grab. They read ang, local z and the recorded
 * audio calls.
 */
#include "puzzles/rotate_mail_needle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/input/cut_scene.h"
#include "scenes/pieces/wheel_piece.h"
#include "tests/puzzles/turn_fixture.h"

namespace game::testing {
namespace {

// A post-box needle at the origin, under the screen's centre.
class MailNeedleTest : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    BuildPiece([this](SceneBuilder& b) {
      needle = BuildWheel<RotateMailNeedle>(b, "Needle", nullptr, {0, 0, 0});
    });
  }
  RotateMailNeedle* needle = nullptr;
};

TEST_F(MailNeedleTest, GrabbedOffCentreOneCircleOfTheFingerTurnsItOnceRound) {
  Press(Around({0, 0, 0}, 30));
  EXPECT_TRUE(needle->isActive);
  EXPECT_NEAR(LocalZ(needle), 0, 1e-3f) << "no jump at the grab";
  float turned = 0;
  float last = LocalZ(needle);
  for (int i = 1; i <= 36; ++i) {
    Hold(1, Around({0, 0, 0}, 30 + 10.0f * static_cast<float>(i)));
    // Local z wraps at 360, so the first and last readings alone could not tell a full circle from
    // none. Adding up the 10-degree differences can, as each is far below the half turn where
    // DeltaAngle would change sign.
    turned += Mathf::DeltaAngle(last, LocalZ(needle));
    last = LocalZ(needle);
  }
  EXPECT_NEAR(turned, 360, 0.01f);
  Release();
}

TEST_F(MailNeedleTest, ItSnapsToEightStepsHalvesToEven) {
  struct Case {
    float ang;
    float rest;
  };
  // 22.5 is 0.5 of a step and goes to 0, 67.5 is 1.5 and goes to step 2, 100 is 2.2 and also goes
  // to step 2, and -30 is -0.67 and goes to step -1.
  for (Case c : {Case{22.5f, 0}, Case{67.5f, 90}, Case{100, 90}, Case{-30, -45}}) {
    SCOPED_TRACE(c.ang);
    needle->ang = c.ang;
    TapInOneFrame(kCenter);
    StepFrames(4);
    EXPECT_FLOAT_EQ(needle->ang, c.rest);
  }
}

TEST_F(MailNeedleTest, ATapAndADragEachPostOneStartAndOneStopAroundTheSpeed) {
  struct Case {
    std::string what;
    int heldFrames;
    std::vector<std::string> sounds;
  };
  const std::string start = "pb_metal_hands_start@Needle", speed = "rtpc drag_speed",
                    stop = "pb_metal_hands_stop@Needle";
  const std::vector<Case> cases{
      {"pressed and released in one frame", -1, {start, stop}},
      {"a tap", 0, {start, speed, stop}},
      {"a drag", 2, {start, speed, speed, speed, stop}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, the sounds of earlier cases would still be in the list compared below.
    engine::Aurix::ClearCalls();
    if (c.heldFrames < 0) {
      TapInOneFrame(kCenter);
    } else {
      Press(Around({0, 0, 0}, 0));
      Circle({0, 0, 0}, 0, 20, c.heldFrames);
      Release();
    }
    EXPECT_EQ(SoundsOf("Needle"), c.sounds);
    StepFrames(4);
  }
}

TEST_F(MailNeedleTest, ItsSpeedIsTheSmoothedTurnATenthOfTenDegreesAFrame) {
  struct Case {
    float degreesPerFrame;
    float low, high;
  };
  // Once smoothed over sixty frames, 0.2 degrees a frame gives 0.02, 5 gives 0.5 and 30 gives 3,
  // so the value is not capped at 1.
  for (Case c : {Case{0.2f, 0.015f, 0.025f}, Case{5, 0.45f, 0.55f}, Case{30, 2.9f, 3.1f}}) {
    SCOPED_TRACE(c.degreesPerFrame);
    Press(Around({0, 0, 0}, 0));
    Circle({0, 0, 0}, 0, c.degreesPerFrame, 60);
    EXPECT_GT(LastRtpc("drag_speed", "Needle"), c.low);
    EXPECT_LT(LastRtpc("drag_speed", "Needle"), c.high);
    Release();
    StepFrames(4);
  }
}

TEST_F(MailNeedleTest, ABlockedPressGrabsNothing) {
  CutScene::IsPlaying = true;
  Press(kCenter);
  EXPECT_FALSE(needle->isActive);
  Release();
  EXPECT_TRUE(SoundsOf("Needle").empty());
}

}  // namespace
}  // namespace game::testing
