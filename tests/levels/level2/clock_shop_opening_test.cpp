/*
 * Tests a shop door that opens by the hub clock's hours or, outside them, by a secret key. Enable
 * sets the time and switches the hub on, taps are sent straight through Controll's tapped-collider
 * event, and ExitRecorder notes the room the door leads to. The sign follows the hours alone,
 * while the lights and bushes also follow the key, after delays that the tests bracket with small
 * time steps. Key ownership, its first use and the way back are held in static flags, so SetUp
 * clears them before each test.
 */
#include "levels/level2/clock_shop_opening.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "framework/clock/clock.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "interface/complex_ui_item.h"
#include "interface/main_menu.h"
#include "levels/level2/clock_shop_key.h"
#include "levels/level2/clockshop_bushes.h"
#include "tests/levels/level2/level2_kit.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;
using N = Room::Name;

// The hub's door with its clock, sign, lights, bushes and the key it shows when used;
// the hub room records where the door sends it. Nine till noon, as the game's shop.
class ClockShopOpeningTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MainMenu::Load = true;
    AudioManager::Instance();
    ClockShopOpening::HasSecretKey = false;
    ClockShopOpening::ShowedUnlocking = false;
    ClockShopOpening::goneInWithKey = false;
    ClockShopOpening::IsOpen = false;
    clock = Make("HubClock")->AddComponent<Clock>();
    sign = Make("Sign");
    lights = Make("Lights");
    GameObject* bushes = Make("Bushes");
    lit = Make("Lit", bushes);
    plain = Make("Plain", bushes);
    auto* b = bushes->AddComponent<ClockshopBushes>();
    b->litBushes = lit;
    b->defaultBushes = plain;
    door = Make("Door")->AddComponent<BoxCollider>();
    key = Make("DoorKey");
    // Starts hidden, so the tests can tell whether using the door made it appear.
    key->SetActive(false);
    item = Make("ClosedDoorItem")->AddComponent<UIItemDisplay::Complex_UIItem>();
    hubObject = Make("Hub");
    // Stays inactive until Enable, so the door logic starts with its references and the time
    // already set.
    hubObject->SetActive(false);
    hub = hubObject->AddComponent<ExitRecorder>();
    opening = hubObject->AddComponent<ClockShopOpening>();
    opening->clock = clock;
    opening->hours = {9, 12};
    opening->sign = sign;
    opening->lights = lights;
    opening->coll = door;
    opening->uiItem = item;
    opening->localUIShow.transform = key->transform();
  }
  // Converts hours at 360 degrees each, so 8.25 becomes 2970, a quarter past eight. The time is
  // set before the hub wakes, one frame lets the door settle, and the sounds of entering are
  // cleared so that later counts cover the test's own actions.
  void Enable(float hour) {
    clock->minuteAngle = hour * 360;
    hubObject->SetActive(true);
    StepFrames(1);
    Aurix::ClearCalls();
  }
  // The event's flag is true for the press and false for the release; the door acts on the
  // release.
  void TapDoor() {
    Controll::onTappedCollider.Invoke(door, true);
    Controll::onTappedCollider.Invoke(door, false);
  }
  // Leaves the sign out on purpose, because a shop lit by the key still shows the sign. LooksOpen
  // and LooksShut can both be false when the parts disagree, so neither is the plain opposite of
  // the other.
  bool LooksOpen() const {
    return ClockShopOpening::IsOpen && lights->activeSelf() && lit->activeSelf() &&
           !plain->activeSelf();
  }
  bool LooksShut() const {
    return !ClockShopOpening::IsOpen && !lights->activeSelf() && !lit->activeSelf() &&
           plain->activeSelf();
  }

  Clock* clock = nullptr;
  GameObject *sign = nullptr, *lights = nullptr, *lit = nullptr, *plain = nullptr;
  GameObject* key = nullptr;
  BoxCollider* door = nullptr;
  UIItemDisplay::Complex_UIItem* item = nullptr;
  GameObject* hubObject = nullptr;
  ExitRecorder* hub = nullptr;
  ClockShopOpening* opening = nullptr;
};

