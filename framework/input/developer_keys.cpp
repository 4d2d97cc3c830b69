/*
 * Keeps the developer bindings in a compile-time table and looks for keys that two of them would
 * read in the same place. Of turns a DevKey straight into a row index, which works because the two
 * static assertions tie the table to the enum. Clashes compares rows pair by pair and words each
 * hit through ClashText, while kShared holds the pairs that are accepted, as ids with a reason.
 * Nothing here reads the keyboard: the components ask for their key and poll it themselves. All
 * data is constant, so the calls need no set-up and no order.
 */
#include "framework/input/developer_keys.h"

#include <fmt/format.h>
#include <array>

namespace game {

using engine::KeyCode;

namespace {

// Gives the table rows, which stand outside the class, the short name. Clashes recognises the
// wildcard by its text, so a row that spelled it differently would count as an ordinary place.
constexpr std::string_view kAnywhere = DeveloperKeys::kAnywhere;

// One row per binding, in the order of DevKey. A developer tool adds its keys here.
constexpr std::array kTable{
    DeveloperKey{DevKey::SolveTicketGrid, KeyCode::LeftShift, DevKeyBuild::Editor,
                 "the ticket booth's close-up", "TicketBoothButton",
                 "held at an arrow's press: the train grid counts as solved"},
    DeveloperKey{DevKey::OpenJackBox, KeyCode::LeftShift, DevKeyBuild::Editor,
                 "the jack-in-the-box", "JackBox", "held at a crank move: the box opens"},
    DeveloperKey{DevKey::SkipClockWorldArrival, KeyCode::LeftShift, DevKeyBuild::Editor,
                 "the level-1 hub's first arrival", "EnterTheClockWorld",
                 "held at a tap: the arrival ends where it would end"},
    DeveloperKey{DevKey::InsertTicketButton, KeyCode::K, DevKeyBuild::Editor,
                 "the ticket booth's button slot", "TicketBoothButtonInserter",
                 "held at a tap: stands in for the button found in the well"},
    DeveloperKey{DevKey::RadioAsOnMobile, KeyCode::K, DevKeyBuild::Editor, "the radio",
                 "RadioJumble", "pressed: the tuning reads as on a phone, or no longer"},
    DeveloperKey{DevKey::LogMinutesPlayed, KeyCode::T, DevKeyBuild::Editor, "the end screen",
                 "TimeYouLost", "pressed: logs the minutes played"},
    DeveloperKey{DevKey::ToggleCursor, KeyCode::C, DevKeyBuild::Editor, kAnywhere, "MouseCursor",
                 "pressed: shows or hides the cursor sprite"},
    DeveloperKey{DevKey::SwitchHubMist, KeyCode::M, DevKeyBuild::Editor, "the hubs",
                 "HubArtControll", "pressed: switches between the white and the dark mist"},
    DeveloperKey{DevKey::DragBulb, KeyCode::A, DevKeyBuild::Any, "the hanging bulb", "BulbCollider",
                 "held: the bulb follows the pointer"},
    DeveloperKey{DevKey::RavenPicks, KeyCode::P, DevKeyBuild::Any, "the raven", "RavenAnim",
                 "held: the raven picks"},
    DeveloperKey{DevKey::PlayCinematicMove, KeyCode::Space, DevKeyBuild::Any,
                 "the cinematic recording rig", "CinematicMove",
                 "pressed: starts or stops the camera's recorded move"},
    DeveloperKey{DevKey::ReplayDissolve, KeyCode::Space, DevKeyBuild::Any,
                 "a dissolve being play-tested", "SpeckAnim",
                 "pressed: the specks scatter anew and the dissolve starts again"},
    DeveloperKey{DevKey::PostWithoutEnvelope, KeyCode::LeftShift, DevKeyBuild::Editor,
                 "the post box", "ClickPostBox",
                 "held at a tap: posts as if the letter were carried"},
    DeveloperKey{DevKey::BreakBarrelAtOnce, KeyCode::LeftShift, DevKeyBuild::Editor,
                 "the basement's barrel", "BarrelCrash", "held at a knock: the barrel breaks"},
    DeveloperKey{DevKey::OpenBellDoor, KeyCode::LeftShift, DevKeyBuild::Editor, "the bells",
                 "BellManager", "held at a bell: the melody counts as rung and the door opens"},
    DeveloperKey{DevKey::GeneratorTakesAnySymbol, KeyCode::LeftShift, DevKeyBuild::Editor,
                 "the generator", "Generator", "held at a button: any symbol is the right one"},
    DeveloperKey{DevKey::TurnOdilesGears, KeyCode::G, DevKeyBuild::Any, "Odile's gears",
                 "OdilesGears", "pressed: the gears play their turn"},
    DeveloperKey{DevKey::FreeCamPlayMove, KeyCode::Space, DevKeyBuild::Editor, kAnywhere,
                 "FancyCam", "pressed: plays or stops the move from start to end"},
    DeveloperKey{DevKey::FreeCamFlight, KeyCode::C, DevKeyBuild::Editor, kAnywhere, "FancyCam",
                 "pressed: free flight on and off"},
    DeveloperKey{DevKey::FreeCamSpeedWheel, KeyCode::Alpha5, DevKeyBuild::Editor, kAnywhere,
                 "FancyCam", "held: the wheel changes the flight speed"},
    DeveloperKey{DevKey::FreeCamDurationWheel, KeyCode::Alpha6, DevKeyBuild::Editor, kAnywhere,
                 "FancyCam", "held: the wheel changes the move's duration"},
    DeveloperKey{DevKey::FreeCamLevel, KeyCode::Alpha4, DevKeyBuild::Editor, kAnywhere, "FancyCam",
                 "pressed in flight: levels the camera"},
    DeveloperKey{DevKey::FreeCamUp, KeyCode::R, DevKeyBuild::Editor, kAnywhere, "FancyCam",
                 "held in flight: up"},
    DeveloperKey{DevKey::FreeCamDown, KeyCode::F, DevKeyBuild::Editor, kAnywhere, "FancyCam",
                 "held in flight: down"},
    DeveloperKey{DevKey::FreeCamSwapPoses, KeyCode::Alpha3, DevKeyBuild::Editor, kAnywhere,
                 "FancyCam", "pressed in flight: swaps start and end"},
    DeveloperKey{DevKey::FreeCamStoreStart, KeyCode::Alpha1, DevKeyBuild::Editor, kAnywhere,
                 "FancyCam", "pressed in flight: stores the start pose"},
    DeveloperKey{DevKey::FreeCamStoreEnd, KeyCode::Alpha2, DevKeyBuild::Editor, kAnywhere,
                 "FancyCam", "pressed in flight: stores the end pose"},
    DeveloperKey{DevKey::FreeCamCopySave, KeyCode::F11, DevKeyBuild::Editor, kAnywhere, "FancyCam",
                 "pressed: copies the save to savegameCopy.hvk"},
    DeveloperKey{DevKey::FreeCamRestoreSave, KeyCode::F12, DevKeyBuild::Editor, kAnywhere,
                 "FancyCam", "pressed: restores the save from savegameCopy.hvk, reloads the title"},
    DeveloperKey{DevKey::FreeCamHelpText, KeyCode::T, DevKeyBuild::Editor, kAnywhere, "FancyCam",
                 "pressed: the help overlay on and off"},
    DeveloperKey{DevKey::FreeCamCursor, KeyCode::M, DevKeyBuild::Editor, kAnywhere, "FancyCam",
                 "pressed: the mouse cursor on and off"},
    DeveloperKey{DevKey::FreeCamStartLevel1, KeyCode::F1, DevKeyBuild::Editor, "the title",
                 "FancyCam", "pressed: a new game starts in level 1"},
    DeveloperKey{DevKey::FreeCamStartLevel2, KeyCode::F2, DevKeyBuild::Editor, "the title",
                 "FancyCam", "pressed: a new game starts in level 2"},
    DeveloperKey{DevKey::FreeCamStartLevel3, KeyCode::F3, DevKeyBuild::Editor, "the title",
                 "FancyCam", "pressed: a new game starts in level 3"},
    DeveloperKey{DevKey::ToggleDebugCanvas, KeyCode::F8, DevKeyBuild::Editor, kAnywhere,
                 "DebugCanvasToggle", "pressed: the debug canvas shown and hidden"},
    DeveloperKey{DevKey::RestartAtTitle, KeyCode::R, DevKeyBuild::Editor, kAnywhere, "RestartLevel",
                 "pressed out of flight: resets the save and restarts at the title"},
    DeveloperKey{DevKey::SpawnTestUiItem, KeyCode::I, DevKeyBuild::Editor, kAnywhere,
                 "ComplexUiItemSpawnTest", "pressed: shows the test UI item"},
    DeveloperKey{DevKey::TrailerStart, KeyCode::Space, DevKeyBuild::Any, "TestCameras",
                 "TrailerCam", "pressed: starts the trailer turn"},
    DeveloperKey{DevKey::VesnaOwnAim, KeyCode::Space, DevKeyBuild::Any, "VesnaCamTest", "VesnaCam",
                 "pressed: own aim on and off"},
    DeveloperKey{DevKey::VesnaTurnLeft, KeyCode::Y, DevKeyBuild::Any, "VesnaCamTest", "VesnaCam",
                 "held with own aim: turns one way"},
    DeveloperKey{DevKey::VesnaTurnRight, KeyCode::X, DevKeyBuild::Any, "VesnaCamTest", "VesnaCam",
                 "held with own aim: turns back"},
    DeveloperKey{DevKey::VesnaZoom, KeyCode::Z, DevKeyBuild::Any, "VesnaCamTest", "VesnaCam",
                 "pressed: zooms in and out"},
    DeveloperKey{DevKey::DemoKeyPress, KeyCode::Space, DevKeyBuild::Any, "Demo", "DemoClock",
                 "pressed: logs that a key reached the scene"},
};

// The free camera stands in every scene of an editor run, so its keys meet the keys of the
// places it flies over. Each of these is meant or harmless; any other shared key is a clash.
constexpr std::array kShared{
    SharedDeveloperKey{DevKey::ToggleCursor, DevKey::FreeCamFlight,
                       "a developer flying the free camera accepts the cursor toggling too"},
    SharedDeveloperKey{DevKey::LogMinutesPlayed, DevKey::FreeCamHelpText,
                       "on the end screen the help overlay toggles as the minutes are logged: "
                       "one only shows, the other only logs"},
    SharedDeveloperKey{DevKey::SwitchHubMist, DevKey::FreeCamCursor,
                       "in a hub the mist switches with the cursor: both are looks, and a "
                       "second press puts both back"},
    SharedDeveloperKey{DevKey::PlayCinematicMove, DevKey::FreeCamPlayMove,
                       "the recording rig's move and the free camera's move are both recorded "
                       "moves; one press starts the one being filmed"},
    SharedDeveloperKey{DevKey::ReplayDissolve, DevKey::FreeCamPlayMove,
                       "a dissolve being play-tested replays while the free camera's move "
                       "plays: the dissolve only redraws its specks"},
    SharedDeveloperKey{DevKey::FreeCamPlayMove, DevKey::TrailerStart,
                       "in the test cameras' scene the trailer turn and the free camera's move "
                       "start together, for filming the turn"},
    SharedDeveloperKey{DevKey::FreeCamPlayMove, DevKey::VesnaOwnAim,
                       "in the rig's test scene the free camera's move plays as the rig takes "
                       "its own aim: both are cameras being tried"},
    SharedDeveloperKey{DevKey::FreeCamPlayMove, DevKey::DemoKeyPress,
                       "the demo only logs the press, whatever else the free camera does"},
    SharedDeveloperKey{DevKey::FreeCamUp, DevKey::RestartAtTitle,
                       "the restart holds off while the camera flies: R lifts the camera in "
                       "flight and restarts otherwise"},
};

// Checks that each row sits at the index of its own id, which is what Of relies on. If the first
// two rows were swapped, kTable[0].id would be OpenJackBox, value 1, and the check would fail at i
// = 0. It runs at compile time, so a misplaced row stops the build instead of handing a component
// another binding's key.
constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < kTable.size(); ++i) {
    if (static_cast<std::size_t>(kTable[i].id) != i) return false;
  }
  return true;
}
// Order alone is not enough: a table that lacks its last rows still passes this check, because the
// loop ends with the table. The size check below covers that case.
static_assert(InEnumOrder(), "the table lists the bindings in the order of DevKey");
// Count stands last in the enum, so a new DevKey put before it raises the expected size and the
// build fails until its row is added. The row must go to the same position as the enumerator, or
// the order check above fails instead.
static_assert(kTable.size() == static_cast<std::size_t>(DevKey::Count), "a row for every DevKey");

}  // namespace

