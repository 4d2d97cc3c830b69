/*
 * Requests scenes through SceneLoading and the scene manager, steps whole frames so that the
 * queued loads happen, then compares the fixture's record of loads, the active scene and the
 * cleanup counters. SceneLoading::sceneToLoad is static and outlives a load, so the tests that
 * depend on its earlier value set or clear it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/resources.h"
#include "framework/scenes/scene_loading.h"
#include "tests/framework/scenes/scene_fixture.h"

namespace game::testing {
namespace {

using namespace engine;
using Strings = std::vector<std::string>;

TEST_F(SceneFlowTest, LoadGoesThroughTheLoadingSceneWhichFreesAssetsFirst) {
  LoadTitle();
  // Baselines taken once the title is up, so the +1 checks count only the cleanup made by this
  // load.
  int unloads = Resources::unloadUnusedAssetsCount();
  int collects = GC::collectCount();
  SceneLoading::Load("Level1");
  EXPECT_EQ(SceneLoading::sceneToLoad, "Level1");
  EXPECT_EQ(ActiveScene(), "TitleScreen_New") << "loads happen at the end of the frame";
  // Two frames for two hops: LoadingScene comes in first, then the target it asks for.
  StepFrames(2);
  EXPECT_EQ(LoadedNames(), (Strings{"LoadingScene", "Level1"}));
  EXPECT_EQ(ActiveScene(), "Level1");
  EXPECT_EQ(SceneManager::sceneCount(), 1) << "each load is alone";
  EXPECT_EQ(Resources::unloadUnusedAssetsCount(), unloads + 1);
  EXPECT_EQ(GC::collectCount(), collects + 1);
  EXPECT_EQ(SceneLoading::sceneToLoad, "Level1") << "kept for the rest of the run";
}

TEST_F(SceneFlowTest, AnUnknownSceneLeavesThePlayerWhereTheyAre) {
  LoadTitle();
  // Differs from the refused name, so the last check shows that Load kept the old target instead
  // of storing Level9.
  SceneLoading::sceneToLoad = "Level2";
  SceneLoading::Load("Level9");
  StepFrames(3);
  EXPECT_TRUE(LogContains("Scene 'Level9' can't be loaded"));
  EXPECT_TRUE(loaded.empty()) << "not even the loading scene";
  EXPECT_EQ(ActiveScene(), "TitleScreen_New");
  EXPECT_NE(GameObject::Find("Title"), nullptr);
  EXPECT_EQ(SceneLoading::sceneToLoad, "Level2");
}

TEST_F(SceneFlowTest, TheLoadingSceneWithoutATargetStays) {
  LoadTitle();
  // With an empty target the loading scene has nowhere to go; three frames would show a second
  // load if one were made.
  SceneLoading::sceneToLoad.clear();
  SceneManager::LoadScene("LoadingScene");
  StepFrames(3);
  EXPECT_EQ(LoadedNames(), Strings{"LoadingScene"});
  EXPECT_TRUE(LogLines(LogType::Error).empty());
}

TEST_F(SceneFlowTest, ABuildWithoutTheLoadingSceneGoesStraightToTheTarget) {
  SceneManager::ClearRegistry();
  SceneManager::Register("TitleScreen_New", [](Scene&) {});
  SceneManager::Register("Level1", [](Scene&) {});
  LoadTitle();
  SceneLoading::Load("Level1");
  StepFrames(1);
  EXPECT_EQ(LoadedNames(), Strings{"Level1"});
  EXPECT_TRUE(LogContains("the build has no \"LoadingScene\""));
}

}  // namespace
}  // namespace game::testing
