/*
 * Runs the game's last screens from the closing chapter texts through the final screen and the
 * credits to the restart. Much of it is about timing, so the tests step to moments just before and
 * just after a change and check both sides. The choice of sister, the seconds played and the
 * solved flag are static state, set before the behaviour that reads them. Scene changes are told
 * apart by the loading scene's target: it is filled when the way leads through that scene and
 * stays empty when the load is direct.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/text/typeset.h"
#include "framework/clock/rotate_lid.h"
#include "framework/save/time_counter.h"
#include "framework/sound/theme_and_ambience.h"
#include "framework/story/end_sequence.h"
#include "framework/story/end_sequence2.h"
#include "framework/story/exit_and_credit.h"
#include "framework/story/restart_when_done.h"
#include "framework/story/time_you_lost.h"
#include "puzzles/grid_manager.h"
#include "scenes/level3/level3_end_screen.h"
#include "tests/framework/fade/effect_rig.h"
#include "tests/framework/story/story_fixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Typeset;
using engine::Vector2;
using engine::Vector3;

class EndTextsTest : public StoryTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EndTextsTest, TheCommonTextThenTheSistersThenTheEndingsScene) {
  const bool brenna = GetParam();
  SisterSet::SetBrenna(brenna);
  GameObject* screen = nullptr;
  build = [&](SceneBuilder& b) {
    b.Object("ThemeAndAmbience").Add<ThemeAndAmbience>();
    BuildChapter();
    screen = BuildLevel3EndScreen(b, chapter.cam);
  };
  LoadRig();
  ASSERT_FALSE(screen->activeSelf());
  EXPECT_EQ(screen->transform()->position().z, 0) << "ten units in front of the camera";
  StepSeconds(1);
  EXPECT_EQ(ChapterID(), "");

  // Activating the screen opens the first text at once, without a frame in between. Each closing
  // then leads on: from the common text to the sister's, and from hers to the sounds and the scene
  // change.
  screen->SetActive(true);
  EXPECT_EQ(ChapterID(), "End_Text1");
  CloseChapter();
  EXPECT_EQ(ChapterID(), brenna ? "End_Text_Brenna1" : "End_Text_Isolde1");
  EXPECT_TRUE(Events("EndScreen").empty());
  CloseChapter();
  EXPECT_EQ(Events("EndScreen"), std::vector<std::string>{"world_zoom_movement@EndScreen"});
  EXPECT_EQ(Events("ThemeAndAmbience"),
            std::vector<std::string>{"intro_fall_into_clock@ThemeAndAmbience"});
  EXPECT_EQ(SceneLoading::sceneToLoad, "TheEnd");
  EXPECT_TRUE(ReachesScene("TheEnd"));
}

INSTANTIATE_TEST_SUITE_P(Sisters, EndTextsTest, ::testing::Bool());

// The final screen as the ending scene holds it: a first text, two faded texts (and an
// empty entry), the minutes and the link buttons.
class FinalScreenTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    // 190 seconds is 3 whole minutes and 10 seconds, so the text must read "3" and drop the rest.
    // It is set before the scene loads, ahead of the component that shows it.
    TimeCounter::SecondsPlayed = 3 * 60 + 10;
    build = [this](SceneBuilder& b) {
      SceneNode screen = b.Object("FinalScreen");
      sequence = screen.Add<EndSequence2>();
      SceneNode firstNode = screen.Child("First").Inactive();
      first = firstNode;
      faded = firstNode.Add<Typeset>();
      SceneNode minutes = screen.Child("Minutes");
      minutesText = minutes.Add<Typeset>();
      auto* lost = minutes.Add<TimeYouLost>([&](TimeYouLost& t) { t.typeset = minutesText; });
      links = screen.Child("Links").Inactive();
      sequence->firstText = first;
      // The empty entry in the middle must be skipped, and the text after it must still fade.
      sequence->typeset = {faded, nullptr, minutesText};
      sequence->lostTime = lost;
      sequence->buttons = links;
    };
    LoadRig();
  }
  float Alpha() const { return faded->color().a; }

  EndSequence2* sequence = nullptr;
  GameObject* first = nullptr;
  GameObject* links = nullptr;
  Typeset* faded = nullptr;
  Typeset* minutesText = nullptr;
};

// The steps add up to 0.5 + 0.6 + 6.8 = 7.9 s, just short of the links at 8 s, and 0.2 s more
// passes it. By 9.2 s the texts have faded out again while the links were shown.
TEST_F(FinalScreenTest, MinutesAtOnceTextsFadeInAndTheLinksComeAfterEightSeconds) {
  StepFrames(1);  // the screen starts
  EXPECT_TRUE(first->activeSelf());
  EXPECT_EQ(minutesText->text(), "3");
  EXPECT_NEAR(Alpha(), 0.0f, 0.01f);
  StepSeconds(0.5f);
  EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
  StepSeconds(0.6f);
  EXPECT_EQ(Alpha(), 1.0f);
  EXPECT_EQ(minutesText->color().a, 1.0f);

  StepSeconds(6.8f);  // 7.9 s
  EXPECT_FALSE(links->activeSelf());
  StepSeconds(0.2f);
  EXPECT_TRUE(links->activeSelf());
  StepSeconds(1.1f);
  EXPECT_EQ(Alpha(), 0.0f);
  EXPECT_EQ(minutesText->color().a, 0.0f);
}

TEST_F(FinalScreenTest, TheEndFlagStartsOneWaitForTheLinksNotOnePerFrame) {
  // Lets the screen's own sequence finish first, links at 8 s and the fade out after them, so
  // links seen later can only come from the flag.
  StepSeconds(9.5f);
  links->SetActive(false);
  sequence->isTheEnd = true;
  StepFrames(1);
  // The flag is taken back in the frame that sees it; left set, it would start another wait in
  // each following frame.
  EXPECT_FALSE(sequence->isTheEnd);
  StepSeconds(2.9f);
  EXPECT_FALSE(links->activeSelf());
  StepSeconds(0.2f);  // a second's wait and the links' two
  EXPECT_TRUE(links->activeSelf());
  links->SetActive(false);
  // Waits started in later frames would end shortly after the first one, well inside these two
  // seconds, and show the links again.
  StepSeconds(2);
  EXPECT_FALSE(links->activeSelf()) << "a second wait showed the links again";
}

// The credits over a camera at (3, 5, -10) with three goals going down.
class CreditsTest : public StoryTest, public ::testing::WithParamInterface<bool> {
 protected:
  void Open() {
    build = [this](SceneBuilder& b) {
      effects.Build();
      b.Object("ThemeAndAmbience").Add<ThemeAndAmbience>();
      cam = b.Object("Cam").At({3, 5, -10});
      // Inactive while it is being wired up; Open activates it after the load, when the goals,
      // faces and materials are in place.
      SceneNode credits = b.Object("Credits").Inactive();
      credit = credits.Add<ExitAndCredit>();
      credit->camera = cam;
      for (float y : {-10.0f, -20.0f, -30.0f}) {
        SceneNode goal = credits.Child("Goal").At({0, y, 0});
        goals.push_back(goal.Add<engine::MeshRenderer>());
        credit->camGoals.emplace_back(goal->transform());
      }
      SceneNode thanks = credits.Child("Thanks").Inactive();
      SceneNode intro = credits.Child("IntroStuff");
      SceneNode faceB = credits.Child("FaceBrenna").Inactive();
      SceneNode faceI = credits.Child("FaceIsolde").Inactive();
      SceneNode lid = credits.Child("Lid");
      lidRenderer = lid.Add<engine::MeshRenderer>();
      lid.Add<engine::BoxCollider>();
      credit->clockLid = lid.Add<RotateLid>();
      credit->thanks = thanks;
      credit->introStuff = intro;
      credit->faceBrenna = faceB;
      credit->faceIsolde = faceI;
      credit->lid = lid;
      // Two separate materials of one shader: the test compares which object the lid uses, so they
      // must not be shared.
      credit->brenna = std::make_shared<engine::Material>(engine::Shader::Register("Test/Lid"));
      credit->isolde = std::make_shared<engine::Material>(engine::Shader::Register("Test/Lid"));
    };
    LoadRig();
    credit->gameObject()->SetActive(true);
    StepFrames(1);
  }
  float CamY() const { return cam->transform()->position().y; }

  EffectRig effects;
  GameObject* cam = nullptr;
  ExitAndCredit* credit = nullptr;
  std::vector<engine::MeshRenderer*> goals;
  engine::MeshRenderer* lidRenderer = nullptr;
};

TEST_P(CreditsTest, TheSistersClockAndAClimbOfThreeGoalsBackToTheTitle) {
  const bool brenna = GetParam();
  SisterSet::SetBrenna(brenna);
  Open();
  for (engine::MeshRenderer* g : goals) EXPECT_FALSE(g->enabled());
  // The x is the camera's own, 3, while the depth of -40.2 replaces its -10.
  EXPECT_EQ(credit->camX, 3);
  EXPECT_EQ(credit->camZ, -40.2f);
  EXPECT_EQ(credit->faceBrenna->activeSelf(), brenna);
  EXPECT_EQ(credit->faceIsolde->activeSelf(), !brenna);
  EXPECT_EQ(lidRenderer->sharedMaterial(), brenna ? credit->brenna : credit->isolde);
  EXPECT_EQ(Events("ThemeAndAmbience"),
            std::vector<std::string>{std::string(brenna ? "amb_intro" : "ms_intro") +
                                     "@ThemeAndAmbience"});

  // 2 s wait, then 1 / 0.15 s of climb to the first goal.
  StepSeconds(1.9f);
  EXPECT_EQ(CamY(), 5);
  // The first goal is reached at 2 + 6.67 = 8.67 s, between the checks at 8.5 s and 8.8 s. The
  // camera then rests for a second, so its position can be compared exactly.
  StepSeconds(6.6f);  // 8.5 s
  EXPECT_FALSE(credit->thanks->activeSelf());
  EXPECT_TRUE(credit->introStuff->activeSelf());
  StepSeconds(0.3f);  // 8.8 s
  EXPECT_TRUE(credit->thanks->activeSelf());
  EXPECT_FALSE(credit->introStuff->activeSelf());
  EXPECT_TRUE(cam->transform()->position().EqualsExact(Vector3(3, -10, -40.2f)));

  // Two more of 1 + 10 s, then a 3 s fade out: 33.7 s in all.
  StepSeconds(19.8f);  // 28.6 s
  // The last goal is reached at 8.67 + 11 + 11 = 30.67 s, so at 28.6 s the camera is still on its
  // way and at 30.9 s it stands there. With the fade the end comes at 33.67 s, just after the
  // check at 33.4 s.
  EXPECT_GT(CamY(), -30);
  StepSeconds(2.3f);  // 30.9 s
  EXPECT_EQ(CamY(), -30);
  StepSeconds(2.5f);  // 33.4 s
  EXPECT_EQ(ActiveScene(), "Rig");
  EXPECT_TRUE(ReachesScene("TitleScreen_New", 20)) << "directly, by build index 0";
  EXPECT_TRUE(SceneLoading::sceneToLoad.empty());
}

INSTANTIATE_TEST_SUITE_P(Sisters, CreditsTest, ::testing::Bool());

class RestartTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    build = [this](SceneBuilder& b) {
      SceneNode node = b.Object("Restart");
      restart = node.Add<RestartWhenDone>();
      restart->textRestart = node.Child("TapToRestart").Inactive();
      restart->textLoading = node.Child("Loading").Inactive();
    };
    LoadRig();
    // Kept across the load, so its texts can be read afterwards.
    engine::DontDestroyOnLoad(restart->gameObject());
    // Progress that differs from a fresh start, so that the reset can be seen.
    GridManager::SolvedLevel1 = true;
    TimeCounter::SecondsPlayed = 600;
  }
  RestartWhenDone* restart = nullptr;
};

TEST_F(RestartTest, APressAfterFiveSecondsResetsTheSaveAndGoesToTheTitleDirectly) {
  // A tap at 4.5 s comes before the five seconds are up. It must neither load nor reset anything,
  // and it must not be remembered and acted on later.
  StepSeconds(4.5f);
  engine::InputDriver::Tap(Vector2(100, 100));
  StepFrames(3);
  EXPECT_EQ(ActiveScene(), "Rig");
  EXPECT_TRUE(GridManager::SolvedLevel1);
  EXPECT_FALSE(restart->textRestart->activeSelf());

  StepSeconds(0.6f);
  // Past 5 s the prompt appears, and only a new tap restarts.
  EXPECT_TRUE(restart->restart);
  EXPECT_TRUE(restart->textRestart->activeSelf());
  engine::InputDriver::Tap(Vector2(100, 100));
  // A single frame is enough to arrive, as the title is loaded without the loading scene.
  StepFrames(1);
  EXPECT_EQ(ActiveScene(), "TitleScreen_New");
  EXPECT_TRUE(SceneLoading::sceneToLoad.empty()) << "not through the loading scene";
  EXPECT_FALSE(GridManager::SolvedLevel1);
  EXPECT_EQ(TimeCounter::SecondsPlayed, 0);
  EXPECT_FALSE(restart->textRestart->activeSelf());
  EXPECT_TRUE(restart->textLoading->activeSelf());
}

}  // namespace
}  // namespace game::testing
