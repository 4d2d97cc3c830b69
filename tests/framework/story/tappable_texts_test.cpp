/*
 * Checks the texts a player can tap between levels, and the pieces that carry the story on to the
 * next scene. SetUp builds a small scene with a train, a "Continue" text, the minutes played and
 * an "Exit" text, then loads it as the rig. Taps go through screen positions, so colliders and the
 * camera take part as in play. The results are read from the sounds posted per emitter, from
 * SceneLoading::sceneToLoad, and from the scene that becomes active after a few frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/text/typeset.h"
#include "framework/input/tap_circles.h"
#include "framework/rooms/room_manager.h"
#include "framework/save/time_counter.h"
#include "framework/sound/sound_triggers.h"
#include "framework/sound/theme_and_ambience.h"
#include "framework/story/between_levels.h"
#include "framework/story/continue_to_next_level.h"
#include "framework/story/end_text.h"
#include "framework/story/exit_to_intro.h"
#include "framework/story/from_text_to_exit.h"
#include "framework/story/time_you_lost.h"
#include "interface/back_button.h"
#include "scenes/pieces/end_text_room.h"
#include "scenes/support/rigs.h"
#include "tests/framework/story/story_fixture.h"
#include "tests/support/pointer_helpers.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

// The texts of a screen between levels, tapped through the main camera: "Continue"
// (its collider off as the scene leaves it) and "Exit" beside the minutes played, over a
// room manager holding the room between levels.
class TappableTextTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    // `build` must be set before LoadRig, since the rig scene's builder calls it while loading.
    // Pieces that others refer to are made first: the train and the hidden Cont before the
    // Continue component, the minutes before Exit.
    build = [this](SceneBuilder& b) {
      BuildInputService(b);
      BuildMainCamera(b, {0, 0, -10});
      b.Object("ThemeAndAmbience").Add<ThemeAndAmbience>();
      RoomShell shell = BuildRoomShell(b);
      BuildEndTextRoom(b, shell, 2);
      train = b.Object("Train").Add<TrainTravelling>();

      SceneNode cont = b.Object("Continue").At({-4, 0, 0});
      cont.Add<engine::Typeset>();
      cont.Add<engine::BoxCollider>([](engine::BoxCollider& c) {
        c.size = {2, 1, 1};
        c.SetEnabled(false);
      });
      SceneNode shown = b.Object("Cont").Inactive();
      next = cont.Add<ContinueToNextLevel>([&](ContinueToNextLevel& t) {
        t.colObj = cont;
        t.fontSizeEnter = 12;
        t.fontSizeExit = 10;
        t.levelName = "Level2";
        t.Cont = shown;
        t.tTrav = train;
      });

      SceneNode minutes = b.Object("Minutes").At({0, 3, 0});
      auto* minutesText = minutes.Add<engine::Typeset>();
      lost = minutes.Add<TimeYouLost>([&](TimeYouLost& t) { t.typeset = minutesText; });
      SceneNode exitNode = b.Object("Exit").At({4, 0, 0});
      exitText = exitNode.Add<engine::Typeset>();
      exitNode.Add<engine::BoxCollider>([](engine::BoxCollider& c) { c.size = {2, 1, 1}; });
      exit = exitNode.Add<FromTextToExit>([&](FromTextToExit& t) {
        t.colObj = exitNode;
        t.fontSizeEnter = 12;
        t.fontSizeExit = 10;
        t.timeNumber = lost;
      });
    };
    LoadRig();
    StepFrames(1);
  }

  TrainTravelling* train = nullptr;
  ContinueToNextLevel* next = nullptr;
  TimeYouLost* lost = nullptr;
  engine::Typeset* exitText = nullptr;
  FromTextToExit* exit = nullptr;
};

TEST_F(TappableTextTest, ContinueIsOfferedAfterFiveSecondsAndTakesTheTrainOn) {
  EXPECT_EQ(next->m_Text->fontSize(), 10);
  StepSeconds(4.5f);
  test::TapOn("Continue");
  StepFrames(3);
  EXPECT_TRUE(Events("Continue").empty()) << "its collider is still off";
  EXPECT_FALSE(engine::GameObject::Find("Cont"));

  // The frame in SetUp, the 4.5 s, the frames after the tap and this half second together pass the
  // five seconds.
  StepSeconds(0.5f);
  EXPECT_TRUE(next->Cont->activeSelf());
  EXPECT_TRUE(next->col->enabled());
  // A drag of 30 pixels cancels.
  test::DragFrom("Continue", test::ScreenPointOf("Continue") + Vector2(30, 0), 3);
  StepFrames(6);
  EXPECT_TRUE(Events("Continue").empty());
  EXPECT_FALSE(next->isActive);

  test::TapOn("Continue");
  StepFrames(2);
  EXPECT_EQ(Events("Continue"), std::vector<std::string>{"event_chimes@Continue"});
  EXPECT_EQ(Events("Train"),
            (std::vector<std::string>{"train_interior_start@Train", "train_interior_stop@Train"}));
  EXPECT_EQ(SceneLoading::sceneToLoad, "Level2");
  EXPECT_TRUE(ReachesScene("Level2"));
}

TEST_F(TappableTextTest, TheExitClearsTheMinutesAndLoadsTheEndingThroughTheLoadingScene) {
  // Kept across the load, so what the tap did to them can be read afterwards.
  engine::DontDestroyOnLoad(exit->gameObject());
  engine::DontDestroyOnLoad(lost->gameObject());
  // This is 7559 seconds, or 125 minutes and 59 seconds. The text shows 125, so the part minute is
  // dropped and not rounded up to 126.
  TimeCounter::SecondsPlayed = 125 * 60 + 59;
  lost->ShowMinutes();
  EXPECT_EQ(lost->typeset->text(), "125");

  test::TapOn("Exit");
  StepFrames(2);
  EXPECT_EQ(lost->typeset->text(), "");
  EXPECT_FALSE(exitText->enabled());
  EXPECT_EQ(Events("Exit"), std::vector<std::string>{"world_zoom_movement@Exit"});
  EXPECT_EQ(Events("ThemeAndAmbience"),
            std::vector<std::string>{"intro_fall_into_clock@ThemeAndAmbience"});
  EXPECT_FALSE(LogContains("Can't transition"));
  EXPECT_EQ(SceneLoading::sceneToLoad, "TheEnd");
  EXPECT_TRUE(ReachesScene("TheEnd")) << "the player is not left on the text";
}

// Asks the room manager directly for the change from the text to the intro exit: it logs a
// refusal, starts no change and leaves the scene standing. The exit test checks that this message
// is absent from its own log, so tapping "Exit" has to reach the ending by loading a scene and not
// by a change of room.
TEST_F(TappableTextTest, TheRoomManagerStillRefusesTheIntroExit) {
  RoomManager::ChangeRoom(Room::Name::EndText, Room::Name::ExitToIntro);
  EXPECT_TRUE(LogContains("Can't transition from 'EndText' to 'ExitToIntro'"));
  EXPECT_FALSE(RoomManager::IsChanging);
  StepFrames(3);
  EXPECT_EQ(ActiveScene(), "Rig");
}

TEST_F(TappableTextTest, AHoveredTextGrowsAndAPressElsewhereReleasedOnItDoesNothing) {
  engine::InputDriver::Move(test::ScreenPointOf("Exit"));
  StepFrames(2);
  EXPECT_EQ(exitText->fontSize(), 12);
  engine::InputDriver::Move(Vector2(10, 10));
  StepFrames(2);
  EXPECT_EQ(exitText->fontSize(), 10);

  // The press begins on the minutes and ends over "Exit". A release on the text is not enough for
  // a tap; the press has to start there too.
  test::DragBetween("Minutes", "Exit", 2);
  StepFrames(4);
  EXPECT_TRUE(Events("Exit").empty());
  EXPECT_TRUE(SceneLoading::sceneToLoad.empty());
}

TEST_F(TappableTextTest, BetweenLevelsWaitsThenStopsTheTrainAndLoads) {
  engine::GameObject* go = Make("Between");
  // Kept inactive while its fields are filled in, so the component starts with them set and the
  // wait runs from SetActive(true). Of the two seconds, 1.9 s falls just short and 2.1 s just
  // past.
  go->SetActive(false);
  auto* between = go->AddComponent<BetweenLevels>();
  between->levelName = "Level3";
  between->tTrav = train;
  between->waitTime = 2;
  engine::Aurix::ClearCalls();
  go->SetActive(true);
  StepSeconds(1.9f);
  EXPECT_TRUE(Events("Train").empty());
  StepSeconds(0.2f);
  EXPECT_EQ(Events("Train"), std::vector<std::string>{"train_interior_stop@Train"});
  EXPECT_TRUE(ReachesScene("Level3"));
}

TEST_F(TappableTextTest, TheExitToTheIntroHidesTheBackButtonAndDarkensTheEffects) {
  // Both statics are first given values other than the expected ones, so the checks cannot pass on
  // what an earlier test left behind.
  TapCircles::LightAngle = 55;
  BackButton::DontShowButton = false;
  train->gameObject()->AddComponent<ExitToIntro>();
  StepFrames(1);
  EXPECT_EQ(TapCircles::LightAngle, 0);
  EXPECT_TRUE(BackButton::DontShowButton);
}

}  // namespace
}  // namespace game::testing
