// Every scene of the build, built alone and run for five seconds: a scene that logs a
// warning or an error, or leaves a link unbound, fails here before anyone plays it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/screen/screen.h"
#include "scenes/scene_list.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

// The registry as the game fills it; new scenes get a case without touching this file.
std::vector<std::string> RegisteredScenes() {
  RegisterScenes();
  std::vector<std::string> names;
  for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i)
    names.push_back(engine::SceneManager::NameOfBuildIndex(i));
  return names;
}

class SceneSmokeTest : public test::EngineTest, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterScenes();
    RegisterScriptCommands();
    engine::Screen::UseDesktopDefaults();
    SceneBuilder::ClearReports();
  }
};

TEST_P(SceneSmokeTest, BuildsAndRunsFiveSecondsCleanly) {
  const std::string& name = GetParam();
  // Wall time is the test's own measure; nothing in the game reads it.
  auto start = std::chrono::steady_clock::now();
  engine::Scene* scene = LoadSceneNow(name);
  double buildMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  ASSERT_NE(scene, nullptr);
  const auto objects = static_cast<int>(scene->objectCount());

  int links = 0;
  for (const SceneBuilder::Report& r : SceneBuilder::reports()) {
    if (r.scene != name) continue;
    links += r.links;
    EXPECT_EQ(r.unresolved, 0) << "links of " << name << " left unbound";
  }

  StepSeconds(5);
  EXPECT_EQ(LogLines(engine::LogType::Warning), std::vector<std::string>{});
  EXPECT_EQ(LogLines(engine::LogType::Error), std::vector<std::string>{});

  RecordProperty("objects", objects);
  RecordProperty("links", links);
  RecordProperty("build_us", static_cast<int>(buildMs * 1000));
  std::printf("scene %s: %d objects, %d links, built in %.3f ms\n", name.c_str(), objects, links,
              buildMs);
}

INSTANTIATE_TEST_SUITE_P(Registry, SceneSmokeTest, ::testing::ValuesIn(RegisteredScenes()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string id = info.param;
                           for (char& c : id) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return id;
                         });

}  // namespace
}  // namespace game::testing
