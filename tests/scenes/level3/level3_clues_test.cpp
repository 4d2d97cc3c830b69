// The table of level-3 clues in docs/ against the built "Level3": each clue stands in the
// furnishing of the sister the table names, and the other sister's furnishing does not hold
// it, so the players must tell each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/engine_commands.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/rooms/room.h"
#include "interface/text/xml_read.h"
#include "interface/text/xml_text.h"
#include "levels/level3/world_lamps.h"
#include "scenes/level3/postoffice03_room.h"
#include "scenes/scene_list.h"
#include "tests/scenes/clue_table.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Transform;

struct ClueRow {
  std::string puzzle, object, textId, sister;
};

// The rows of the table in docs/level3_clues.md (the checkout's docs beside its assets).
std::vector<ClueRow> ReadTable() {
  std::vector<ClueRow> rows;
  for (const std::vector<std::string>& cells : ReadClueTable("level3_clues.md")) {
    rows.push_back({cells[0], cells[2], cells[3], cells[4]});
  }
  return rows;
}

// Objects named `name` anywhere below `root` whose text (if `textId` is given) is that one.
int CountClues(GameObject* root, const std::string& name, const std::string& textId) {
  int n = 0;
  Transform* t = root->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    GameObject* child = t->GetChild(i)->gameObject();
    if (child->name() == name) {
      const XmlText* text = child->GetComponent<XmlText>();
      if (textId.empty() || (text && text->ID == textId)) ++n;
    }
    n += CountClues(child, name, textId);
  }
  return n;
}

class Level3CluesTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterScenes();
    LoadSceneNow("Level3");
  }
};

TEST_F(Level3CluesTest, EachClueStandsInItsSistersFurnishingOnly) {
  const std::vector<ClueRow> rows = ReadTable();
  ASSERT_GE(rows.size(), 4u) << "the table in docs/level3_clues.md";
  for (const ClueRow& row : rows) {
    SCOPED_TRACE(row.puzzle + ": " + row.object);
    GameObject* clue = app::FindObjectIncludingHidden(row.object);
    SisterFurnishings furnishings;
    ASSERT_NO_FATAL_FAILURE(FindFurnishings(clue, row.sister, furnishings));
    if (!row.textId.empty()) {
      const XmlText* text = clue->GetComponent<XmlText>();
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->ID, row.textId);
      EXPECT_NE(XmlRead::GetText(row.textId), XmlRead::kNoText) << "in the text table";
    }
    EXPECT_EQ(CountClues(furnishings.other, clue->name(), row.textId), 0) << "not in the other's";
  }
}

std::string SpriteOf(const std::string& path) {
  GameObject* go = app::FindObjectIncludingHidden(path);
  if (!go) return "missing " + path;
  const auto* r = go->GetComponent<engine::SpriteRenderer>();
  return r && r->sprite ? r->sprite->name : "no sprite on " + path;
}

// The two lamp cards together draw the lamps the scene tags "On", each lamp on one
// sister's card; the code notes show the digits the locks are built with.
TEST_F(Level3CluesTest, TheCardsDrawTheLampsTaggedOnAndTheNotesTheCodes) {
  for (int n = 1; n <= 24; ++n) {
    const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
    SCOPED_TRACE(number);
    GameObject* lamp = app::FindObjectIncludingHidden("RoomManager/Hub03/Turn/Lamps/Lamp" + number);
    ASSERT_NE(lamp, nullptr);
    const bool lit = lamp->CompareTag("On");
    const std::string card = n <= 12 ? "RoomManager/PostOffice03/Brenna/LampCardFirst/Card"
                                     : "RoomManager/PostOffice03/Isolde/LampCardSecond/Card";
    EXPECT_EQ(SpriteOf(card + number),
              std::string(lit ? "world_lamp_card_lit_" : "world_lamp_card_dark_") + number);
  }
  struct Note {
    const char* path;
    std::array<int, 4> code;
    bool front;
  };
  const Note notes[] = {{"Brenna/BoxBCodeFront", kBoxBCode, true},
                        {"Isolde/BoxBCodeBack", kBoxBCode, false},
                        {"Isolde/BoxCCodeFront", kBoxCCode, true},
                        {"Brenna/BoxCCodeBack", kBoxCCode, false}};
  for (const Note& note : notes) {
    for (int i = 0; i < 4; ++i) {
      const bool known = note.front ? i < 2 : i >= 2;
      EXPECT_EQ(SpriteOf(std::string("RoomManager/PostOffice03/") + note.path + "/Digit" +
                         std::to_string(i)),
                known ? "post_code_digit_" + std::to_string(note.code[static_cast<std::size_t>(i)])
                      : std::string("post_code_blank"))
          << note.path << " " << i;
    }
  }
}

}  // namespace
}  // namespace game::testing
