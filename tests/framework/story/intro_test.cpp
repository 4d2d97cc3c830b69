/*
 * Checks the intro room from its opening camera pan to the dive through the clock that brings up
 * the hub. Showing the room starts the pan and holds input, which a tap or the passing of time
 * gives back. Reporting the clock as solved starts the exit, where sound, hand, room change and
 * camera follow one another at set delays. The exit test therefore steps through them in order,
 * and its step lengths add up from the moment of the report.
 */
#include "framework/story/intro.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/clock/clock.h"
#include "framework/clock/clock_hand_drag.h"
#include "framework/story/intro_cam.h"
#include "framework/story/intro_scene_switch.h"
#include "interface/main_menu.h"
#include "tests/framework/story/story_rig.h"

namespace game::testing {
namespace {

using namespace engine;

// The intro room of the story rig, shown straight away by the test.
class IntroTest : public StoryRigTest {
 protected:
  // Load replaces the scene, so pointers from an earlier call are stale and are fetched again
  // here. It also empties the sound log before the room is shown, so Posts counts what showing the
  // room starts.
  void ShowIntro() {
    Load();
    road.intro->gameObject()->SetActive(true);
    intro = static_cast<Intro*>(road.intro);
    sceneSwitch = intro->GetComponent<IntroSceneSwitch>();
    clock = intro->clock.get();
    cam = intro->cam.get();
  }

