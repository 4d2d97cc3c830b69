/*
 * Checks the path from placement JSON to scene objects in three stages. Parse turns text into rows
 * plus a list of problems, Load does the same for a table named under the assets folder, and Place
 * makes one object per row below a parent node. Bad input is expected to leave a readable message
 * and whatever rows are still good. The parse tests need no engine, while loading and placing run
 * on the engine fixture because they read its log or make objects.
 */
#include "scenes/support/placement_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/layer_mask.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/scene_list.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

// Keeps the table's row order, so a comparison with this list checks the order of the rows as well
// as which ones survived.
std::vector<std::string> Names(const PlacementTable& t) {
  std::vector<std::string> out;
  for (const auto& row : t.rows()) out.push_back(row.name);
  return out;
}

// One row fills in every field and the other gives just a name and a position, which shows the
// default of each optional field.
TEST(PlacementTableTest, ReadsEveryFieldAndDefaultsTheOptionalOnes) {
  PlacementTable t = PlacementTable::Parse(
      R"({"rows": [
        {"name": "Lamp01", "position": [1, 2, 3], "rotation": [0, 0, 45], "scale": [2, 2, 1],
         "sortingOrder": -3, "layer": "CastOrder0", "tag": "Lamp"},
        {"name": "Tree", "position": [-1.5, 0, 0]}]})",
      "trees.json");
  EXPECT_TRUE(t.problems().empty());
  ASSERT_EQ(t.rows().size(), 2u);
  const auto& full = t.rows()[0];
  EXPECT_EQ(full.position, Vector3(1, 2, 3));
  EXPECT_EQ(full.rotation, Vector3(0, 0, 45));
  EXPECT_EQ(full.scale, Vector3(2, 2, 1));
  EXPECT_EQ(full.sortingOrder, -3);
  EXPECT_EQ(full.layer, "CastOrder0");
  EXPECT_EQ(full.tag, "Lamp");
  const auto& bare = t.rows()[1];
  EXPECT_EQ(bare.position, Vector3(-1.5f, 0, 0));
  EXPECT_EQ(bare.rotation, Vector3(0, 0, 0));
  // A missing scale means one on each axis; a zero default would shrink the object to nothing.
  EXPECT_EQ(bare.scale, Vector3(1, 1, 1));
  // An absent order stays distinct from an order of 0, so that Place can leave the renderer's own
  // value alone.
  EXPECT_FALSE(bare.sortingOrder.has_value());
  EXPECT_TRUE(bare.layer.empty());
  EXPECT_TRUE(bare.tag.empty());
}

// Each damaged row is skipped with the file and its place; the good rows around it stay.
TEST(PlacementTableTest, DamagedRowsAreSkippedWithTheirPlaceAndTheRestKept) {
  // `problem` is the part of the message to look for. The first case of a kind spells out the
  // wording, and later ones may stop at the field's name.
  struct Case {
    const char* row;
    const char* problem;
  };
  // Several cases are valid JSON with an unusable value: 1e300 parses as a number but lies beyond
  // a float's range, and a scale of four numbers is refused, not cut to three.
  for (Case c : {
           Case{R"("Lamp")", "rows[1]: not an object"},
           Case{R"({"position": [0, 0, 0]})", "rows[1]: \"name\" must be a plain object name"},
           Case{R"({"name": "../Lamp", "position": [0, 0, 0]})", "rows[1]: \"name\""},
           Case{R"({"name": "Hub/Lamp", "position": [0, 0, 0]})", "rows[1]: \"name\""},
           Case{R"({"name": "", "position": [0, 0, 0]})", "rows[1]: \"name\""},
           Case{R"({"name": 7, "position": [0, 0, 0]})", "rows[1]: \"name\""},
           Case{R"({"name": "Lamp"})", "rows[1]: \"position\" must be three numbers"},
           Case{R"({"name": "Lamp", "position": [0, 0]})", "rows[1]: \"position\""},
           Case{R"({"name": "Lamp", "position": [0, "1", 0]})", "rows[1]: \"position\""},
           Case{R"({"name": "Lamp", "position": [0, 1e300, 0]})", "rows[1]: \"position\""},
           Case{R"({"name": "Lamp", "position": [0, 0, 0], "rotation": 90})",
                "rows[1]: \"rotation\" must be three numbers"},
           Case{R"({"name": "Lamp", "position": [0, 0, 0], "scale": [1, 1, 1, 1]})",
                "rows[1]: \"scale\""},
           Case{R"({"name": "Lamp", "position": [0, 0, 0], "sortingOrder": 1.5})",
                "rows[1]: \"sortingOrder\""},
           Case{R"({"name": "Lamp", "position": [0, 0, 0], "sortingOrder": 40000})",
                "rows[1]: \"sortingOrder\""},
           Case{R"({"name": "Lamp", "position": [0, 0, 0], "layer": ""})",
                "rows[1]: \"layer\" must be a name"},
           Case{R"({"name": "Lamp", "position": [0, 0, 0], "tag": false})", "rows[1]: \"tag\""},
       }) {
    SCOPED_TRACE(c.row);
    // The damaged row goes between A at index 0 and B at index 2, so its message must say rows[1],
    // and B shows that reading went on after it.
    std::string json = std::string(R"({"rows": [{"name": "A", "position": [0, 0, 0]}, )") + c.row +
                       R"(, {"name": "B", "position": [1, 0, 0]}]})";
    PlacementTable t = PlacementTable::Parse(json, "lamps.json");
    EXPECT_EQ(Names(t), (std::vector<std::string>{"A", "B"}));
    // One bad row gives exactly one problem. This is an assertion because the next lines read
    // element 0, which an empty list would not have.
    ASSERT_EQ(t.problems().size(), 1u);
    EXPECT_NE(t.problems()[0].find(std::string("lamps.json: ") + c.problem), std::string::npos)
        << t.problems()[0];
    EXPECT_NE(t.problems()[0].find("row skipped"), std::string::npos);
  }
}

