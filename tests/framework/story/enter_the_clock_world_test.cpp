/*
 * Checks the arrival on the hub: input is held, the camera is raised and tilted, a chapter text
 * shows, and after a count the camera comes down to rest at (0, 0, -10). The tests load the rig
 * with the hub hidden and then activate it, because activation starts the arrival; whatever the
 * arrival reads has to be set before that. Two static flags carry the outcome: CutScene::IsPlaying
 * while input is held, and Hub01::HasBeenEntered once the descent has landed.
 */
#include "framework/story/enter_the_clock_world.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/platform/application.h"
#include "engine/platform/device_clock.h"
#include "framework/save/save_system.h"
#include "framework/story/time_travelling.h"
#include "interface/main_menu.h"
#include "tests/framework/story/story_rig.h"

namespace game::testing {
namespace {

using namespace engine;

// The hub of the story rig, entered straight away by the test.
class EnterTheClockWorldTest : public StoryRigTest {
 protected:
  void SetUp() override {
    StoryRigTest::SetUp();
    // Started without the title, the level leaves its rooms to the test.
    MainMenu::Load = false;
    DeviceClock::Set(*DeviceDateTime::Make(2026, 12, 27, 20, 0));
  }
  EnterTheClockWorld* Arrival() const { return hub->GetComponent<EnterTheClockWorld>(); }
  Vector3 CamPos() const { return camera->transform()->localPosition(); }
};

TEST_F(EnterTheClockWorldTest, TheTextIsTheSistersAndInputComesBackBeforeTheCameraLands) {
  for (bool brenna : {true, false}) {
    SCOPED_TRACE(brenna);
    SisterSet::SetBrenna(brenna);
    // The flag is static and the first pass ends with it true, so it is cleared before the second.
    // Load builds the scene anew and empties the sound log, so Posts counts from zero for each
    // sister.
    Hub01::HasBeenEntered = false;
    Load();
    hub->gameObject()->SetActive(true);
    EXPECT_TRUE(CutScene::IsPlaying);
    EXPECT_EQ(CamPos(), Vector3(0, 60, -65));
    // Euler angles may read 315 instead of -45; DeltaAngle(0, 315) gives -45, so either form
    // passes.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, camera->transform()->localEulerAngles().x), -45);
    EXPECT_TRUE(StepUntil(
        [&] { return ChapterID() == (brenna ? "Before_World_B" : "Before_World_I"); }, 2.5f));
    ASSERT_TRUE(CloseChapterText());
    ASSERT_TRUE(StepUntil([&] { return Posts("world_zoom_movement") == 1; }, 7));
    EXPECT_TRUE(Arrival()->countedDown);
    EXPECT_TRUE(CutScene::IsPlaying);
    // Input returns with the descent more than three quarters done, while the hub counts as
    // entered only on landing.
    ASSERT_TRUE(StepUntil([&] { return !CutScene::IsPlaying; }, 6));
    EXPECT_GT(Arrival()->lerp, 0.75f);
    EXPECT_NE(CamPos(), Vector3(0, 0, -10)) << "still moving";
    EXPECT_FALSE(Hub01::HasBeenEntered);
    ASSERT_TRUE(StepUntil([&] { return Hub01::HasBeenEntered; }, 2));
    EXPECT_EQ(CamPos(), Vector3(0, 0, -10));
    EXPECT_FLOAT_EQ(camera->transform()->localEulerAngles().x, 0);
  }
}

TEST_F(EnterTheClockWorldTest, ADescentCutOffByTheHubGoingAwayGivesInputBack) {
  Hub01::HasBeenEntered = false;
  Load();
  hub->gameObject()->SetActive(true);
  ASSERT_TRUE(CutScene::IsPlaying);
  StepSeconds(1);
  hub->gameObject()->SetActive(false);
  StepFrames(1);
  EXPECT_FALSE(CutScene::IsPlaying);
  EXPECT_FALSE(Hub01::HasBeenEntered) << "the arrival did not end";
}

TEST_F(EnterTheClockWorldTest, ASecondEntryDoesNothingEvenWhenTheFirstPlayedNothing) {
  Load();
  EnterTheClockWorld* arrival = Arrival();
  arrival->showAnimation = false;
  hub->gameObject()->SetActive(true);
  EXPECT_TRUE(arrival->entered);
  EXPECT_FALSE(CutScene::IsPlaying);
  EXPECT_EQ(CamPos(), Vector3(0, 0, -10));
  arrival->showAnimation = true;
  // With the animation allowed again, it is the mark left by the first entry, not showAnimation,
  // that has to stop this call.
  arrival->EnterTheWorld();
  StepSeconds(3);
  EXPECT_FALSE(CutScene::IsPlaying);
  EXPECT_EQ(CamPos(), Vector3(0, 0, -10));
  EXPECT_EQ(ChapterID(), "");
  EXPECT_FALSE(Hub01::HasBeenEntered) << "not marked without the descent";
}

TEST_F(EnterTheClockWorldTest, WithoutAChapterTextTheCountStartsAtOnce) {
  Load();
  chapter.root->SetActive(false);
  hub->gameObject()->SetActive(true);
  EXPECT_TRUE(LogContains("no chapter text in the scene; counting at once"));
  ASSERT_TRUE(StepUntil([&] { return Hub01::HasBeenEntered; }, 15));
  EXPECT_FALSE(CutScene::IsPlaying);
}

TEST_F(EnterTheClockWorldTest, InTheEditorShiftAndAClickSkipTheDescent) {
  Application::SetIsEditor(true);
  Load();
  hub->gameObject()->SetActive(true);
  StepSeconds(0.5f);
  InputDriver::KeyDown(KeyCode::LeftShift);
  Tap({100, 100});
  EXPECT_TRUE(Arrival()->interruptedIt);
  EXPECT_FALSE(CutScene::IsPlaying);
  EXPECT_EQ(CamPos(), Vector3(0, 0, -10));
}

}  // namespace
}  // namespace game::testing
