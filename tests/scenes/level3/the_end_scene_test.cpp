/*
 * Runs the game's ending from its scenes to the title and checks that each builds, plays and hands
 * over. The fixture registers the real builders for the loading screen, the final screen and both
 * sister scenes, while the title is an empty scene that marks where a path ends. The tests load a
 * scene, step time by the lengths of its texts and look up objects by path to see which part is
 * showing, so a change to those lengths moves the steps here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/layer_mask.h"
#include "engine/screen/screen.h"
#include "engine/text/typeset.h"
#include "framework/core/sister_set.h"
#include "framework/save/time_counter.h"
#include "scenes/pieces/level_change.h"
#include "scenes/scene_list.h"
#include "scenes/support/scene_builder.h"
#include "scenes/title/loading_scene.h"
#include "tests/interface/text/text_test_support.h"
#include "tests/support/pointer_helpers.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::SceneManager;

// The ending's scenes in a build of their own, the title first, with the game's texts.
class EndScenesTest : public test::TextTest {
 protected:
  void SetUp() override {
    TextTest::SetUp();
    ApplyProjectSettings();
    engine::Screen::UseDesktopDefaults();
    // The registry is emptied first, so a scene change can reach just the five scenes named below.
    SceneManager::ClearRegistry();
    SceneManager::Register("TitleScreen_New", [](engine::Scene&) {});
    SceneManager::Register("LoadingScene", BuildLoadingScene);
    SceneManager::Register("TheEnd", BuildTheEndScene);
    SceneManager::Register("VornBrenna", BuildVornBrennaScene);
    SceneManager::Register("VarnIsolde", BuildVarnIsoldeScene);
    // The reports are static and could still hold those of an earlier test, so they are dropped
    // before a scene is built.
    SceneBuilder::ClearReports();
  }
  static std::string ActiveScene() { return SceneManager::GetActiveScene()->name(); }
  // False for a hidden object and for a path that does not exist alike.
  static bool Shown(const char* path) { return GameObject::Find(path) != nullptr; }
};

class EndSceneSmokeTest : public EndScenesTest,
                          public ::testing::WithParamInterface<std::string> {};

TEST_P(EndSceneSmokeTest, BuildsAndRunsFiveSecondsCleanly) {
  const std::string& name = GetParam();
  ASSERT_NE(LoadSceneNow(name), nullptr);
  for (const SceneBuilder::Report& r : SceneBuilder::reports()) {
    if (r.scene == name) {
      EXPECT_EQ(r.unresolved, 0);
    }
  }
  StepSeconds(5);
  EXPECT_EQ(LogLines(engine::LogType::Warning), std::vector<std::string>{});
  EXPECT_EQ(LogLines(engine::LogType::Error), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(EndScenes, EndSceneSmokeTest,
                         ::testing::Values("TheEnd", "VornBrenna", "VarnIsolde"));

TEST_F(EndScenesTest, TheFinalScreensCreditsLinkLeadsThroughTheCreditsToTheTitle) {
  // Set before the load, for the screen to show whole minutes: 47 * 60 = 2820 seconds reads "47".
  TimeCounter::SecondsPlayed = 47 * 60;
  LoadSceneNow("TheEnd");
  StepFrames(1);
  EXPECT_EQ(GameObject::Find("FinalScreen/Minutes")->GetComponent<engine::Typeset>()->text(), "47");
  EXPECT_TRUE(Shown("FinalScreen/FirstText"));
  EXPECT_FALSE(Shown("FinalScreen/Links"));
  StepSeconds(8.2f);
  ASSERT_TRUE(Shown("FinalScreen/Links/Credits"));

  test::TapOn("FinalScreen/Links/Credits");
  StepFrames(3);
  EXPECT_FALSE(Shown("FinalScreen"));
  ASSERT_TRUE(Shown("Credits"));
  // The clock face must match whichever sister is set, as this test does not choose one.
  EXPECT_EQ(Shown("Credits/Clock/FaceBrenna"), SisterSet::Brenna());
  StepSeconds(9);
  EXPECT_TRUE(Shown("Credits/Thanks"));
  EXPECT_FALSE(Shown("Credits/IntroStuff"));
  // With the 9 seconds above this makes 34, just past the 33.7 the credits take.
  StepSeconds(25);  // 2 + 6.7 + 11 + 11 + 3 s in all
  EXPECT_EQ(ActiveScene(), "TitleScreen_New");
  EXPECT_EQ(LogLines(engine::LogType::Error), std::vector<std::string>{});
}

TEST_F(EndScenesTest, ASisterSceneEndsOnTheRestartScreen) {
  SisterSet::SetBrenna(true);
  LoadSceneNow("VornBrenna");
  StepSeconds(1);
  engine::InputDriver::Press(engine::Vector2(100, 100));  // held through both texts
  // The held press spans the texts and the arrival of the restart screen, whose prompt must still
  // be hidden. A fresh tap, after the release and the prompt, is what leads to the title.
  StepSeconds(8.5f);
  EXPECT_TRUE(Shown("DemoEnd/Restart"));
  EXPECT_FALSE(Shown("DemoEnd/Restart/TapToRestart"));
  engine::InputDriver::Release();
  StepSeconds(5.2f);
  ASSERT_TRUE(Shown("DemoEnd/Restart/TapToRestart"));
  engine::InputDriver::Tap(engine::Vector2(100, 100));
  StepFrames(2);
  EXPECT_EQ(ActiveScene(), "TitleScreen_New");
}

}  // namespace
}  // namespace game::testing