TEST_F(ClockShopOpeningTest, TheHoursCountFromTheirFirstToTheirLastMomentBothIncluded) {
  Enable(3);
  struct Case {
    float minuteAngle;
    bool open;
  };
  // Half a degree is five seconds of clock time: 3239.5 is still shut and 3240 open, 4320 is still
  // open and 4320.5 shut.
  for (const Case& c : {Case{9 * 360 - 0.5f, false}, Case{9 * 360, true}, Case{10.5f * 360, true},
                        Case{12 * 360, true}, Case{12 * 360 + 0.5f, false}, Case{0, false}}) {
    SCOPED_TRACE(c.minuteAngle);
    clock->minuteAngle = c.minuteAngle;
    // The answer is taken from the clock directly, before a frame has passed; the scene objects
    // need the step below to catch up.
    EXPECT_EQ(opening->ClockShopIsOpen(), c.open);
    // The sign, the lights and the bushes follow in the same frame.
    StepFrames(1);
    EXPECT_EQ(sign->activeSelf(), !c.open);
    EXPECT_TRUE(c.open ? LooksOpen() : LooksShut());
  }
}

TEST_F(ClockShopOpeningTest, TheDoorTakesEachOfItsFourWays) {
  struct Case {
    std::string what;
    float hour;
    bool key, shown;
    N room;  // None: the door stays shut
    bool unlockSound;
  };
  const std::vector<Case> cases{
      {"open by the hours", 10, false, false, N::_02_Clockshop_Day, false},
      {"open by the hours, key or not", 10, true, false, N::_02_Clockshop_Day, false},
      {"shut without the key", 8.25f, false, false, N::None, false},
      {"shut, the key used for the first time", 8.25f, true, false, N::_02_Clockshop_Night, true},
      {"shut, the key used before", 8.25f, true, true, N::_02_Clockshop_Night, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Switches the hub off while the flags change, so Enable makes it start afresh with this row's
    // state.
    hubObject->SetActive(false);
    hub->exits.clear();
    ClockShopOpening::HasSecretKey = c.key;
    ClockShopOpening::ShowedUnlocking = c.shown;
    ClockShopOpening::goneInWithKey = false;
    key->SetActive(false);
    Enable(c.hour);
    Controll::onTappedCollider.Invoke(door, true);
    EXPECT_TRUE(hub->exits.empty()) << "a press alone does nothing";
    Controll::onTappedCollider.Invoke(door, false);
    if (c.room == N::None) {
      EXPECT_TRUE(hub->exits.empty());
      EXPECT_TRUE(LogContains("'ClosedDoorItem' is not shown")) << "the closed door is asked for";
      continue;
    }
    ASSERT_EQ(hub->exits, std::vector<N>{c.room});
    EXPECT_EQ(key->activeSelf(), c.unlockSound) << "the key shows only on its first use";
    // Long enough for the delayed lock and light sounds to have played, so a count of zero means
    // they were not coming.
    StepSeconds(1);
    EXPECT_EQ(Count("cs_unlock_door"), c.unlockSound ? 1 : 0);
    // The switch sounds when the key lights the shop, on later uses as well as the first, whereas
    // the lock sounds on the first alone.
    EXPECT_EQ(Count("cs_light_switch"), c.room == N::_02_Clockshop_Night ? 1 : 0);
    if (c.key && c.room == N::_02_Clockshop_Night) {
      EXPECT_TRUE(ClockShopOpening::ShowedUnlocking);
    }
  }
}

TEST_F(ClockShopOpeningTest, TheKeyLightsTheShopAfterItsDelayAndTheReturnPutsItOut) {
  ClockShopOpening::HasSecretKey = true;
  Enable(8.25f);
  TapDoor();
  // The steps add up to 0.25, 0.375, 0.6875 and 0.8125 s after the tap, which brackets the lock at
  // 0.3 s and the light at 0.75 s.
  StepSeconds(0.25f);
  EXPECT_EQ(Count("cs_unlock_door"), 0);
  StepSeconds(0.125f);
  EXPECT_EQ(Count("cs_unlock_door"), 1) << "the lock sounds 0.3 s after the tap";
  StepSeconds(0.3125f);
  EXPECT_TRUE(LooksShut()) << "still dark 0.69 s after the tap";
  StepSeconds(0.125f);
  EXPECT_TRUE(LooksOpen()) << "lit 0.75 s after the tap";
  EXPECT_TRUE(sign->activeSelf()) << "the hours still keep the shop shut";
  EXPECT_TRUE(ClockShopOpening::goneInWithKey);

  // Back in the hub: still lit until 0.75 s after it is shown again.
  hubObject->SetActive(false);
  // Switched on directly and not through Enable, whose extra frame would add to the delay being
  // measured.
  hubObject->SetActive(true);
  Aurix::ClearCalls();
  StepSeconds(0.5f);
  EXPECT_TRUE(LooksOpen());
  // Reaches 0.875 s after the return, past the 0.75 s at which the shop goes dark.
  StepSeconds(0.375f);
  EXPECT_TRUE(LooksShut());
  EXPECT_FALSE(ClockShopOpening::goneInWithKey);
  // The sounds were cleared on the return, so this one is the light going out.
  EXPECT_EQ(Count("cs_light_switch"), 1);
}

TEST_F(ClockShopOpeningTest, ASwipeEndingOnTheDoorIsNoKnock) {
  Enable(10);
  Controll::onTappedCollider.Invoke(door, true);
  // Set between press and release, so the release counts as the end of a swipe. At ten o'clock the
  // same release would otherwise lead into the shop.
  Controll::SwipedALot = true;
  Controll::onTappedCollider.Invoke(door, false);
  // Static, so it is put back before it can affect other tests.
  Controll::SwipedALot = false;
  EXPECT_TRUE(hub->exits.empty());
}

TEST_F(ClockShopOpeningTest, WithoutBushesInTheSceneTheDoorStillLights) {
  // The parent of Lit is the bushes object. Destroying it takes lit and plain with it, so
  // LooksOpen and LooksShut, which read both, must not be called in this test.
  DestroyImmediate(lit->transform()->parent()->gameObject());
  Enable(10);
  EXPECT_TRUE(ClockShopOpening::IsOpen);
  EXPECT_TRUE(lights->activeSelf());
}

TEST_F(ClockShopOpeningTest, ThePickedUpKeyIsOwnedSavedAndGoneOnTheNextLoad) {
  for (bool brenna : {true, false}) {
    SCOPED_TRACE(brenna);
    // Has to be cleared before the key component is added, since an owned key switches its object
    // off.
    ClockShopOpening::HasSecretKey = false;
    SisterSet::SetBrenna(brenna);
    GameObject* found = Make("SecretKey");
    auto* k = found->AddComponent<ClockShopKey>();
    // Drops earlier sounds so that the exact list below holds the pickup alone.
    Aurix::ClearCalls();
    k->TapReaction();
    EXPECT_TRUE(ClockShopOpening::HasSecretKey);
    EXPECT_TRUE(SaveSystem::GetBool("02.Key", false));
    EXPECT_EQ(Events(),
              std::vector<std::string>{std::string(brenna ? "intr_press_bre" : "intr_press_iso") +
                                       "@SecretKey"});
    // Made while the key is owned; the object is already inactive right after the component is
    // added, with no frame stepped.
    GameObject* again = Make("SecretKey2");
    again->AddComponent<ClockShopKey>();
    EXPECT_FALSE(again->activeSelf()) << "an owned key lies nowhere";
  }
}

}  // namespace
}  // namespace game::testing
