/*
 * Checks the quick-select lists, which keep objects in the developer's own order next to a second
 * list sorted by name. The fixture fills one list, and the tests then move, remove, destroy or
 * directly edit entries and compare both orders. The sorted list is a cache, so several tests look
 * at what happens while it is out of step with the other. The remaining tests cover the container
 * that finds lists by name, the holder object whose visibility follows a stored preference, and an
 * object that deactivates itself.
 */
#include "devtools/quick_select.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/blank_space.h"
#include "devtools/qs_scene_list.h"
#include "engine/platform/player_prefs.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using namespace engine;
using ObjectList = QuickSelect::ObjectList;
using Strings = std::vector<std::string>;

// The names go in unsorted so that the two orders differ from the start. In the tests objects[0]
// is b, objects[1] is a and objects[2] is c, whatever later happens to the list.
class QuickSelectTest : public test::EngineTest {
 protected:
  // b, a, c added in that order.
  void SetUp() override {
    EngineTest::SetUp();
    for (const char* name : {"b", "a", "c"}) {
      objects.push_back(Make(name));
      list.Add(objects.back());
    }
  }
  // Reads the names through GetObject, with abc choosing the sorted order. Count returns a float,
  // hence the cast.
  std::vector<std::string> Names(bool abc) {
    std::vector<std::string> out;
    for (int i = 0; i < static_cast<int>(list.Count()); ++i)
      out.push_back(list.GetObject(i, abc)->name());
    return out;
  }
  std::vector<GameObject*> objects;
  ObjectList list{"Props"};
};

TEST_F(QuickSelectTest, KeepsTheDevelopersOrderAndAnOrderByName) {
  EXPECT_EQ(list.listName, "Props");
  EXPECT_EQ(list.Count(), 3.0f);
  EXPECT_EQ(Names(false), (Strings{"b", "a", "c"}));
  EXPECT_EQ(Names(true), (Strings{"a", "b", "c"}));
  EXPECT_EQ(list.ListNr(objects[0], false), 0);
  EXPECT_EQ(list.ListNr(objects[0], true), 1);
  EXPECT_TRUE(list.IsInList(objects[2]));
  GameObject* stranger = Make("d");
  EXPECT_EQ(list.ListNr(stranger, false), -1);
  EXPECT_EQ(list.ListNr(stranger, true), -1);
  EXPECT_FALSE(list.IsInList(stranger));
}

TEST_F(QuickSelectTest, MovesChangeOnlyTheDevelopersOrderAndStopAtTheEnds) {
  // Index 2 is c, which trades places with a before it: b, a, c becomes b, c, a.
  list.MoveUp(2);
  EXPECT_EQ(Names(false), (Strings{"b", "c", "a"}));
  EXPECT_EQ(Names(true), (Strings{"a", "b", "c"}));
  list.MoveDown(0);
  EXPECT_EQ(Names(false), (Strings{"c", "b", "a"}));
  // Past either end, or with no list at all, nothing moves.
  for (int nr : {0, -1, 5}) list.MoveUp(nr);
  // 2 is the last entry and has nowhere to go, while -1 and 3 lie just outside the list.
  for (int nr : {2, -1, 3}) list.MoveDown(nr);
  EXPECT_EQ(Names(false), (Strings{"c", "b", "a"}));
  ObjectList empty("Empty");
  empty.MoveUp(0);
  empty.MoveDown(0);
  EXPECT_EQ(empty.GetObject(0, false), nullptr);
  EXPECT_EQ(empty.GetObject(0, true), nullptr);
  EXPECT_EQ(list.GetObject(3, false), nullptr);
  EXPECT_EQ(list.GetObject(-1, true), nullptr);
}

