#include "framework/input/developer_keys.h"

#include <fmt/format.h>
#include <array>

namespace game {

using engine::KeyCode;

namespace {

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
};

constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < kTable.size(); ++i) {
    if (static_cast<std::size_t>(kTable[i].id) != i) return false;
  }
  return true;
}
static_assert(InEnumOrder(), "the table lists the bindings in the order of DevKey");
static_assert(kTable.size() == static_cast<std::size_t>(DevKey::Count), "a row for every DevKey");

}  // namespace

KeyCode DeveloperKeys::Of(DevKey id) { return kTable[static_cast<std::size_t>(id)].key; }

std::span<const DeveloperKey> DeveloperKeys::All() { return kTable; }

std::vector<std::string> DeveloperKeys::Clashes(std::span<const DeveloperKey> keys) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    for (std::size_t j = i + 1; j < keys.size(); ++j) {
      const DeveloperKey& a = keys[i];
      const DeveloperKey& b = keys[j];
      if (a.key != b.key) continue;
      if (a.place != b.place && a.place != kAnywhere && b.place != kAnywhere) continue;
      out.push_back(fmt::format("{}: {} ({}) and {} ({})", engine::KeyName(a.key), a.owner, a.place,
                                b.owner, b.place));
    }
  }
  return out;
}

}  // namespace game