  Intro* intro = nullptr;
  IntroSceneSwitch* sceneSwitch = nullptr;
  Clock* clock = nullptr;
  IntroCam* cam = nullptr;
};

TEST_F(IntroTest, TheRoomIsFurnishedForTheSister) {
  for (bool brenna : {true, false}) {
    SCOPED_TRACE(brenna);
    SisterSet::SetBrenna(brenna);
    ShowIntro();
    EXPECT_EQ(intro->faceBrenna->activeSelf(), brenna);
    EXPECT_EQ(intro->faceIsolde->activeSelf(), !brenna);
    EXPECT_FALSE(intro->lidText->activeSelf());
    EXPECT_EQ(intro->lid->GetComponent<MeshRenderer>()->sharedMaterial(),
              brenna ? intro->brenna : intro->isolde);
    EXPECT_EQ(Posts(brenna ? "amb_intro" : "ms_intro"), 1);
  }
}

TEST_F(IntroTest, TheTimeIsRightToTheMinuteOnATwelveHourDial) {
  ShowIntro();
  struct Case {
    Clock::Time trigger;
    float minuteAngle;
    bool right;
  };
  // The minute hand turns 360 degrees an hour, or 6 a minute: 1080 is 3:00, 1086 is 3:01 and 720
  // is 2:00. A trigger of 12:00 has to match angle 0, since the dial wraps at twelve.
  for (Case c : {Case{{12, 0}, 0, true}, Case{{3, 0}, 3 * 360, true},
                 Case{{3, 0}, 3 * 360 - 2.9f, true},  // 29 s early rounds to the minute
                 Case{{3, 0}, 3 * 360 + 6, false}, Case{{3, 0}, 2 * 360, false}}) {
    sceneSwitch->triggertime = c.trigger;
    clock->minuteAngle = c.minuteAngle;
    EXPECT_EQ(sceneSwitch->ItsTheRightTime(), c.right) << c.minuteAngle;
  }
}

TEST_F(IntroTest, TheExitStrikesSpinsAndDivesOnlyOnce) {
  ShowIntro();
  StepSeconds(0.5f);
  clock->minuteAngle = 3 * 360;
  sceneSwitch->ClockIsSolved();
  sceneSwitch->ClockIsSolved();
  EXPECT_TRUE(sceneSwitch->triggered);
  EXPECT_EQ(Posts("intro_clock_strike"), 1) << "a second report starts no second exit";
  EXPECT_EQ(Posts("intro_start_falling_into_clock"), 1);
  EXPECT_FALSE(intro->drag->enabled()) << "the hand can no longer be moved";
  EXPECT_TRUE(intro->animateClock);

  // The tremble: ahead of its place, never more than 5.5 degrees.
  float most = 0;
  // Thirty frames make one second, which with the 0.4, 0.25 and 0.75 s stepped below gives the 2.4
  // s noted there. The largest lead is kept because a hand standing still would pass the check
  // inside the loop.
  for (int i = 0; i < 30; ++i) {
    StepFrames(1);
    most = std::max(most, clock->minuteAngle - 3 * 360);
    EXPECT_GE(clock->minuteAngle, 3 * 360 - 1e-3f);
  }
  EXPECT_GT(most, 3.0f);
  EXPECT_LE(most, 5.5f);
  EXPECT_FALSE(RoomManager::IsChanging) << "the change waits 1.2 s";
  StepSeconds(0.4f);
  EXPECT_TRUE(RoomManager::IsChanging);
  const float spun = clock->minuteAngle;
  StepSeconds(0.25f);
  // At 550 degrees a second, a quarter second turns the hand by -137.5. The step has to stay this
  // short because DeltaAngle wraps at 180: half a second, -275, would read as 85. One frame's turn
  // is allowed as error.
  EXPECT_NEAR(Mathf::DeltaAngle(spun, clock->minuteAngle), -550 * 0.25f, 550 * kFrame)
      << "running backwards";
  StepSeconds(0.75f);  // 2.4 s
  EXPECT_EQ(Posts("world_zoom_movement"), 0);
  StepSeconds(0.2f);
  EXPECT_EQ(Posts("world_zoom_movement"), 1) << "2.5 s after the exit";

  ASSERT_TRUE(StepUntil([&] { return camera->transform()->localPosition() == cam->clockPos; }, 2));
  EXPECT_FALSE(hub->gameObject()->activeSelf()) << "inside the clock before the hub shows";
  EXPECT_EQ(Posts("intro_fall_into_clock"), 0);
  ASSERT_TRUE(StepUntil([&] { return hub->gameObject()->activeSelf(); }, 1));
  EXPECT_FALSE(intro->animateClock);
  EXPECT_EQ(Posts("intro_fall_into_clock"), 1);
  EXPECT_EQ(Posts("intro_clock_strike"), 1);
}

TEST_F(IntroTest, TheOpeningPanHoldsInputUntilLateOrUntilATap) {
  ShowIntro();
  EXPECT_TRUE(CutScene::IsPlaying);
  EXPECT_EQ(camera->transform()->localPosition(), cam->topPos);
  StepSeconds(13.9f);
  EXPECT_TRUE(CutScene::IsPlaying);
  StepSeconds(0.2f);
  EXPECT_FALSE(CutScene::IsPlaying) << "after 14 s";
  StepSeconds(2);
  EXPECT_EQ(camera->transform()->localPosition(), cam->bottomPos);

  // Again, ended by a press.
  intro->gameObject()->SetActive(false);
  intro->gameObject()->SetActive(true);
  StepSeconds(1);
  EXPECT_TRUE(CutScene::IsPlaying);
  Tap({100, 100});
  EXPECT_FALSE(CutScene::IsPlaying);
  EXPECT_EQ(camera->transform()->localPosition(), cam->bottomPos);
  EXPECT_EQ(cam->particleMat->GetTextureOffset("_Area"), Vector2(cam->offsetShift.y, 0));
  EXPECT_FLOAT_EQ(cam->particleMat->GetFloat("_yVis"), 0.45f);
}

TEST_F(IntroTest, AnInteractionStartPastThePanStillGivesInputBack) {
  ShowIntro();
  cam->interactionStart = 20;
  intro->gameObject()->SetActive(false);
  // Shown again so that the pan runs from its start with the later time. At 16.1 s the pan is over
  // but the 20 s are not, so the end of the pan itself has to release input.
  intro->gameObject()->SetActive(true);
  StepSeconds(16.1f);
  EXPECT_FALSE(CutScene::IsPlaying);
}

TEST_F(IntroTest, APanCutOffByItsCameraGoingAwayGivesInputBack) {
  ShowIntro();
  StepSeconds(1);
  ASSERT_TRUE(CutScene::IsPlaying);
  cam->gameObject()->SetActive(false);
  StepFrames(1);
  EXPECT_FALSE(CutScene::IsPlaying);
}

TEST_F(IntroTest, TheDiveReachesTheClockAsTheDurationEnds) {
  ShowIntro();
  // The tap ends the opening pan, so it no longer moves the camera during the dive.
  Tap({100, 100});
  cam->DiveIntoClock(2);
  StepSeconds(1);
  const Vector3 half = camera->transform()->localPosition();
  EXPECT_NE(half, cam->clockPos);
  EXPECT_GT(half.z, cam->bottomPos.z);
  StepSeconds(1 + kFrame);
  EXPECT_EQ(camera->transform()->localPosition(), cam->clockPos);
}

}  // namespace
}  // namespace game::testing
