/*
 * Checks that the choice of sister lives in the stored "SisterSet" preference and that what
 * depends on it follows that value: camera position, newspaper, room variants and log lines. A
 * test sets the preference, through SisterSet or directly, and then looks at the objects. The last
 * two cases cover neighbouring helpers, the platform queries and the request to keep the screen
 * awake.
 */
#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "engine/platform/player_prefs.h"
#include "framework/core/game_manager.h"
#include "framework/core/sister_set.h"
#include "framework/core/small_components.h"
#include "framework/rooms/room.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using namespace engine;
using SisterSetTest = test::EngineTest;

TEST_F(SisterSetTest, OnlyAStoredOneMeansTheFirstSister) {
  EXPECT_FALSE(SisterSet::Brenna()) << "a fresh install plays the second sister";
  struct Case {
    int stored;
    bool brenna;
  };
  for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
    PlayerPrefs::SetInt("SisterSet", c.stored);
    EXPECT_EQ(SisterSet::Brenna(), c.brenna) << c.stored;
  }
  PlayerPrefs::SetString("SisterSet", "1");
  EXPECT_FALSE(SisterSet::Brenna()) << "a value of the wrong type reads as missing";
}

TEST_F(SisterSetTest, SetSisterStoresAndLogsReadingItBack) {
  // Isolde goes first so that the last two log entries are hers and then Brenna's, and the value
  // left in the store is 1.
  SisterSet::SetSister(false);
  SisterSet::SetSister(true);
  EXPECT_EQ(PlayerPrefs::GetInt("SisterSet"), 1);
  auto& entries = Debug::Entries();
  ASSERT_GE(entries.size(), 2u);
  EXPECT_EQ(entries[entries.size() - 2].message,
            "<b><color=#ff726b>Sister Set To Isolde</color></b>");
  EXPECT_EQ(entries.back().message, "<b><color=purple>Sister Set To Brenna</color></b>");
}

TEST_F(SisterSetTest, EveryChoiceReadsThePreferenceAtTheMomentOfUse) {
  GameObject* cam = Make("Cam");
  auto* house = cam->AddComponent<SisterHouseCamera>();
  SisterSet::SetSister(true);
  EXPECT_FLOAT_EQ(house->GetXPos(), 24.6f);
  // Written straight to the store, past SisterSet, so a camera that kept its own copy of the
  // choice would still answer 24.6.
  PlayerPrefs::SetInt("SisterSet", 0);  // changed behind its back
  EXPECT_FLOAT_EQ(house->GetXPos(), 0.0f);
}

TEST_F(SisterSetTest, BuildSisterSetFixesTheSisterAsTheSceneIsBuilt) {
  SceneManager::Register("Fixed", [](Scene&) {
    // The field is assigned after AddComponent has returned, so a component that acted on it while
    // being added would miss the value.
    GameObject::Create("Setter")->AddComponent<BuildSisterSet>()->brenna = true;
  });
  LoadSceneNow("Fixed");
  EXPECT_TRUE(SisterSet::Brenna());
}

TEST_F(SisterSetTest, NewspaperShowsOnlyThePlayedSistersVariant) {
  SisterSet::SetSister(false);
  GameObject* b = Make("PaperB");
  GameObject* i = Make("PaperI");
  // Both variants start hidden, so the one seen at the end must have been switched on by the
  // newspaper.
  b->SetActive(false);
  i->SetActive(false);
  auto* paper = Make("Paper")->AddComponent<SisterNewspaper>();
  paper->Brenna = b;
  paper->Isolde = i;
  StepFrames(1);
  EXPECT_FALSE(b->activeSelf());
  EXPECT_TRUE(i->activeSelf());
}

TEST_F(SisterSetTest, EditorAidsFixTheRoomsAndNameTheSister) {
  struct TestRoom : Room {};
  auto* room = Make("Room")->AddComponent<TestRoom>();
  room->brennaPrefab = Make("B", room->gameObject());
  room->isoldePrefab = Make("I", room->gameObject());
  // The rooms are refreshed by SetSister while the editor is not playing, so both flags have to be
  // in place before the call.
  Application::SetIsEditor(true);
  Application::SetIsPlaying(false);
  SisterSet::SetSister(true);
  EXPECT_TRUE(room->brennaPrefab->activeSelf());
  EXPECT_FALSE(room->isoldePrefab->activeSelf());
  SisterSet::TellSister();
  EXPECT_TRUE(LogContains("<b>Playing As Brenna</b>"));
}

TEST_F(SisterSetTest, GameManagerAnswersThePlatformQueries) {
  Application::SetPlatform(RuntimePlatform::Android);
  // These queries have to come while the platform is Android: the handheld answer is fixed then
  // and outlasts the change below, while the mobile answer follows the platform.
  EXPECT_TRUE(GameManager::IsMobilePlatform());
  EXPECT_TRUE(GameManager::IsHandheldPlatform());
  Application::SetPlatform(RuntimePlatform::LinuxPlayer);
  EXPECT_FALSE(GameManager::IsMobilePlatform());
  EXPECT_TRUE(GameManager::IsHandheldPlatform())
      << "handheld mode is fixed when the manager starts";
}

TEST_F(SisterSetTest, NoScreenSleepAsksForNeverSleep) {
  Make("Awake")->AddComponent<NoScreenSleep>();
  EXPECT_EQ(Application::sleepTimeout(), SleepTimeout::NeverSleep);
}

}  // namespace
}  // namespace game
