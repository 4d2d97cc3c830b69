/*
 * Holds the developer key table to a written-out copy, so a binding can't be added, dropped, moved
 * or reworded without a change here. The clash search is then checked twice. Run over the real
 * table, it must find the pairs listed as shared and nothing else; run over a small made-up table,
 * it shows the rule by itself. Bindings and clashes are compared as text, so the wording and order
 * of each line count as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/input/key_code.h"
#include "framework/input/developer_keys.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::KeyCode;
using DeveloperKeysTest = test::EngineTest;

// Uses the id as an index into the table, so the rows must stand in the order of the DevKey
// values. A row out of place would make the shared pairs below name the wrong bindings.
const DeveloperKey& Row(DevKey id) { return DeveloperKeys::All()[static_cast<std::size_t>(id)]; }

// The whole list, so a new binding shows here.
TEST_F(DeveloperKeysTest, TheTableListsEveryBinding) {
  // Each row becomes "key owner (place)", with ", editor" inside the brackets for editor-only
  // bindings. Key K, owner RadioJumble and place "the radio" in an editor build give "k
  // RadioJumble (the radio, editor)".
  std::vector<std::string> listed;
  for (const DeveloperKey& k : DeveloperKeys::All()) {
    listed.push_back(std::string(engine::KeyName(k.key)) + " " + std::string(k.owner) + " (" +
                     std::string(k.place) + (k.build == DevKeyBuild::Editor ? ", editor)" : ")"));
    // Looks the key up again through the row's own id. Two rows that carry the same id but
    // different keys can't both pass.
    EXPECT_EQ(DeveloperKeys::Of(k.id), k.key) << k.owner;
    EXPECT_FALSE(k.does.empty()) << k.owner;
  }
  // Vectors compare element by element, so a new binding goes in at the same position here as in
  // the table.
  const std::vector<std::string> expected{
      "left shift TicketBoothButton (the ticket booth's close-up, editor)",
      "left shift JackBox (the jack-in-the-box, editor)",
      "left shift EnterTheClockWorld (the level-1 hub's first arrival, editor)",
      "k TicketBoothButtonInserter (the ticket booth's button slot, editor)",
      "k RadioJumble (the radio, editor)",
      "t TimeYouLost (the end screen, editor)",
      "c MouseCursor (anywhere, editor)",
      "m HubArtControll (the hubs, editor)",
      "a BulbCollider (the hanging bulb)",
      "p RavenAnim (the raven)",
      "space CinematicMove (the cinematic recording rig)",
      "space SpeckAnim (a dissolve being play-tested)",
      "left shift ClickPostBox (the post box, editor)",
      "left shift BarrelCrash (the basement's barrel, editor)",
      "left shift BellManager (the bells, editor)",
      "left shift Generator (the generator, editor)",
      "g OdilesGears (Odile's gears)",
      "space FancyCam (anywhere, editor)",
      "c FancyCam (anywhere, editor)",
      "5 FancyCam (anywhere, editor)",
      "6 FancyCam (anywhere, editor)",
      "4 FancyCam (anywhere, editor)",
      "r FancyCam (anywhere, editor)",
      "f FancyCam (anywhere, editor)",
      "3 FancyCam (anywhere, editor)",
      "1 FancyCam (anywhere, editor)",
      "2 FancyCam (anywhere, editor)",
      "f11 FancyCam (anywhere, editor)",
      "f12 FancyCam (anywhere, editor)",
      "t FancyCam (anywhere, editor)",
      "m FancyCam (anywhere, editor)",
      "f1 FancyCam (the title, editor)",
      "f2 FancyCam (the title, editor)",
      "f3 FancyCam (the title, editor)",
      "f8 DebugCanvasToggle (anywhere, editor)",
      "r RestartLevel (anywhere, editor)",
      "i ComplexUiItemSpawnTest (anywhere, editor)",
      "space TrailerCam (TestCameras)",
      "space VesnaCam (VesnaCamTest)",
      "y VesnaCam (VesnaCamTest)",
      "x VesnaCam (VesnaCamTest)",
      "z VesnaCam (VesnaCamTest)",
      "space DemoClock (Demo)",
  };
  EXPECT_EQ(listed, expected);
}

// The only keys two bindings read in one place are the overlaps the game means, each with
// its reason; a new clash, or a listed overlap that no longer clashes, fails here.
TEST_F(DeveloperKeysTest, TheClashesFoundAreExactlyTheKnownSharedKeys) {
  // Built with the same ClashText wording that the search is expected to produce, because the two
  // lists are matched as plain strings.
  std::vector<std::string> known;
  for (const SharedDeveloperKey& s : DeveloperKeys::Shared()) {
    EXPECT_FALSE(s.why.empty());
    // The order inside a pair matters: the text names the first binding first, so a reversed pair
    // would read differently from the clash found and fail to match it.
    EXPECT_LT(s.first, s.second) << "the earlier row comes first";
    known.push_back(DeveloperKeys::ClashText(Row(s.first), Row(s.second)));
  }
  std::vector<std::string> found = DeveloperKeys::Clashes(DeveloperKeys::All());
  // The shared list and the search may each have their own order, so both are sorted before they
  // are compared. The literal list below is in sorted order for the same reason.
  std::sort(known.begin(), known.end());
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, known);
  // Written out as well, so a pair added to both the table and the shared list still shows up
  // here. Left shift is bound many times and yet is missing, since each of its bindings has a
  // place of its own; space clashes only through FancyCam, which listens anywhere.
  EXPECT_EQ(found, (std::vector<std::string>{
                       "c: MouseCursor (anywhere) and FancyCam (anywhere)",
                       "m: HubArtControll (the hubs) and FancyCam (anywhere)",
                       "r: FancyCam (anywhere) and RestartLevel (anywhere)",
                       "space: CinematicMove (the cinematic recording rig) and FancyCam (anywhere)",
                       "space: FancyCam (anywhere) and DemoClock (Demo)",
                       "space: FancyCam (anywhere) and TrailerCam (TestCameras)",
                       "space: FancyCam (anywhere) and VesnaCam (VesnaCamTest)",
                       "space: SpeckAnim (a dissolve being play-tested) and FancyCam (anywhere)",
                       "t: TimeYouLost (the end screen) and FancyCam (anywhere)",
                   }));
}

// A tool binding a key that another reads in the same place, or anywhere, is caught; the
// same key in two places is not.
TEST_F(DeveloperKeysTest, AKeyBoundTwiceInOnePlaceIsAClash) {
  // Every row has the same id, so the search has to work from key and place alone. The C rows also
  // differ in build, Editor against Any, and must still clash: the build doesn't keep two bindings
  // apart.
  const std::vector<DeveloperKey> keys{
      {DevKey::Count, KeyCode::C, DevKeyBuild::Editor, DeveloperKeys::kAnywhere, "MouseCursor",
       "pressed: the cursor"},
      {DevKey::Count, KeyCode::K, DevKeyBuild::Editor, "the radio", "RadioJumble",
       "pressed: as on a phone"},
      {DevKey::Count, KeyCode::T, DevKeyBuild::Editor, "the end screen", "TimeYouLost",
       "pressed: logs"},
      {DevKey::Count, KeyCode::C, DevKeyBuild::Any, "the hubs", "FreeCamera", "pressed: flies"},
      {DevKey::Count, KeyCode::K, DevKeyBuild::Editor, "the radio", "RadioTool", "pressed: tunes"},
      {DevKey::Count, KeyCode::T, DevKeyBuild::Editor, "the title", "TitleTool",
       "pressed: elsewhere, so no clash"},
      {DevKey::Count, KeyCode::F8, DevKeyBuild::Any, DeveloperKeys::kAnywhere, "DebugCanvasToggle",
       "pressed: a key nobody else reads"},
  };
  // Compared unsorted, so the order of the result is checked too: the C pair (first and fourth
  // rows) comes before the K pair (second and fifth).
  EXPECT_EQ(DeveloperKeys::Clashes(keys),
            (std::vector<std::string>{
                "c: MouseCursor (anywhere) and FreeCamera (the hubs)",
                "k: RadioJumble (the radio) and RadioTool (the radio)",
            }));
}

}  // namespace
}  // namespace game