TEST_F(QuickSelectTest, ListNrStaysInsideListsOfDifferentLengths) {
  // The sorted list lags behind a direct edit of the developer's list, either way.
  list.objects.push_back(Make("z"));
  // The new object is at index 3 of the developer's list, but the sorted list still holds the old
  // three.
  EXPECT_EQ(list.ListNr(list.objects.back().get(), true), -1);
  EXPECT_EQ(list.ListNr(list.objects.back().get(), false), 3);
  // Leaves b alone in the developer's list while the sorted one still reads a, b, c. The search
  // covers the shorter length only, so a is found at 0 and c at 2 is not.
  list.objects.resize(1);
  EXPECT_EQ(list.ListNr(objects[2], true), -1);  // "c" is only in the stale sorted list
  EXPECT_EQ(list.ListNr(objects[1], true), 0);
}

TEST_F(QuickSelectTest, RemoveAndValidateRebuildTheSortedList) {
  list.Add(objects[1]);  // a twice: the first one goes
  // b, a, c, a loses its first a. Dropping the last one instead would give b, a, c.
  list.Remove(objects[1]);
  EXPECT_EQ(Names(false), (Strings{"b", "c", "a"}));
  // The list still has entries for the destroyed objects until Validate drops them. Their raw
  // pointers in objects are not used again.
  DestroyImmediate(objects[0]);
  DestroyImmediate(objects[2]);
  list.Validate();
  EXPECT_EQ(Names(false), (Strings{"a"}));
  EXPECT_EQ(Names(true), (Strings{"a"}));
  // A sorted list that is empty is rebuilt when read.
  list.orderedObjects.clear();
  // Reading in name order is enough to refill the list, with no call to Validate.
  EXPECT_EQ(list.GetObject(0, true)->name(), "a");
}

TEST_F(QuickSelectTest, TheContainerMakesAndFindsListsByExactName) {
  QuickSelect::ListContainer container(QuickSelect::ListType::Hierarchy);
  EXPECT_EQ(container.listType, QuickSelect::ListType::Hierarchy);
  // Pins the number behind the enumerator, so reordering the enum fails here.
  EXPECT_EQ(static_cast<int>(QuickSelect::ListType::SceneSelection), 3);
  container.CreateList("Lamps");
  container.AddList(list);
  container.CreateList("Lamps");
  ASSERT_EQ(container.lists.size(), 3u);
  // Names need not be unique, and the first match wins. The address is taken after the last
  // insertion, because a growing vector may move its elements.
  EXPECT_EQ(container.GetList("Lamps"), &container.lists[0]);
  EXPECT_EQ(container.GetList("Props")->Count(), 3.0f);
  EXPECT_EQ(container.GetList("props"), nullptr);
  EXPECT_EQ(container.GetList("Lamps "), nullptr);
}

TEST_F(QuickSelectTest, TheSceneListHolderIsHiddenUnlessThePreferenceHoldsOne) {
  EXPECT_FALSE(QS_SceneList::ShowSceneList());
  GameObject* holder = Make("QuickSelect");
  holder->AddComponent<QS_SceneList>();
  EXPECT_EQ(holder->hideFlags, QS_SceneList::kHideInHierarchy);
  QS_SceneList::SetShowSceneList(true);
  EXPECT_EQ(PlayerPrefs::GetInt(QS_SceneList::kShowPref), 1);
  // Changing the preference does not touch the holder by itself. It is read again when the holder
  // is enabled.
  holder->SetActive(false);
  holder->SetActive(true);
  EXPECT_EQ(holder->hideFlags, QS_SceneList::kNoHide);
  PlayerPrefs::SetInt(QS_SceneList::kShowPref, 2);
  // Only a stored 1 is expected to show the holder, so a plain nonzero test would be wrong here.
  EXPECT_FALSE(QS_SceneList::ShowSceneList());
}

TEST_F(QuickSelectTest, ABlankSpaceSwitchesItselfOff) {
  GameObject* go = Make("Blank");
  go->AddComponent<BlankSpace>();
  StepFrames(1);
  EXPECT_FALSE(go->activeSelf());
}

}  // namespace
}  // namespace game
