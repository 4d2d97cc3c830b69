/*
 * Steps a small room scene through changes of room and checks at each frame what the manager, the
 * fade overlay and the two rooms show. A change test loads the scene, lets its opening fade pass
 * with SettleStartUp, puts fade durations on the room being left, calls ChangeRoom and then counts
 * frames. The rooms and the change event write into one shared list, so the order of calls can be
 * compared as well. Further tests cover the level start, refused changes, overlapping changes, a
 * scene without a manager, and the mapping from class names to room names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "framework/core/sister_set.h"
#include "tests/framework/rooms/room_fixture.h"
#include "tests/support/counting_allocator.h"

namespace game::testing {
namespace {

using namespace engine;
using N = Room::Name;
using Strings = std::vector<std::string>;

TEST_F(RoomSceneTest, ChangeOfRoomStepByStep) {
  Load();
  SettleStartUp();
  // 8 frames out, 4 held, 2 held, 8 in.
  SetTiming(shop, 0.25f, 0.125f, 0.0625f, 0.25f);
  // The change takes hold inside this call: frame 0 of the table is checked before any step and
  // already expects IsChanging and the overlay.
  RoomManager::ChangeRoom(N::_01_Clockshop, N::_01_House);

  struct Frame {
    int first, last;
    bool changing, covered, houseShown;
  };
  // The borders are running sums of the durations at 32 frames a second: the swap at 8 + 4 = 12,
  // the fade in at 12 + 2 = 14, the overlay gone at 14 + 8 = 22.
  const std::vector<Frame> table{
      {0, 11, true, true, false},    // fade out (0-8), hold
      {12, 13, true, true, true},    // swapped; hold
      {14, 21, false, true, true},   // fade in: input is open again
      {22, 24, false, false, true},  // overlay hidden
  };
  for (const Frame& f : table) {
    for (int frame = f.first; frame <= f.last; ++frame) {
      // One step per turn, so the rows must follow each other without a gap; a skipped frame
      // number would shift the rows after it.
      if (frame > 0) StepFrames(1);
      SCOPED_TRACE("frame " + std::to_string(frame));
      EXPECT_EQ(RoomManager::IsChanging, f.changing);
      EXPECT_EQ(effects.fadeObject->activeSelf(), f.covered);
      EXPECT_EQ(house->gameObject()->activeSelf(), f.houseShown);
      // Exactly one of the two rooms is shown at any frame, also at the swap.
      EXPECT_NE(shop->gameObject()->activeSelf(), f.houseShown);
      if (frame == 8) {
        EXPECT_FLOAT_EQ(effects.fade->visibility, 1.0f) << "fully out";
      }
    }
  }
  // The old room hears of the full fade before the listeners hear of the new room, and Enter comes
  // last, with the active room already set and input still closed. No Exit is recorded because the
  // test calls ChangeRoom itself.
  EXPECT_EQ(RoomCalls(), (Strings{"FadedOut _01_Clockshop", "event _01_House",
                                  "Enter _01_House active=_01_House changing"}));
  EXPECT_EQ(RoomManager::ActiveRoom(), N::_01_House);
  EXPECT_EQ(effects.vignette->centerSize, 0.8f) << "the incoming room's vignette settings";
  EXPECT_EQ(effects.vignette->edgeSize, 1.2f);
}

TEST_F(RoomSceneTest, ChangeWithAllDurationsZeroStillTakesFourFrames) {
  Load();
  SettleStartUp();
  SetTiming(shop, 0, 0, 0, 0);
  RoomManager::ChangeRoom(N::_01_Clockshop, N::_01_House);
  struct Frame {
    bool changing, covered, houseShown;
  };
  // Row n is the state after n steps. Zero durations do not merge the phases, so the swap shows
  // after step 2 and the overlay goes after step 4.
  const std::vector<Frame> table{{true, true, false},  // fade out done in its first step
                                 {true, true, false},  // out ends; hold
                                 {true, true, true},   // swap; hold
                                 {false, true, true},  // fade in begins
                                 {false, false, true}};
  for (std::size_t frame = 0; frame < table.size(); ++frame) {
    if (frame > 0) StepFrames(1);
    EXPECT_EQ(RoomManager::IsChanging, table[frame].changing) << frame;
    EXPECT_EQ(effects.fadeObject->activeSelf(), table[frame].covered) << frame;
    EXPECT_EQ(house->gameObject()->activeSelf(), table[frame].houseShown) << frame;
  }
}

TEST_F(RoomSceneTest, ChangeToTheSameRoomRunsTheWholeSequenceOnIt) {
  Load();
  SettleStartUp();
  SetTiming(shop, 0, 0, 0, 0);
  RoomManager::ChangeRoom(N::_01_Clockshop, N::_01_Clockshop);
  // One step more than the four a change without durations needs.
  StepFrames(5);
  EXPECT_EQ(RoomCalls(), (Strings{"FadedOut _01_Clockshop", "event _01_Clockshop",
                                  "Enter _01_Clockshop active=_01_Clockshop changing"}));
  EXPECT_TRUE(shop->gameObject()->activeSelf());
  EXPECT_FALSE(RoomManager::IsChanging);
}

TEST_F(RoomSceneTest, UnknownRoomIsLoggedByNameAndChangesNothing) {
  Load();
  SettleStartUp();
  // IsChanging is set by hand to both values, so a refused change that set or cleared it would
  // fail one of the two passes.
  for (bool changing : {false, true}) {
    RoomManager::IsChanging = changing;
    RoomManager::ChangeRoom(N::_01_Hub, N::_01_House);
    EXPECT_EQ(RoomManager::IsChanging, changing) << "stays as it was";
  }
  EXPECT_EQ(LogCount("Can't transition from '_01_Hub' to '_01_House'"), 2u);
  // The reverse case: the room being left is known here, but the target is not in the manager.
  RoomManager::ChangeRoom(N::_01_Clockshop, N::ExitToIntro);
  EXPECT_TRUE(LogContains("Can't transition from '_01_Clockshop' to 'ExitToIntro'"));
  StepFrames(3);
  EXPECT_TRUE(RoomCalls().empty());
  EXPECT_TRUE(shop->gameObject()->activeSelf());
  EXPECT_FALSE(effects.fadeObject->activeSelf());
}

TEST_F(RoomSceneTest, ConcurrentChangesTheFirstToReachTheFadeInOpensInput) {
  Load();
  SettleStartUp();
  SetTiming(shop, 0, 0, 2.0f, 0);  // a long hold before its fade in
  SetTiming(house, 0, 0, 0, 0);
  RoomManager::ChangeRoom(N::_01_Clockshop, N::_01_House);
  // With no fade out and no hold after it, two steps reach the swap; the first change then waits
  // in its 2 second hold.
  StepFrames(2);
  ASSERT_TRUE(house->gameObject()->activeSelf());
  RoomManager::ChangeRoom(N::_01_House, N::_01_Clockshop);  // by code, while the first holds
  // The second change reaches its fade in on its third step and clears the IsChanging that both
  // changes share.
  StepFrames(3);
  EXPECT_FALSE(RoomManager::IsChanging) << "the quick change cleared it";
  EXPECT_TRUE(shop->gameObject()->activeSelf());
  // Read after the quick change has started its last fade, so the one further call counted below
  // belongs to the slow change.
  int fades = Fade::fadeCallNumber;
  StepSeconds(2.0f);
  EXPECT_EQ(Fade::fadeCallNumber, fades + 1) << "the slow change still ends with its fade in";
  EXPECT_FALSE(RoomManager::IsChanging);
}

TEST_F(RoomSceneTest, LevelStartGivesEveryRoomItsSisterContentAndEntersTheShownOne) {
  SisterSet::SetBrenna(false);
  SceneManager::ClearRegistry();
  GameObject* shopIsolde = nullptr;
  GameObject* houseBrenna = nullptr;
  GameObject* houseIsolde = nullptr;
  // Build must run first, since shop and house exist only after it. The locals are captured by
  // reference and filled during Load.
  SceneManager::Register("RoomScene", [&](Scene&) {
    Build();
    shopIsolde = Make("ShopIsolde", shop->gameObject());
    shopIsolde->SetActive(false);
    shop->isoldePrefab = shopIsolde;  // its first sister's content is empty
    houseBrenna = Make("HouseBrenna", house->gameObject());
    houseIsolde = Make("HouseIsolde", house->gameObject());
    houseIsolde->SetActive(false);
    house->brennaPrefab = houseBrenna;
    house->isoldePrefab = houseIsolde;
  });
  Load();
  EXPECT_TRUE(shopIsolde->activeSelf());
  EXPECT_FALSE(houseBrenna->activeSelf()) << "inactive rooms get their content too";
  EXPECT_TRUE(houseIsolde->activeSelf());
  EXPECT_EQ(RoomManager::ActiveRoom(), N::_01_Clockshop);
  EXPECT_EQ(effects.vignette->centerSize, 0.9f);

  SisterSet::SetBrenna(true);
  // Called on a hidden room: its content follows the sister setting without the room being shown.
  house->Load();
  EXPECT_TRUE(houseBrenna->activeSelf());
  EXPECT_FALSE(houseIsolde->activeSelf());

  manager->ActivateRoom(N::_01_House);
  EXPECT_FALSE(shop->gameObject()->activeSelf());
  EXPECT_TRUE(house->gameObject()->activeSelf());
  EXPECT_FALSE(shopIsolde->activeSelf()) << "ActivateRoom loads every room first";
}

TEST_F(RoomSceneTest, LookUpTakesTheFirstRoomOfAName) {
  Load();
  GameObject* second = Make("SecondHouse");
  second->SetActive(false);
  auto* other = second->AddComponent<House01>();
  // Appended behind the scene's own house, so a search from the front meets that one first.
  manager->rooms.push_back(other);
  EXPECT_EQ(manager->GetRoomObject(N::_01_House), house);
  EXPECT_EQ(manager->GetRoomObject(N::_03_Tower), nullptr);
}

TEST_F(RoomSceneTest, SteadyFramesOutsideAChangeAllocateNothing) {
  Load();
  SettleStartUp();
  SetTiming(shop, 0.25f, 0, 0, 0.25f);
  RoomManager::ChangeRoom(N::_01_Clockshop, N::_01_House);
  // The change lasts 0.25 + 0.25 seconds, so it is well over before the counting starts.
  StepSeconds(1.0f);  // a change leaves nothing behind that allocates
  ASSERT_FALSE(RoomManager::IsChanging);
  test::AllocationScope scope;
  StepFrames(32);
  EXPECT_EQ(scope.count(), 0u);
}

// Built on the bare engine fixture, so no scene and no RoomManager exist.
class NoManagerTest : public test::EngineTest {};

TEST_F(NoManagerTest, WithoutAManagerChangesAndTheActiveRoomAreSilent) {
  Make("Empty");
  RoomManager::ChangeRoom(N::_01_Hub, N::_01_House);
  RoomManager::SetActiveRoom(N::_01_House);
  EXPECT_EQ(RoomManager::ActiveRoom(), N::None);
  EXPECT_FALSE(RoomManager::IsChanging);
  EXPECT_TRUE(LogLines(LogType::Error).empty());
}

TEST(RoomNames, EveryRoomClassHasItsTableName) {
  struct Case {
    const char* cls;
    N name;
    const char* spelled;
  };
  // The chapter digits move from the end of the class name to the front: "Clockshop02_Day" becomes
  // "_02_Clockshop_Day".
  const std::vector<Case> table{
      {"Intro", N::Intro, "Intro"},
      {"Hub01", N::_01_Hub, "_01_Hub"},
      {"Clockshop01", N::_01_Clockshop, "_01_Clockshop"},
      {"House01", N::_01_House, "_01_House"},
      {"Well01", N::_01_Well, "_01_Well"},
      {"PreIntro", N::PreIntro, "PreIntro"},
      {"EndText", N::EndText, "EndText"},
      {"Hub02", N::_02_Hub, "_02_Hub"},
      {"Clockshop02_Day", N::_02_Clockshop_Day, "_02_Clockshop_Day"},
      {"Clockshop02_Night", N::_02_Clockshop_Night, "_02_Clockshop_Night"},
      {"House02", N::_02_House, "_02_House"},
      {"PostOffice02", N::_02_PostOffice, "_02_PostOffice"},
      {"Hub03", N::_03_Hub, "_03_Hub"},
      {"Clockshop03", N::_03_Clockshop, "_03_Clockshop"},
      {"House03", N::_03_House, "_03_House"},
      {"PostOffice03", N::_03_PostOffice, "_03_PostOffice"},
      {"Tower03", N::_03_Tower, "_03_Tower"},
      {"TicketBooth", N::None, "None"},  // a zoom target, no room class
      {"Room", N::None, "None"},
  };
  for (const Case& c : table) {
    EXPECT_EQ(Room::NameOfClass(c.cls), c.name) << c.cls;
    EXPECT_EQ(Room::ToString(c.name), c.spelled) << c.cls;
  }
  EXPECT_EQ(Room::ToString(N::_01_TicketBooth), "_01_TicketBooth");
  EXPECT_EQ(Room::ToString(N::ExitToIntro), "ExitToIntro");
  // A value outside the enum still gives a printable string.
  EXPECT_EQ(Room::ToString(static_cast<N>(42)), "?");
}

class UnnamedRoom : public Room {};
class RoomNameTest : public test::EngineTest {};

// The name is asked for twice, but the error is logged once. A class from the table finds its name
// without any manager.
TEST_F(RoomNameTest, AClassOutsideTheTableIsNoneAndLoggedOnce) {
  auto* room = Make("Odd")->AddComponent<UnnamedRoom>();
  EXPECT_EQ(room->RoomName(), N::None);
  EXPECT_EQ(room->RoomName(), N::None);
  EXPECT_EQ(LogCount("Room 'Odd': the class UnnamedRoom has no room name"), 1u);
  EXPECT_EQ(Make("Shop")->AddComponent<Clockshop01>()->RoomName(), N::_01_Clockshop);
}

}  // namespace
}  // namespace game::testing