// A plain index, without a search: FreeCamFlight has the value 18, and row 18 holds KeyCode::C.
// DevKey::Count must not be passed, since its value is one past the last row and the array's
// operator[] is not required to check the range.
KeyCode DeveloperKeys::Of(DevKey id) { return kTable[static_cast<std::size_t>(id)].key; }

// A view of the table itself, not a copy. The table has static storage, so the span and the texts
// in its rows stay valid for the whole run, and a row can be found by its DevKey value as in Of.
std::span<const DeveloperKey> DeveloperKeys::All() { return kTable; }

// Works on the rows it is given, not on kTable, so a caller can also try a list of its own. Fewer
// than two rows give an empty result. Three rows that share one key and one place give three
// texts, one for each pair. The build field is not compared: an editor-only key and a key of every
// build still meet in an editor run. Nor do conditions told only in the description count, which
// is why R for rising in flight and R for restarting are reported.
std::vector<std::string> DeveloperKeys::Clashes(std::span<const DeveloperKey> keys) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Starting past i visits each pair once, never pairs a row with itself, and puts the earlier
    // row first in the text.
    for (std::size_t j = i + 1; j < keys.size(); ++j) {
      const DeveloperKey& a = keys[i];
      const DeveloperKey& b = keys[j];
      if (a.key != b.key) continue;
      // Different places keep two bindings apart unless one of them is the wildcard. K at the
      // booth's button slot and K at the radio are skipped here; T on the end screen and T of the
      // free camera go on, because the latter acts anywhere. Places are compared as exact text, so
      // two wordings for one spot count as two places.
      if (a.place != b.place && a.place != kAnywhere && b.place != kAnywhere) continue;
      out.push_back(ClashText(a, b));
    }
  }
  return out;
}

// The order of the arguments shows in the text. To match what Clashes returns for a pair, pass the
// earlier row first. For LogMinutesPlayed and FreeCamHelpText the key's name is followed by
// "TimeYouLost (the end screen) and FancyCam (anywhere)".
std::string DeveloperKeys::ClashText(const DeveloperKey& a, const DeveloperKey& b) {
  return fmt::format("{}: {} ({}) and {} ({})", engine::KeyName(a.key), a.owner, a.place, b.owner,
                     b.place);
}

// Holds ids, not texts: to compare an entry with a result of Clashes, look up both rows in All and
// pass them to ClashText, first before second. The sequence differs too. Clashes follows the table
// and reports LogMinutesPlayed before ToggleCursor, while this list starts with ToggleCursor, so a
// comparison must not depend on order. A new overlap that is meant needs an entry here, with the
// earlier row as first.
std::span<const SharedDeveloperKey> DeveloperKeys::Shared() { return kShared; }

}  // namespace game
