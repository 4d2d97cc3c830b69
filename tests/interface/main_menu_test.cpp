/*
 * Tests the title menu from reading the save to loading a level: which buttons are offered, what a
 * new game resets, what a resume restores, and how the fade delays the load. Build makes the scene
 * from the fixture's switches, and the tests then tap buttons or call MainMenu::LoadGame directly.
 * The results are read from static state in MainMenu, SaveSystem and SisterSet, from the recorded
 * sounds and log, and from the list of loaded scenes. Much of the timing rests on steps of 1/32 s,
 * so a change to the fade's speed shifts the frame counts.
 */
#include "interface/main_menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "framework/rooms/hub01.h"
#include "interface/back_button.h"
#include "interface/confirm_choice.h"
#include "interface/continue_title.h"
#include "interface/menu_fade.h"
#include "tests/interface/title_fixture.h"

namespace game::testing {
namespace {

using Strings = std::vector<std::string>;

// The title's menu: the three menu buttons, the fade plane and the new-game
// confirmation with its yes and no.
class MainMenuTest : public TitleTest {
 protected:
  void SetUp() override {
    TitleTest::SetUp();
    build = [this](SceneBuilder& b) { Build(b); };
  }

  void Build(SceneBuilder& b) {
    SceneNode root = b.Object("Menu");
    if (withMenu) {
      // The linked paths name buttons that are created further down, so the links cannot depend on
      // those nodes existing at this point.
      menu = root.Add<MainMenu>([&](MainMenu& m) {
        m.levelToLoad = levelToLoad;
        SCENE_LINK(b, &m, startGame, "Menu/Start");
        SCENE_LINK(b, &m, resume, "Menu/Resume");
        SCENE_LINK(b, &m, newGame, "Menu/NewGame");
      });
    }
    start = Button(b, "Start", {-5, 2, 0}, root);
    SceneNode resumeNode = Button(b, "Resume", {0, 2, 0}, root);
    resume = resumeNode;
    resumeNode.Add<ContinueTitle>([](ContinueTitle& c) { c.sound = "intr_press_bre"; });
    newGame = Button(b, "NewGame", {5, 2, 0}, root);

    // Without the fade, neither fade nor plane is assigned, so a test that switches it off must
    // not read them.
    if (withFade) {
      SceneNode fadeNode = b.Object("MenuFade");
      fade = fadeNode.Add<MenuFade>();
      // The plane starts clear and disabled, so an enabled plane with some alpha proves that a
      // fade has begun.
      plane = fadeNode.Child("FadePlane").Add<SpriteRenderer>([](SpriteRenderer& s) {
        s.color = Color(0, 0, 0, 0);
        s.SetEnabled(false);
      });
      fade->fadePlane = plane;
    }

    intro = b.Object("Intro");
    beta = b.Object("Beta");
    SceneNode sure = b.Object("AreYouSure");
    areYouSure = sure;
    SceneNode choiceNode = sure.Child("Choices");
    choices = choiceNode;
    loadingNote = sure.Child("Loading").Inactive();
    for (bool yes : {true, false}) {
      Button(b, yes ? "Yes" : "No", {yes ? -3.0f : 3.0f, -2, 0}, choiceNode)
          .Add<ConfirmChoice>([&, yes](ConfirmChoice& c) {
            c.yes = yes;
            c.AreYouSure = areYouSure;
            c.intro = intro;
            c.choices = choices;
            c.loading = loadingNote;
            c.beta = beta;
          });
    }
  }

  // Steps until a scene load is recorded; the number of frames it took, or -1.
  int FramesUntilLoad(int most = 60) {
    // Counting starts at 1, so a result of 1 means the very next frame loaded. A load that is
    // already recorded still costs one frame before it is noticed.
    for (int i = 1; i <= most; ++i) {
      StepFrames(1);
      if (!loaded.empty()) return i;
    }
    return -1;
  }

