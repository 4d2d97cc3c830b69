// The whole table of level-2 clues (clock shop, basement, post office) in docs/ against the
// built "Level2": each clue stands in the furnishing of the sister the table names, and the
// other sister's furnishing does not hold it, so the players must tell each other.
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

// The rows of the table in docs/level2_clues.md (the checkout's docs beside its assets).
std::vector<ClueRow> ReadTable() {
  std::vector<ClueRow> rows;
  for (const std::vector<std::string>& cells : ReadClueTable("level2_clues.md")) {
    rows.push_back({cells[0], cells[2], cells[3], cells[4]});
  }
  return rows;
}

// A row's "Text ID" of the form sprite `name`: a clue carried by the sprite so named.
std::string SpriteOf(const std::string& textId) {
  const std::string prefix = "sprite";
  if (textId.rfind(prefix, 0) != 0) return "";
  return ClueTrim(textId.substr(prefix.size()));
}

bool ShowsSprite(GameObject* go, const std::string& sprite) {
  const auto* r = go->GetComponent<engine::SpriteRenderer>();
  return r && r->sprite && r->sprite->name == sprite;
}

// Objects named `name` anywhere below `root` whose text (if `textId` is given) is that one,
// or that show that sprite.
int CountClues(GameObject* root, const std::string& name, const std::string& textId) {
  int n = 0;
  Transform* t = root->transform();
  for (int i = 0; i < t->childCount(); ++i) {
    GameObject* child = t->GetChild(i)->gameObject();
    if (child->name() == name) {
      const XmlText* text = child->GetComponent<XmlText>();
      const std::string sprite = SpriteOf(textId);
      if (!sprite.empty()) {
        if (ShowsSprite(child, sprite)) ++n;
      } else if (textId.empty() || (text && text->ID == textId)) {
        ++n;
      }
    }
    n += CountClues(child, name, textId);
  }
  return n;
}

class Level2CluesTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterScenes();
    LoadSceneNow("Level2");
  }
};

TEST_F(Level2CluesTest, EachClueStandsInItsSistersFurnishingOnly) {
  const std::vector<ClueRow> rows = ReadTable();
  // The clock machine's eight rows (two halves of each step), the train grid's two, the bell
  // door's two, the post office's two and the found texts' eight at least.
  ASSERT_GE(rows.size(), 22u) << "the table in docs/level2_clues.md";
  for (const ClueRow& row : rows) {
    SCOPED_TRACE(row.puzzle + ": " + row.object);
    GameObject* clue = app::FindObjectIncludingHidden(row.object);
    SisterFurnishings furnishings;
    ASSERT_NO_FATAL_FAILURE(FindFurnishings(clue, row.sister, furnishings));
    if (const std::string sprite = SpriteOf(row.textId); !sprite.empty()) {
      EXPECT_TRUE(ShowsSprite(clue, sprite)) << "shows " << sprite;
    } else if (!row.textId.empty()) {
      const XmlText* text = clue->GetComponent<XmlText>();
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->ID, row.textId);
      EXPECT_NE(XmlRead::GetText(row.textId), XmlRead::kNoText) << "in the text table";
    }
    EXPECT_EQ(CountClues(furnishings.other, clue->name(), row.textId), 0) << "not in the other's";
  }
}

}  // namespace
}  // namespace game::testing
