/*
 * Enters and leaves the two clock shop rooms directly and checks the sound events, the location
 * state, the static visit flag and the save made by the night room. The night room writes the flag
 * that the day room reads, together with the chosen sister, to decide whether its raven and gems
 * appear. Sound calls pile up in one shared log, so each check clears it before the step it
 * measures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "framework/core/sister_set.h"
#include "framework/input/tap_circles.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "interface/main_menu.h"
#include "levels/level2/clockshop02_day.h"
#include "levels/level2/clockshop02_night.h"
#include "tests/levels/level2/level2_kit.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

class Clockshop02RoomsTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MainMenu::Load = true;
    AudioManager::Instance();
    // The flag is static and outlives a test, so a leftover true would let the check after Enter
    // pass by itself.
    Clockshop02_Night::HasBeenEntered = false;
  }
  // Walks the whole log and keeps the last state set, as name=value; with no such call it returns
  // an empty string.
  static std::string State() {
    std::string s;
    for (const AurixCall& c : Aurix::calls()) {
      if (c.op == AurixOp::SetState) s = c.name + "=" + c.value;
    }
    return s;
  }
};

TEST_F(Clockshop02RoomsTest, TheNightShopSoundsRecordsTheVisitAndSavesOnEveryEntry) {
  GameObject* go = Make("Night");
  auto* night = go->AddComponent<Clockshop02_Night>();
  for (int entry = 0; entry < 2; ++entry) {
    Aurix::ClearCalls();
    TapCircles::LightAngle = 0;
    night->Enter();
    EXPECT_EQ(Events(), (std::vector<std::string>{"clock_shop_enter@Night", "amb_cs_open@Night",
                                                  "amb_rain_inside@Night"}));
    EXPECT_EQ(State(), "location=house");
    EXPECT_EQ(TapCircles::LightAngle, -55);
    EXPECT_TRUE(Clockshop02_Night::HasBeenEntered);
    EXPECT_TRUE(SaveSystem::GetBool("02.Night", false));
    // Taken back so that the second entry has to save again to pass, even though the visit flag is
    // already true by then.
    SaveSystem::SetBool("02.Night", false);
  }
  Aurix::ClearCalls();
  night->Exit(Room::Name::_02_Hub);
  EXPECT_EQ(Events(), std::vector<std::string>{"clock_shop_enter@Night"})
      << "the door sounds on leaving";
  EXPECT_EQ(State(), "location=forest");
}

TEST_F(Clockshop02RoomsTest, AfterTheNightTheFirstSistersDayShopHasNeitherRavenNorGems) {
  struct Case {
    bool brenna, nightSeen, shown;
  };
  // All four combinations: the raven and gems go missing only when both flags are true.
  for (const Case& c : {Case{true, true, false}, Case{true, false, true}, Case{false, true, true},
                        Case{false, false, true}}) {
    SCOPED_TRACE(::testing::Message() << c.brenna << c.nightSeen);
    SisterSet::SetBrenna(c.brenna);
    Clockshop02_Night::HasBeenEntered = c.nightSeen;
    GameObject* go = Make("Day");
    auto* day = go->AddComponent<Clockshop02_Day>();
    day->raven = Make("Raven", go);
    day->gems = Make("Gems", go);
    Aurix::ClearCalls();
    day->Enter();
    EXPECT_EQ(day->raven->activeSelf(), c.shown);
    EXPECT_EQ(day->gems->activeSelf(), c.shown);
    // Without a swipe camera the room's own object carries the shop's ambience.
    EXPECT_EQ(Events(), (std::vector<std::string>{"clock_shop_enter@Day", "amb_rain_inside@Day",
                                                  "amb_cs_open@Day"}));
    EXPECT_EQ(State(), "location=house");
    DestroyImmediate(go);
  }
}

}  // namespace
}  // namespace game::testing
