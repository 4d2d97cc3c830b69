/*
 * Gives rooms their identity and their entry sequence. Enabling a room applies its vignette,
 * reports its name to the manager and then calls the virtual Enter. The name is found by looking
 * up the object's class name in a fixed table, and Load chooses the furnishing by the played
 * sister.
 */
#include "framework/rooms/room.h"

#include <array>
#include <utility>

#include "engine/core/debug.h"
#include "framework/core/sister_set.h"
#include "framework/rooms/room_manager.h"

namespace game {

namespace {
using N = Room::Name;

// Indexed by the enumeration's numeric value, so the order must match Room::Name: value 9 gives
// "_02_Hub".
constexpr std::array<std::string_view, 20> kNames{
    "None",      "Intro",          "_01_Hub",           "_01_Clockshop",
    "_01_House", "_01_Well",       "_01_TicketBooth",   "PreIntro",
    "EndText",   "_02_Hub",        "_02_Clockshop_Day", "_02_Clockshop_Night",
    "_02_House", "_02_PostOffice", "_03_Hub",           "_03_Clockshop",
    "_03_House", "_03_PostOffice", "_03_Tower",         "ExitToIntro"};

// Room classes by their class name (the level classes live above the framework).
constexpr std::array<std::pair<std::string_view, N>, 17> kClassNames{{
    {"Intro", N::Intro},
    {"Hub01", N::_01_Hub},
    {"Clockshop01", N::_01_Clockshop},
    {"House01", N::_01_House},
    {"Well01", N::_01_Well},
    {"PreIntro", N::PreIntro},
    {"EndText", N::EndText},
    {"Hub02", N::_02_Hub},
    {"Clockshop02_Day", N::_02_Clockshop_Day},
    {"Clockshop02_Night", N::_02_Clockshop_Night},
    {"House02", N::_02_House},
    {"PostOffice02", N::_02_PostOffice},
    {"Hub03", N::_03_Hub},
    {"Clockshop03", N::_03_Clockshop},
    {"House03", N::_03_House},
    {"PostOffice03", N::_03_PostOffice},
    {"Tower03", N::_03_Tower},
}};
}  // namespace

std::string_view Room::ToString(Name name) {
  auto i = static_cast<std::size_t>(name);
  // A negative value turns into a huge unsigned index, so this one comparison catches both ends of
  // the range.
  return i < kNames.size() ? kNames[i] : std::string_view("?");
}

Room::Name Room::NameOfClass(std::string_view className) {
  for (const auto& [cls, n] : kClassNames) {
    if (cls == className) return n;
  }
  return Name::None;
}

Room::Name Room::RoomName() const {
  // Resolved once per room: the class never changes, and demangling allocates.
  if (!nameResolved_) {
    // Set before the lookup, so a failed lookup is remembered too and does not log again on later
    // calls.
    nameResolved_ = true;
    std::string cls = TypeName();
    name_ = NameOfClass(cls);
    if (name_ == Name::None) {
      Debug::LogError("Room '{0}': the class {1} has no room name", gameObject()->name(), cls);
    }
  }
  return name_;
}

void Room::Load() {
  bool brenna = SisterSet::Brenna();
  if (GameObject* b = brennaPrefab.get()) b->SetActive(brenna);
  if (GameObject* i = isoldePrefab.get()) i->SetActive(!brenna);
}

void Room::OnEnable() {
  Vignette::SetSettings(vignetteSettings);
  // Comes before Enter, so code that runs from Enter already sees this room as the active one.
  RoomManager::SetActiveRoom(RoomName());
  Enter();
}

}  // namespace game
