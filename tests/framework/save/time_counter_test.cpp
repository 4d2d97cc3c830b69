/*
 * Checks the play-time counter, its saving, and the small components that switch it on or start
 * the demo. The counter is a component that adds to a static number of seconds while frames are
 * stepped. Whether it counts depends on static switches in MainMenu, Settings, HowTo and
 * TimeCounter itself, so the tests set those before stepping time.
 */
#include "framework/save/time_counter.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/platform/file.h"
#include "framework/save/save_system.h"
#include "framework/scenes/scene_loading.h"
#include "interface/how_to.h"
#include "interface/main_menu.h"
#include "interface/settings.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class TimeCounterTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Loading first puts the save system in a known state before a counter starts.
    SaveSystem::Load(false);
  }
  TimeCounter* MakeCounter() { return Make("Timer")->AddComponent<TimeCounter>(); }
  // Waits for pending writes before reading, since the file could otherwise be missing or
  // incomplete. A file that cannot be read counts as size 0, which is how a test shows that
  // nothing was saved.
  std::size_t SaveSize() const {
    SaveSystem::WaitForWrites();
    return engine::File::ReadAllBytes((dataDir_ / "savegame.hvk").string())
        .value_or(std::vector<std::uint8_t>{})
        .size();
  }
};

TEST_F(TimeCounterTest, MinutesAreWholeMinutesPlayed) {
  struct Case {
    int seconds;
    int minutes;
    const char* text;
  };
  // The division drops the remainder: 7530 / 60 is 125.5 and gives 125. The text stays in plain
  // minutes with no hours part, so 120000 seconds read "2000".
  for (const Case& c :
       {Case{59, 0, "0"}, Case{60, 1, "1"}, Case{7530, 125, "125"}, Case{120000, 2000, "2000"}}) {
    TimeCounter::SecondsPlayed = c.seconds;
    EXPECT_EQ(TimeCounter::Minutes(), c.minutes);
    EXPECT_EQ(TimeCounter::GetMinutes(), c.text);
  }
}

TEST_F(TimeCounterTest, CountsEachSecondOfPlayAndSavesAfterIt) {
  MainMenu::Load = true;
  MakeCounter();
  // Half a second past the second tick, so the check does not depend on a tick falling exactly on
  // the last frame.
  StepSeconds(2.5f);
  EXPECT_EQ(TimeCounter::SecondsPlayed, 2);
  EXPECT_EQ(SaveSize(), 1024u);
  SaveSystem::Load(false);
  EXPECT_EQ(TimeCounter::SecondsPlayed, 2) << "saved under \"Time\"";
}

TEST_F(TimeCounterTest, MenusPauseTheCountAndClearingTheSwitchEndsIt) {
  MainMenu::Load = true;
  MakeCounter();
  StepFrames(1);  // started: it counts on each whole second after this frame
  StepSeconds(1.0f);
  ASSERT_EQ(TimeCounter::SecondsPlayed, 1);
  // Three seconds pass behind the two menus, and the count must still be 1 afterwards.
  Settings::AreVisible = true;
  StepSeconds(2.0f);
  Settings::AreVisible = false;
  HowTo::IsActive = true;
  StepSeconds(1.0f);
  HowTo::IsActive = false;
  EXPECT_EQ(TimeCounter::SecondsPlayed, 1);
  StepSeconds(1.0f);
  EXPECT_EQ(TimeCounter::SecondsPlayed, 2) << "resumes on the next whole second";

  // Unlike a menu, which only holds the count, a cleared switch lets the routine finish within the
  // next second, so setting it again cannot revive it.
  TimeCounter::DoTheCounting = false;
  StepSeconds(1.0f);
  SaveSystem::Load(false);  // sets the switch again, but the routine has ended
  StepSeconds(2.0f);
  EXPECT_EQ(TimeCounter::SecondsPlayed, 2);
}

TEST_F(TimeCounterTest, ALevelOpenedDirectlyNeitherCountsNorSaves) {
  // MainMenu::Load is not set here, unlike in the counting tests.
  MakeCounter();
  StepSeconds(3.0f);
  EXPECT_EQ(TimeCounter::SecondsPlayed, 0);
  EXPECT_EQ(SaveSize(), 0u);
}

TEST_F(TimeCounterTest, StartTimerSwitchesTheCounterOn) {
  engine::GameObject* counter = Make("Counter");
  counter->AddComponent<TimeCounter>();
  // Switched off before any frame runs, so only StartTimer can make it active.
  counter->SetActive(false);
  Make("Starter")->AddComponent<StartTimer>()->timeCounter = counter;
  StepFrames(1);
  EXPECT_TRUE(counter->activeSelf());
  Make("Broken")->AddComponent<StartTimer>();
  StepFrames(1);
  EXPECT_TRUE(LogContains("StartTimer on Broken: no time counter object set"));
}

TEST_F(TimeCounterTest, DemoInitMarksTheDemoAndLoadsTheTitle) {
  engine::SceneManager::ClearRegistry();
  // The title needs a registered builder, even an empty one, for DemoInit's load to have a scene
  // to open.
  engine::SceneManager::Register("TitleScreen_New", [](engine::Scene&) {});
  engine::SceneManager::Register("Demo", [](engine::Scene& s) {
    engine::GameObject::Create("Init")->AddComponent<DemoInit>();
    (void)s;
  });
  LoadSceneNow("Demo");
  StepFrames(2);
  EXPECT_TRUE(SaveSystem::DemoMode);
  EXPECT_EQ(SceneLoading::sceneToLoad, "TitleScreen_New");
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "TitleScreen_New");
}

}  // namespace
}  // namespace game