// Here the text as a whole fails, so there is no row to name: cut short, empty, a bare array at
// the top, and a "rows" that is an object instead of a list.
TEST(PlacementTableTest, TextThatIsNoTableGivesNoRowsAndSaysWhere) {
  struct Case {
    const char* json;
    const char* problem;
  };
  for (Case c :
       {Case{R"({"rows": [{"name": "A", "position": [0, 0)", "lamps.json: not JSON (at byte"},
        Case{"", "lamps.json: not JSON"},
        Case{R"([{"name": "A", "position": [0, 0, 0]}])", "no \"rows\" list"},
        Case{R"({"rows": {"name": "A"}})", "no \"rows\" list"}}) {
    SCOPED_TRACE(c.json);
    PlacementTable t = PlacementTable::Parse(c.json, "lamps.json");
    EXPECT_TRUE(t.rows().empty());
    ASSERT_EQ(t.problems().size(), 1u);
    EXPECT_NE(t.problems()[0].find(c.problem), std::string::npos) << t.problems()[0];
  }
}

// Load reports through the engine log, which this fixture lets the tests read.
class PlacementLoadTest : public test::EngineTest {};

TEST_F(PlacementLoadTest, LoadsFromTheAssetsFolderAndRefusesNamesThatLeaveIt) {
  PlacementTable demo = PlacementTable::Load("demo_placements");
  EXPECT_EQ(Names(demo), (std::vector<std::string>{"Lamp01", "Lamp02", "Lamp03"}));
  // Checked before the refused and missing names below, which write to the same log.
  EXPECT_TRUE(LogLines(LogType::Error).empty());

  // A step up at the start, an absolute path and a step up in the middle: a check of the first
  // characters alone would miss the last one.
  for (const char* name : {"../audio/aurix_bank", "/etc/passwd", "scenes/../x"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(PlacementTable::Load(name).rows().empty());
    EXPECT_TRUE(
        LogContains(std::string("Placement table '") + name + "' is not a plain relative name"));
  }
  // A plain name without a file also gives an empty table, but with its own message that holds the
  // path tried.
  EXPECT_TRUE(PlacementTable::Load("no_such_table").rows().empty());
  EXPECT_TRUE(LogContains("Placement table: no file '"));
  EXPECT_TRUE(LogContains("scenes/no_such_table.json'"));
}

TEST_F(PlacementLoadTest, PlaceMakesOneObjectPerRowWithItsPoseLayerTagAndSortingOrder) {
  ApplyProjectSettings();
  PlacementTable t = PlacementTable::Parse(
      R"({"rows": [
        {"name": "Lamp01", "position": [1, 2, 0], "rotation": [0, 0, 90], "scale": [2, 2, 2],
         "sortingOrder": 5, "layer": "CastOrder2", "tag": "Lamp"},
        {"name": "Lamp02", "position": [3, 0, 0]}]})",
      "lamps.json");
  SceneBuilder b;
  // The parent stands at x = 10 and the first row at x = 1, so a world x of 11 below proves that
  // row positions are local to the parent.
  SceneNode parent = b.Object("Lamps").At({10, 0, 0});
  std::vector<std::string> filled;
  // The renderer is first added in this callback, so the row's sorting order of 5 can reach it
  // only if Place applies the order after the callback returns.
  std::vector<GameObject*> made = t.Place(b, parent, [&](SceneNode& node, const auto& row) {
    filled.push_back(row.name);
    node.Add<SpriteRenderer>();
  });
  EXPECT_EQ(filled, (std::vector<std::string>{"Lamp01", "Lamp02"}));
  ASSERT_EQ(made.size(), 2u);
  Transform* lamp = made[0]->transform();
  EXPECT_EQ(lamp->parent(), parent->transform());
  EXPECT_FLOAT_EQ(lamp->position().x, 11);
  EXPECT_FLOAT_EQ(lamp->position().y, 2);
  // Compared with a tolerance, as an angle read back from a rotation can carry rounding error.
  EXPECT_NEAR(lamp->localEulerAngles().z, 90, 1e-3);
  EXPECT_FLOAT_EQ(lamp->localScale().y, 2);
  EXPECT_EQ(made[0]->layer(), LayerMask::NameToLayer("CastOrder2"));
  EXPECT_TRUE(made[0]->CompareTag("Lamp"));
  EXPECT_EQ(made[0]->GetComponent<Renderer>()->sortingOrder(), 5);
  EXPECT_EQ(made[1]->GetComponent<Renderer>()->sortingOrder(), 0) << "no order: left alone";
  EXPECT_TRUE(made[1]->CompareTag("Untagged"));
}

}  // namespace
}  // namespace game::testing
