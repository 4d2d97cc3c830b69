// What each sister's screen shows of her clues, as a player reaches each room: "look"
// lists her own clue carriers with what they show, and none of her sister's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/engine_commands.h"
#include "app/look.h"
#include "app/script.h"
#include "framework/core/sister_set.h"
#include "scenes/scene_list.h"
#include "tests/app/script_fixture.h"

namespace game::testing {
namespace {

// A carrier is given as the tail of an object's path, which Find matches against what the screen
// lists. A null sprite changes the check: the item must then show some text, whatever its wording.
struct Clue {
  const char* carrier;  // as docs/level1_clues.md names it
  const char* sprite;   // the sprite it shows, or null for a text
  bool brenna;          // whose screen shows it
};

// One room's journey: the scene is loaded, the script is played from there, and the clues are
// looked up on the screen it ends at. The list holds both sisters' clues, so each run also knows
// what must be missing.
struct Road {
  const char* room;
  const char* scene;  // loaded first
  std::string script;
  std::vector<Clue> clues;
};

// From the hub facing the building (01.Dir), resumed as the sister, into the room.
std::string IntoRoom(bool brenna, int dir, const char* building) {
  // Each line of the string is one script command. For the first sister and the clock shop it
  // starts with "savefile Brenna=true Level=0 01.Entered=true 01.Dir=1", so resuming lands in the
  // hub already facing the building to tap.
  return "savefile Brenna=" + std::string(brenna ? "true" : "false") +
         " Level=0 01.Entered=true 01.Dir=" + std::to_string(dir) +
         "\nwait 2s\ntap on Resume\nexpect scene Level1 within 2s\nwait 3s\ntap on " + building +
         "\nwait 4s\n";
}

// The title's new game for the sister, as its script plays it, up to the intro clock.
std::string NewGameToTheIntro(bool brenna) {
  // Without the variable the path is relative to the working directory.
  const char* assets = std::getenv("CLOCKWORLD_ASSETS_DIR");
  std::ifstream in(std::string(assets ? assets : "assets") + "/scripts/title/new_game_" +
                   (brenna ? "brenna" : "isolde") + ".cws");
  std::string script, line;
  while (std::getline(in, line)) {
    script += line + "\n";
    // The test is for a prefix, and it comes after the line was added, so the script still checks
    // that the intro was reached. What follows in the file is dropped, as it would play on past
    // the clock face.
    if (line.rfind("expect room Intro", 0) == 0) break;
  }
  return script + "wait 4s\n";
}

// Only the scripts depend on the sister. The order of the entries is fixed by the test's index
// parameter and has to agree with the names in RoadName.
std::vector<Road> Roads(bool brenna) {
  return {
      {"Intro",
       "TitleScreen_New",
       NewGameToTheIntro(brenna),
       {{"Intro/Body/Dial/FaceBrenna", "intro_face_brenna_hour_3", true},
        {"Intro/Body/Dial/FaceIsolde", "intro_face_isolde_hour_3", false}}},
      {"Clockshop01",
       "TitleScreen_New",
       IntoRoom(brenna, 1, "Clockshop"),
       {{"Clockshop01/Brenna/CalendarClue", nullptr, true},
        {"Clockshop01/Isolde/CalendarClue", nullptr, false}}},
      {"Well01",
       "TitleScreen_New",
       IntoRoom(brenna, 2, "Well"),
       {{"Well01/Brenna/WellNoteBrenna/ClueLeft", "well_symbol_fish", true},
        {"Well01/Brenna/WellNoteBrenna/ClueMiddle", "well_symbol_shell", true},
        {"Well01/Isolde/WellNoteIsolde/ClueRight", "well_symbol_star", false}}},
      {"House01",
       "TitleScreen_New",
       IntoRoom(brenna, 3, "House"),
       {{"House01/Brenna/JackNote", nullptr, true},
        {"House01/Isolde/JackNote", nullptr, false},
        {"House01/Isolde/DialNote", nullptr, false}}},
      {"Station",
       "TitleScreen_New",
       IntoRoom(brenna, 0, "Station") + "wait 1s\n",
       {{"Station/Brenna/TicketBrenna", "ticket_route_right_right_up_up_left_up_up_right", true},
        {"Station/Isolde/TicketIsolde", "ticket_route_right_right_down_right_right_up_up", false}}},
  };
}

// Matches the whole path or a tail that starts at a slash. "House01/Isolde/JackNote" is found in
// "RoomManager/House01/Isolde/JackNote", but would not be in
// "RoomManager/OldHouse01/Isolde/JackNote". The size test comes first so that the index of the
// slash cannot fall below zero. The pointer returned leads into the look result and is good only
// as long as that lives.
const app::LookItem* Find(const app::LookResult& look, const std::string& carrier) {
  for (const app::LookItem& item : look.items) {
    const std::string& p = item.path;
    if (p == carrier || (p.size() > carrier.size() &&
                         p.compare(p.size() - carrier.size(), carrier.size(), carrier) == 0 &&
                         p[p.size() - carrier.size() - 1] == '/'))
      return &item;
  }
  return nullptr;
}

class Level1CluesLookTest : public test::ScriptFixture,
                            public ::testing::WithParamInterface<std::tuple<bool, int>> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The commands have to be registered before a script is played, since the roads use save,
    // wait, tap and expect.
    app::ScriptCommands::RegisterBuiltins();
    app::RegisterInputCommands();
    app::RegisterSceneCommands();
    app::RegisterGameCommands();
    app::RegisterAudioCommands();
    RegisterScenes();
  }
};

TEST_P(Level1CluesLookTest, HerScreenShowsHerCluesAndNoneOfHerSisters) {
  const auto [brenna, index] = GetParam();
  // Taken as a copy because the vector is a temporary that is gone after this statement.
  const Road road = Roads(brenna)[static_cast<std::size_t>(index)];
  SCOPED_TRACE(std::string(road.room) + " as " + (brenna ? "Brenna" : "Isolde"));
  SisterSet::SetBrenna(brenna);
  LoadSceneNow(road.scene);
  // If the script does not finish, the screen is not the room's, and a sister's clue would seem
  // rightly absent, so the test stops here.
  ASSERT_EQ(Play(road.script, 1200), Result::Done);
  const app::LookResult look = app::LookAtScreen();
  for (const Clue& clue : road.clues) {
    const app::LookItem* item = Find(look, clue.carrier);
    if (clue.brenna != brenna) {
      EXPECT_EQ(item, nullptr) << clue.carrier << " is her sister's";
      continue;
    }
    ASSERT_NE(item, nullptr) << clue.carrier << " on her screen:\n" << app::FormatLook(look);
    if (clue.sprite) {
      EXPECT_EQ(item->sprite, clue.sprite);
    } else {
      EXPECT_FALSE(item->text.empty()) << clue.carrier;
    }
  }
}

// Gives names such as "ClockshopBrenna". The test framework accepts only letters, digits and
// underscores here and needs each name to be unique.
std::string RoadName(const ::testing::TestParamInfo<std::tuple<bool, int>>& info) {
  static const char* kRooms[] = {"Intro", "Clockshop", "Well", "House", "Station"};
  return std::string(kRooms[std::get<1>(info.param)]) +
         (std::get<0>(info.param) ? "Brenna" : "Isolde");
}

// Two sisters times the indices 0 to 4, the end of the range being excluded, give ten tests. A
// road added to the table needs a larger range and another room name.
INSTANTIATE_TEST_SUITE_P(RoomsAndSisters, Level1CluesLookTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Range(0, 5)), RoadName);

}  // namespace
}  // namespace game::testing
