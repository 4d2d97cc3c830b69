// The built basement: entering sounds each sister's house, and each furnishing holds its
// own rope, wine, hunt and solved text, wired to the room's camera and counter.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/engine_commands.h"
#include "engine/audio/aurix.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/text/typeset.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/core/sister_set.h"
#include "framework/rooms/room_manager.h"
#include "levels/level2/barrel_crash.h"
#include "levels/level2/basement_text_manager.h"
#include "levels/level2/house02.h"
#include "levels/level2/house_rope.h"
#include "levels/level2/hunt_the_lizzard.h"
#include "levels/level2/puddle_text.h"
#include "levels/level2/solved_texts.h"
#include "scenes/scene_list.h"
#include "tests/levels/level2/level2_kit.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

// Loads no scene itself: a test that depends on the sister must choose her first and then load
// "Level2".
class House02RoomTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterScenes();
  }
};

TEST_F(House02RoomTest, EnteringSoundsTheSistersHouseWithTheRainAtFull) {
  for (bool brenna : {true, false}) {
    SCOPED_TRACE(brenna);
    SisterSet::SetBrenna(brenna);
    LoadSceneNow("Level2");
    // Cleared after the load, so the counts below cover Enter alone and not what the load or the
    // other sister's pass has logged.
    engine::Aurix::ClearCalls();
    engine::GameObject* go = app::FindObjectIncludingHidden("House02");
    ASSERT_NE(go, nullptr);
    go->GetComponent<House02>()->Enter();
    EXPECT_EQ(Count(brenna ? "amb_house_brenna" : "amb_house_isolde"), 1);
    EXPECT_EQ(Count(brenna ? "amb_house_isolde" : "amb_house_brenna"), 0);
    EXPECT_EQ(Count("amb_rain_inside"), 1);
    std::vector<float> percentage;
    for (const engine::AurixCall& c : engine::Aurix::calls())
      if (c.op == engine::AurixOp::SetRTPC && c.name == "percentage")
        percentage.push_back(c.number);
    // Comparing whole lists also fixes the number of calls: exactly one percentage is sent, and
    // its value is 1. A 0 followed by a 1 would fail.
    EXPECT_EQ(percentage, std::vector<float>{1});
  }
}

TEST_F(House02RoomTest, EachFurnishingHoldsItsFoundTextsAndTheirFlight) {
  LoadSceneNow("Level2");
  // One load serves both sisters, since both furnishings are in the scene and the lookup also
  // finds hidden objects.
  for (const char* sister : {"Brenna", "Isolde"}) {
    SCOPED_TRACE(sister);
    const std::string at = std::string("House02/") + sister + "/";
    engine::GameObject* solved = app::FindObjectIncludingHidden(at + "SolvedTexts");
    ASSERT_NE(solved, nullptr);
    auto* flight = solved->GetComponent<SolvedTexts>();
    ASSERT_NE(flight, nullptr);
    // Compares pointers, because the other furnishing has components of the same types: a link
    // crossed over to the other sister would be non-null and still wrong.
    EXPECT_EQ(flight->rope.get(),
              app::FindObjectIncludingHidden(at + "Rope")->GetComponent<HouseRope>());
    EXPECT_EQ(flight->puddle.get(),
              app::FindObjectIncludingHidden(at + "WineBarrel")->GetComponent<PuddleText>());
    EXPECT_EQ(flight->lizzard.get(),
              app::FindObjectIncludingHidden(at + "LizardHunt")->GetComponent<HuntTheLizzard>());
    for (const auto& goal : flight->textMeshes) EXPECT_NE(goal.get(), nullptr);
    EXPECT_NE(flight->rope->verticalCam.get(), nullptr);
    EXPECT_NE(flight->puddle->verticalCam.get(), nullptr);
    EXPECT_NE(flight->lizzard->swipeCam.get(), nullptr);
  }
}

// The found-text zones count only what they are there for: neither the floor nor the cork
// they lie by, nor the barrel's pieces flying off, light the glows before the texts are
// found; the three texts then chime once. One sister a case: the found flags are statics.
class FoundTextZonesTest : public House02RoomTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FoundTextZonesTest, OnlyTheFoundTextsLightTheGlows) {
  const bool brenna = GetParam();
  SisterSet::SetBrenna(brenna);
  LoadSceneNow("Level2");
  RoomManager::ChangeRoom(Room::Name::_02_Hub, Room::Name::_02_House);
  StepSeconds(3);
  const std::string at = std::string("House02/") + (brenna ? "Brenna" : "Isolde") + "/";
  engine::GameObject* counterObject = app::FindObjectIncludingHidden(at + "TextCounter");
  ASSERT_NE(counterObject, nullptr);
  auto* counter = counterObject->GetComponent<BasementTextManager>();
  ASSERT_NE(counter, nullptr);
  // An ASSERT in a lambda returns from the lambda alone, so after a failed tap the failure is
  // recorded and the test carries on. The two frames let the tap be handled before the next step.
  auto tap = [&](const std::string& name) {
    engine::GameObject* go = app::FindObjectIncludingHidden(at + name);
    ASSERT_NE(go, nullptr) << name;
    engine::Vector2 p;
    ASSERT_TRUE(app::AimThroughOwnCamera(go, p)) << name;
    engine::InputDriver::Tap(p);
    StepFrames(2);
  };
  EXPECT_EQ(counter->currText, 0) << "entering";

  // Forty taps at least 0.2 seconds apart take about 8 seconds, and 8 more pass before the counter
  // is read, so that pieces still in flight have time to reach the zones.
  for (int i = 0; i < 40; ++i) {
    tap("Barrel/Turn/BarrelBody");
    StepSeconds(0.2f);
  }
  StepSeconds(8);
  // Fatal, because with the barrel still whole the unchanged counter below would prove nothing
  // about its pieces.
  ASSERT_TRUE(BarrelCrash::OpenBottom);
  EXPECT_EQ(counter->currText, 0) << "the barrel broken";

  // Drops the sounds of entering and of the barrel, so the chimes counted at the end come from the
  // taps that follow.
  engine::Aurix::ClearCalls();
  tap("Rope/RopeTap");
  StepSeconds(1.5f);
  tap("WineBarrel/Cork");
  StepSeconds(1.5f);
  tap("VaseA");
  StepSeconds(3);
  tap("VaseB");
  StepSeconds(12);
  // The counter ends at 4 although three texts are found and three chimes sound, so its value is
  // not simply the number of texts.
  EXPECT_EQ(counter->currText, 4) << "the three texts found";
  EXPECT_EQ(Count("event_chimes"), 3);
  EXPECT_EQ(Count("gen_positive"), 1);
}

INSTANTIATE_TEST_SUITE_P(Sisters, FoundTextZonesTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           // Names the cases by sister, so they end in /Brenna and /Isolde instead
                           // of /0 and /1. GoogleTest wants these names unique and made of
                           // letters, digits and underscores.
                           return i.param ? "Brenna" : "Isolde";
                         });

}  // namespace
}  // namespace game::testing
