// Every level scene counts the seconds played, and only in a game begun from the title.
#include "framework/save/time_counter.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/save/save_system.h"
#include "interface/main_menu.h"
#include "scenes/scene_list.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class PlayTimeCounterTest : public test::EngineTest,
                            public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterScenes();
    SaveSystem::Load(false);  // as the title does: the counting switch is on
  }
};

TEST_P(PlayTimeCounterTest, ALevelBegunFromTheTitleCountsAndSavesEachSecond) {
  MainMenu::Load = true;
  TimeCounter::SecondsPlayed = 100;
  LoadSceneNow(GetParam());
  StepSeconds(3.5f);
  EXPECT_EQ(TimeCounter::SecondsPlayed, 103);
  TimeCounter::SecondsPlayed = 0;
  SaveSystem::Load(false);
  EXPECT_EQ(TimeCounter::SecondsPlayed, 103) << "saved under \"Time\"";
}

TEST_P(PlayTimeCounterTest, ALevelOpenedDirectlyCountsNothing) {
  LoadSceneNow(GetParam());
  StepSeconds(3.5f);
  EXPECT_EQ(TimeCounter::SecondsPlayed, 0);
}

INSTANTIATE_TEST_SUITE_P(LevelScenes, PlayTimeCounterTest,
                         ::testing::Values("Level1", "Level2", "Level3"));

}  // namespace
}  // namespace game