  // Build reads these three switches while the scene is being made, so they have to be set before
  // OpenTitle.
  int levelToLoad = 1;
  bool withMenu = true;
  bool withFade = true;
  // These pointers belong to the scene opened last and are replaced by the next OpenTitle.
  MainMenu* menu = nullptr;
  MenuFade* fade = nullptr;
  SpriteRenderer* plane = nullptr;
  GameObject *start = nullptr, *resume = nullptr, *newGame = nullptr;
  GameObject *intro = nullptr, *beta = nullptr, *areYouSure = nullptr, *choices = nullptr,
             *loadingNote = nullptr;
};

TEST_F(MainMenuTest, TheTitleStartLoadsTheSaveAndOffersStartOrResumeAndNewGame) {
  struct Case {
    const char* what;
    int savedLevel;  // -1: no save file
    bool hubEntered;
    bool demo;
    bool found;
  };
  // The case without a file comes first because each later one writes a save. Saved levels count
  // from zero, so 1 stands for level 2.
  const std::vector<Case> cases = {
      {"no save file", -1, false, false, false},
      {"saved in level 2", 1, false, false, true},
      {"saved in level 1 after the hub", 0, true, false, true},
      {"a demo build resets the save", 2, false, true, false},
  };
  for (const Case& c : cases) {
    if (c.savedLevel >= 0) {
      Hub01::HasBeenEntered = c.hubEntered;
      WriteSave(c.savedLevel, true);
    }
    // Cleared after writing, so that the third case can only be found through what the file says
    // about the hub, not through a leftover static.
    Hub01::HasBeenEntered = false;
    SaveSystem::DemoMode = c.demo;
    // Set beforehand so that the check below shows the opening title clearing it.
    BackButton::DontShowButton = true;
    levelToLoad = 3;
    OpenTitle();
    EXPECT_TRUE(SaveSystem::LoadedFromFile) << c.what;
    EXPECT_EQ(SaveSystem::FoundSaveGame(), c.found) << c.what;
    EXPECT_EQ(start->activeSelf(), !c.found) << c.what;
    EXPECT_EQ(resume->activeSelf(), c.found) << c.what;
    EXPECT_EQ(newGame->activeSelf(), c.found) << c.what;
    // The menu's field counts levels from one and the static from zero, so 3 becomes 2.
    EXPECT_EQ(MainMenu::LevelToLoad, 2) << c.what;
    EXPECT_FALSE(BackButton::DontShowButton) << c.what;

    // Deactivating the menu must hide the three buttons, whichever of them this case had shown.
    menu->SetActive(false);
    EXPECT_FALSE(start->activeSelf() || resume->activeSelf() || newGame->activeSelf()) << c.what;
    EXPECT_FALSE(MainMenu::Load) << c.what << ": only a start or a resume arms saving";
  }
}

TEST_F(MainMenuTest, NewGameResetsTheSaveKeepsTheSisterFadesAndLoadsTheStartLevel) {
  struct Case {
    int levelToLoad;
    const char* scene;
  };
  // Both 0 and 1 must end in the first level, so a field left at zero still starts the game.
  for (Case c : {Case{0, "Level1"}, Case{1, "Level1"}, Case{2, "Level2"}, Case{3, "Level3"}}) {
    WriteSave(2, true);
    // The save holds the other sister, so a reset that took over the saved value would show up
    // below.
    SisterSet::SetSister(false);
    levelToLoad = c.levelToLoad;
    OpenTitle();
    ASSERT_TRUE(resume->activeSelf());
    Aurix::ClearCalls();
    Tap("Yes");

    EXPECT_TRUE(MainMenu::Load);
    EXPECT_EQ(Posted(), Strings{"event_chimes@Yes"});
    EXPECT_FALSE(SaveSystem::FoundSaveGame()) << "the save is reset";
    EXPECT_FALSE(SisterSet::Brenna()) << "the device's sister stays";
    EXPECT_FALSE(choices->activeSelf());
    EXPECT_FALSE(beta->activeSelf());
    EXPECT_TRUE(loadingNote->activeSelf());
    EXPECT_TRUE(plane->enabled());
    EXPECT_GT(plane->color.a, 0.0f);

    // 1.5 per second at 1/32 s: 22 steps to opaque, the load on the step after (the
    // title, plane and all, is gone with it).
    StepFrames(21);
    // The tap has already run the first of the 22 steps, so 21 more reach the end: 21 * 1.5 / 32
    // is about 0.984, and one step further passes 1.
    EXPECT_FLOAT_EQ(plane->color.a, 1.0f);
    EXPECT_TRUE(loaded.empty());
    EXPECT_EQ(FramesUntilLoad(), 1) << c.levelToLoad;
    // The level is reached by way of LoadingScene, which needs these further frames before the
    // second name is recorded.
    StepFrames(2);
    EXPECT_EQ(loaded, (Strings{"LoadingScene", c.scene})) << c.levelToLoad;

    // Reading the file again keeps the reset state in memory from satisfying the check.
    SaveSystem::Load(false);
    EXPECT_FALSE(SaveSystem::FoundSaveGame()) << "the file was rewritten empty";
    LoadSceneNow("TitleScreen_New");
  }
}

TEST_F(MainMenuTest, ResumeRestoresTheSavedSisterAndLoadsTheSavedLevel) {
  struct Case {
    int level;
    bool brenna;
    const char* scene;
  };
  for (Case c : {Case{0, true, "Level1"}, Case{1, false, "Level2"}, Case{2, true, "Level3"}}) {
    Hub01::HasBeenEntered = true;  // a level-1 save counts once the hub was reached
    WriteSave(c.level, c.brenna);
    Hub01::HasBeenEntered = false;
    // The device starts with the opposite sister, so a match after the tap can only come from the
    // save.
    SisterSet::SetSister(!c.brenna);
    OpenTitle();
    ASSERT_TRUE(resume->activeSelf());
    Aurix::ClearCalls();
    Tap("Resume");

    EXPECT_TRUE(MainMenu::Load);
    EXPECT_EQ(Posted(), Strings{"intr_press_bre@Resume"});
    EXPECT_EQ(SisterSet::Brenna(), c.brenna) << c.level;
    EXPECT_EQ(SaveSystem::CurrentLevel, c.level);
    EXPECT_TRUE(plane->enabled());
    // After the tap's own first step, 21 frames finish the fade and one more loads.
    EXPECT_EQ(FramesUntilLoad(), 22);
    StepFrames(2);
    EXPECT_EQ(loaded, (Strings{"LoadingScene", c.scene})) << c.level;

    SaveSystem::Load(false);
    EXPECT_TRUE(SaveSystem::FoundSaveGame()) << "the save is kept";
    EXPECT_EQ(SaveSystem::CurrentLevel, c.level);
    LoadSceneNow("TitleScreen_New");
  }
}

TEST_F(MainMenuTest, NoReturnsToTheIntroWithoutStartingAnything) {
  OpenTitle();
  Aurix::ClearCalls();
  Tap("No");
  EXPECT_EQ(Posted(), Strings{"intr_press_iso@No"});
  EXPECT_TRUE(intro->activeSelf());
  EXPECT_FALSE(areYouSure->activeSelf());
  EXPECT_FALSE(MainMenu::Load);
  StepSeconds(1);
  EXPECT_TRUE(loaded.empty());
}

TEST_F(MainMenuTest, ASecondButtonDuringTheFadeIsRefused) {
  WriteSave(2, true);
  OpenTitle();
  Tap("Resume");
  // Four frames are well inside the fade, so the first load is still pending when the second
  // button is tapped.
  StepFrames(4);
  Tap("Yes");  // would reset the save that is being resumed
  EXPECT_TRUE(LogContains("a game is already being loaded"));
  EXPECT_EQ(SaveSystem::CurrentLevel, 2);
  EXPECT_TRUE(SaveSystem::FoundSaveGame());
  StepSeconds(1);
  EXPECT_EQ(loaded, (Strings{"LoadingScene", "Level3"}));
}

TEST_F(MainMenuTest, ALoadCutOffWithTheMenusObjectDoesNotRefuseTheNextOne) {
  WriteSave(1, true);
  OpenTitle();
  // False continues the saved game, while true, as used further down, asks for a new one.
  MainMenu::LoadGame(false);
  StepFrames(4);
  // Switching the object off cuts off the running load halfway. The loading flag has to be cleared
  // as well, or the menu would refuse every later start.
  menu->gameObject()->SetActive(false);
  menu->gameObject()->SetActive(true);
  EXPECT_FALSE(menu->loading);
  // One second is 32 frames, more than the fade and load need, so an empty list means the load is
  // really gone.
  StepSeconds(1);
  EXPECT_TRUE(loaded.empty()) << "the cut-off load loads nothing";
  MainMenu::LoadGame(false);
  StepSeconds(1);
  EXPECT_EQ(loaded, (Strings{"LoadingScene", "Level2"}));
}

TEST_F(MainMenuTest, WithoutTheMenuLoadGameIsRefusedAndWithoutTheFadeTheLevelLoadsAtOnce) {
  withMenu = false;
  WriteSave(1, true);
  OpenTitle();
  // This puts level 1 in memory, so that a wrongly accepted new game would visibly overwrite it.
  SaveSystem::Load(false);  // no menu read it
  MainMenu::LoadGame(true);
  EXPECT_FALSE(MainMenu::Load);
  EXPECT_TRUE(LogContains("no title menu in the scene"));
  EXPECT_EQ(SaveSystem::CurrentLevel, 1) << "nothing was reset";
  StepSeconds(1);
  EXPECT_TRUE(loaded.empty());

  withMenu = true;
  withFade = false;
  OpenTitle();
  MainMenu::LoadGame(false);
  EXPECT_TRUE(MainMenu::Load);
  EXPECT_TRUE(LogContains("no MenuFade in the scene"));
  // With no fade to wait for, two frames cover both LoadingScene and the level, where a faded load
  // takes over twenty.
  StepFrames(2);
  EXPECT_EQ(loaded, (Strings{"LoadingScene", "Level2"}));
}

TEST_F(MainMenuTest, SceneOfLevelSendsEveryOtherValueToTheFirstLevel) {
  EXPECT_STREQ(MainMenu::SceneOfLevel(-1), "Level1");
  EXPECT_STREQ(MainMenu::SceneOfLevel(0), "Level1");
  EXPECT_STREQ(MainMenu::SceneOfLevel(1), "Level2");
  EXPECT_STREQ(MainMenu::SceneOfLevel(2), "Level3");
  EXPECT_STREQ(MainMenu::SceneOfLevel(3), "Level1");
}

// The fade on its own: its plane, its curve and its end.
TEST_F(MainMenuTest, MenuFadeRunsTheCubicCurveAndEndsTheStepAfterOpaque) {
  OpenTitle();
  // Starting the routine runs it up to its first wait, so the plane is enabled and the first
  // step's alpha is set before a frame passes.
  RoutineHandle run = fade->StartRoutine(fade->FadeOutAnim());
  EXPECT_TRUE(plane->enabled());
  std::vector<float> alphas{plane->color.a};
  // The limit of 100 turns a fade that never ends into a failed size check instead of a hanging
  // test.
  while (run.IsRunning() && alphas.size() < 100) {
    StepFrames(1);
    alphas.push_back(plane->color.a);
  }
  ASSERT_EQ(alphas.size(), 23u) << "22 steps, then the one that ends";
  EXPECT_FLOAT_EQ(alphas[0], Mathf::SmoothStep(0, 1, 1.5f / 32));
  for (std::size_t i = 1; i < alphas.size(); ++i) EXPECT_GE(alphas[i], alphas[i - 1]);
  // Index 20 is the 21st step, where the curve is at about 0.9993, so opaque is reached at the
  // 22nd and not earlier.
  EXPECT_LT(alphas[20], 1.0f);
  EXPECT_FLOAT_EQ(alphas[21], 1.0f);

  // Without a plane the routine must log and finish before its first wait, so the handle is
  // already done when StartRoutine returns.
  fade->fadePlane = nullptr;
  RoutineHandle bare = fade->StartRoutine(fade->FadeOutAnim());
  EXPECT_FALSE(bare.IsRunning());
  EXPECT_TRUE(LogContains("no fade plane set"));
}

}  // namespace
}  // namespace game::testing
