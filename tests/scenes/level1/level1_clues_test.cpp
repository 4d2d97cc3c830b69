// The table of level-1 clues in docs/ against the built "Level1", played as each sister:
// every clue is carried by what a screen shows (a named sprite, a text of the table, a
// painted label), shown on the device of the sister who sees it and not on the other's,
// so the players must tell each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/engine_commands.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset_base.h"
#include "framework/core/sister_set.h"
#include "framework/rooms/room.h"
#include "interface/text/xml_read.h"
#include "interface/text/xml_text.h"
#include "scenes/scene_list.h"
#include "tests/scenes/clue_table.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Transform;

struct ClueRow {
  std::string puzzle, carrier, kind, value, sees;
};

// The rows of the table in docs/level1_clues.md (the checkout's docs beside its assets);
// "Shows" reads "sprite NAME", "text ID" or "label TEXT".
std::vector<ClueRow> ReadTable() {
  std::vector<ClueRow> rows;
  for (const std::vector<std::string>& cells : ReadClueTable("level1_clues.md")) {
    const std::size_t space = cells[3].find(' ');
    rows.push_back({cells[0], cells[2], cells[3].substr(0, space),
                    space == std::string::npos ? "" : ClueTrim(cells[3].substr(space + 1)),
                    cells[4]});
  }
  return rows;
}

// Whether the object, as shown now, carries the row's value.
bool Carries(const GameObject* go, const ClueRow& row) {
  if (!go->activeInHierarchy()) return false;
  if (row.kind == "sprite") {
    const auto* s = go->GetComponent<engine::SpriteRenderer>();
    return s && s->enabled() && s->sprite && s->sprite->name == row.value;
  }
  const auto* text = go->GetComponent<engine::TypesetBase>();
  if (!text || !text->enabled()) return false;
  if (row.kind == "label") return text->text() == row.value;
  const XmlText* xml = go->GetComponent<XmlText>();
  return row.kind == "text" && xml && xml->ID == row.value && !text->text().empty();
}

// Objects below `root` (itself included) shown carrying the row's value.
int CountCarriers(GameObject* root, const ClueRow& row) {
  int n = Carries(root, row) ? 1 : 0;
  Transform* t = root->transform();
  for (int i = 0; i < t->childCount(); ++i) n += CountCarriers(t->GetChild(i)->gameObject(), row);
  return n;
}

class Level1CluesTest : public test::EngineTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterScenes();
    SisterSet::SetBrenna(GetParam());
    LoadSceneNow("Level1");
    StepFrames(1);
  }
};

TEST_P(Level1CluesTest, EachClueIsShownToTheSisterWhoSeesItOnly) {
  const std::string sister = GetParam() ? "Brenna" : "Isolde";
  const std::vector<ClueRow> rows = ReadTable();
  ASSERT_GE(rows.size(), 17u) << "the table in docs/level1_clues.md";
  for (const ClueRow& row : rows) {
    SCOPED_TRACE(row.puzzle + ": " + row.carrier + " as " + sister);
    ASSERT_TRUE(row.sees == "Brenna" || row.sees == "Isolde" || row.sees == "both") << row.sees;
    ASSERT_TRUE(row.kind == "sprite" || row.kind == "text" || row.kind == "label") << row.kind;
    GameObject* carrier = app::FindObjectIncludingHidden(row.carrier);
    ASSERT_NE(carrier, nullptr);
    Room* room = RoomOf(carrier);
    ASSERT_NE(room, nullptr) << "a clue stands in a room";
    if (row.kind == "text") {
      EXPECT_NE(XmlRead::GetText(row.value), XmlRead::kNoText) << "in the text table";
    }
    // Shown as a player finds the room; hidden again so no other room's sounds start.
    GameObject* roomObject = room->gameObject();
    const bool wasActive = roomObject->activeSelf();
    roomObject->SetActive(true);
    StepFrames(1);
    if (row.sees == "both" || row.sees == sister) {
      EXPECT_TRUE(Carries(carrier, row)) << "shown on " << sister << "'s device";
    } else {
      EXPECT_FALSE(Carries(carrier, row)) << "not shown on " << sister << "'s device";
      GameObject* own = (GetParam() ? room->brennaPrefab : room->isoldePrefab).get();
      if (own) {
        EXPECT_EQ(CountCarriers(own, row), 0) << "nor anywhere in her furnishing";
      }
    }
    roomObject->SetActive(wasActive);
  }
}

INSTANTIATE_TEST_SUITE_P(Sisters, Level1CluesTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "Brenna" : "Isolde";
                         });

}  // namespace
}  // namespace game::testing
