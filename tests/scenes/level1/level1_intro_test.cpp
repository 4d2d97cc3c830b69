/*
 * Plays the start of the game on a story rig, from the pre-intro through the clock to the hub, and
 * checks which room is active, where the camera rests and what is posted or saved. The fixture
 * arms a started game and fixes the device's date, and each test changes the static state it cares
 * about before calling Load. The first room is chosen only in a frame after that, so tests step
 * before they look at rooms. Waits are bounded, so a stage that does not come fails instead of
 * hanging.
 */
#include "scenes/level1/level1_intro.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/transform.h"
#include "engine/platform/device_clock.h"
#include "engine/text/typeset.h"
#include "framework/clock/clock.h"
#include "framework/clock/rotate_lid.h"
#include "framework/fade/fade.h"
#include "framework/save/save_system.h"
#include "framework/story/intro.h"
#include "framework/story/time_travelling.h"
#include "interface/main_menu.h"
#include "tests/framework/story/story_rig.h"

namespace game::testing {
namespace {

using namespace engine;
using N = Room::Name;

class Level1IntroTest : public StoryRigTest {
 protected:
  void SetUp() override {
    StoryRigTest::SetUp();
    // This flag makes the level choose a first room; with it off, the rooms stay inactive, as a
    // test below shows.
    MainMenu::Load = true;
    // The arrival counts down from the device's year, so a fixed date makes the expected "2026"
    // hold whenever the test is run.
    DeviceClock::Set(*DeviceDateTime::Make(2026, 12, 27, 20, 0));
  }
  // The year stands on four separate texts, A to D from left to right, and is joined here: "1",
  // "9", "2" and "7" read as "1927".
  std::string Year() const {
    std::string s;
    for (const char* d : {"A", "B", "C", "D"}) {
      s += years->transform()->Find(d)->gameObject()->GetComponent<Typeset>()->text();
    }
    return s;
  }
};

// The whole new-game road, driven through the pointer as a player would.
TEST_F(Level1IntroTest, ANewGameGoesFromThePreIntroThroughTheClockIntoNineteenTwentySeven) {
  Load();
  StepFrames(1);  // the first room is picked once the level starts
  ASSERT_TRUE(road.preIntro->gameObject()->activeSelf()) << "no saved game: the pre-intro";
  EXPECT_FALSE(hub->gameObject()->activeSelf());
  EXPECT_TRUE(StepUntil([&] { return ChapterID() == "Before_Intro"; }, 2.5f));
  // The story waits for its text to be closed, so the next stage is reached only after this.
  ASSERT_TRUE(CloseChapterText());
  ASSERT_TRUE(StepUntil([&] { return road.intro->gameObject()->activeSelf(); }, 3));
  EXPECT_TRUE(CutScene::IsPlaying) << "the opening pan holds input";

  // Past the fade in, a tap ends the pan.
  StepSeconds(2.5f);
  Tap({100, 100});
  EXPECT_FALSE(CutScene::IsPlaying);
  EXPECT_EQ(camera->transform()->localPosition(), Vector3(0, 0, -10)) << "at rest";

  // Open the lid, leftwards.
  InputDriver::Press(OnScreen("Intro/Body/Lid"));
  // A frame between press and drag lets the lid take hold before the pointer moves away.
  StepFrames(1);
  DragTo({OnScreen("Intro/Body/Lid").x - 1000, 540});
  InputDriver::Release();
  StepSeconds(1);
  auto* lid = GameObject::Find("Intro/Body/Lid")->GetComponent<RotateLid>();
  EXPECT_GT(lid->angle, 250.0f);

  // The minute hand from a quarter past round to the full hour: 3:00.
  Clock* clock = GameObject::Find("Intro/Body/Dial")->GetComponent<Clock>();
  ASSERT_TRUE(clock->GetTime().SameAs({2, 15}));
  const Vector3 centre = clock->transform()->position();
  InputDriver::Press(OnScreen("Intro/Body/Dial/MinuteHand"));
  StepFrames(1);
  // A quarter past is 90 degrees and the full hour 360. Three degrees are half a minute, so the
  // hand is led round in small steps, one per frame, and never jumps across the dial. The sweep
  // ends just beyond twelve, and the clock must then read 3:00.
  for (int deg = 90; deg <= 363; deg += 3) {
    const float r = static_cast<float>(deg) * 3.14159265f / 180.0f;
    // The angle runs clockwise from twelve, so sine gives x and cosine gives y: at 90 degrees the
    // pointer is two units to the right of the centre.
    InputDriver::Move(OnScreen(centre + Vector3(std::sin(r), std::cos(r), 0) * 2.0f));
    StepFrames(1);
  }
  InputDriver::Release();
  StepFrames(2);
  EXPECT_TRUE(clock->GetTime().SameAs({3, 0})) << clock->GetTime().ToString();

  // Wind it: the clock strikes and the camera dives into it.
  Tap(OnScreen("Intro/Body/WindUp"));
  EXPECT_EQ(Posts("intro_clock_strike"), 1);
  ASSERT_TRUE(StepUntil([&] { return hub->gameObject()->activeSelf(); }, 4.5f));
  EXPECT_FALSE(road.intro->gameObject()->activeSelf());
  EXPECT_EQ(Posts("intro_fall_into_clock"), 1);
  EXPECT_EQ(Posts("amb_to_forest"), 1) << "the forest starts as the intro fades out";

  // The arrival: high above the hub behind its text, then the count and the descent.
  EXPECT_TRUE(CutScene::IsPlaying);
  EXPECT_EQ(camera->transform()->localPosition(), Vector3(0, 60, -65));
  EXPECT_TRUE(StepUntil([&] { return ChapterID() == "Before_World_B"; }, 2.5f));
  ASSERT_TRUE(CloseChapterText());
  EXPECT_TRUE(StepUntil([&] { return Year() == "2026"; }, 1.0f));
  // This flag marks the end of the arrival. The year, the resting camera and the released input
  // are checked only once it is set.
  ASSERT_TRUE(StepUntil([&] { return Hub01::HasBeenEntered; }, 15));
  EXPECT_EQ(Year(), "1927");
  EXPECT_EQ(camera->transform()->localPosition(), Vector3(0, 0, -10));
  EXPECT_FALSE(CutScene::IsPlaying);
  const bool* saved = SaveSystem::saveBools().Find("01.Entered");
  // Null means the entry was never stored, so this comes before the value is read.
  ASSERT_NE(saved, nullptr);
  EXPECT_TRUE(*saved);
  EXPECT_EQ(RoomManager::ActiveRoom(), N::_01_Hub);
  // The rig has no level canvas, so the UI check's complaint is the only one.
  std::vector<std::string> warnings = LogLines(LogType::Warning);
  // Only lines that start with this prefix are removed, so any other warning still fails the test.
  std::erase_if(warnings, [](const std::string& w) { return w.starts_with("UIManager:"); });
  EXPECT_EQ(warnings, std::vector<std::string>{});
  EXPECT_EQ(LogLines(LogType::Error), std::vector<std::string>{});
}

TEST_F(Level1IntroTest, ASavedGameStartsInTheHubWithTheForest) {
  SaveSystem::LoadedFromFile = true;
  // Together with the flag above this stands for a resumed game, and both must be set before the
  // level loads.
  Hub01::HasBeenEntered = true;
  Load();
  StepFrames(1);
  EXPECT_TRUE(hub->gameObject()->activeSelf());
  EXPECT_FALSE(road.preIntro->gameObject()->activeSelf());
  EXPECT_FALSE(road.intro->gameObject()->activeSelf());
  EXPECT_EQ(Posts("amb_to_forest"), 1);
  EXPECT_EQ(RoomManager::ActiveRoom(), N::_01_Hub);
}

TEST_F(Level1IntroTest, StartedWithoutTheTitleTheRoomsStayAsBuilt) {
  MainMenu::Load = false;
  Load();
  StepFrames(2);
  // The cast gives the list's elements one common type, which a braced list in a range-for needs.
  for (Room* room : {static_cast<Room*>(hub), road.preIntro, road.intro}) {
    EXPECT_FALSE(room->gameObject()->activeSelf()) << room->gameObject()->name();
  }
}

TEST_F(Level1IntroTest, TheSecondSisterReadsHerOwnPreIntro) {
  SisterSet::SetBrenna(false);
  Load();
  // The two waits enclose the moment: nothing by 1.9 seconds, then the text within another half
  // second. A text that comes at once fails just as a late one does.
  EXPECT_FALSE(StepUntil([&] { return ChapterID() != ""; }, 1.9f)) << "after 2 s";
  EXPECT_TRUE(StepUntil([&] { return ChapterID() == "Before_Intro2"; }, 0.5f));
}

}  // namespace
}  // namespace game::testing
