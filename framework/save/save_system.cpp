/*
 * Carries the game's progress between static variables spread over many classes and one small save
 * file. Save copies the statics into two ordered tables, writes these into a fixed buffer, shifts
 * each byte by its position and hands the buffer to SaveFileGuard; Load runs the same path
 * backwards. Keys the game does not know stay in the tables and are written again while there is
 * room. Load has to run before FoundSaveGame can report a game, and Resetting makes the getters
 * ignore the tables.
 */
#include "framework/save/save_system.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "effects/raven/raven_beak.h"
#include "effects/wind_and_force.h"
#include "engine/core/debug.h"
#include "engine/core/trace.h"
#include "engine/platform/application.h"
#include "engine/platform/binary_io.h"
#include "engine/platform/file.h"
#include "engine/platform/path.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/cameras/zoom_cam.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/input/cut_scene.h"
#include "framework/input/tap_circles.h"
#include "framework/input/ui_manager.h"
#include "framework/rooms/hub01.h"
#include "framework/rooms/hub02.h"
#include "framework/rooms/hub03.h"
#include "framework/rooms/room_manager.h"
#include "framework/save/save_file_guard.h"
#include "framework/save/time_counter.h"
#include "interface/back_button.h"
#include "interface/local_ui_anchor.h"
#include "interface/main_menu.h"
#include "interface/ui_item_display.h"
#include "levels/level1/calendar_manager.h"
#include "levels/level1/get_ticket_key.h"
#include "levels/level1/jack_box.h"
#include "levels/level1/light_bulb_switch.h"
#include "levels/level1/machine_listener.h"
#include "levels/level1/moth.h"
#include "levels/level1/steam_machine.h"
#include "levels/level1/ticket_booth_button_inserter.h"
#include "levels/level2/barrel_crash.h"
#include "levels/level2/bell_manager.h"
#include "levels/level2/click_post_box.h"
#include "levels/level2/clock_shop_clock_manager.h"
#include "levels/level2/clock_shop_opening.h"
#include "levels/level2/clockshop02_night.h"
#include "levels/level2/gem_master.h"
#include "levels/level2/house_rope.h"
#include "levels/level2/hunt_the_lizzard.h"
#include "levels/level2/open_door.h"
#include "levels/level2/puddle_text.h"
#include "levels/level2/solved_texts.h"
#include "levels/level3/generator.h"
#include "levels/level3/morse_machine.h"
#include "levels/level3/phone.h"
#include "levels/level3/wheel_name_manager.h"
#include "levels/level3/world_lamp_manager.h"
#include "levels/level3/world_lamps.h"
#include "puzzles/combination_manager.h"
#include "puzzles/grid_manager.h"
#include "puzzles/radio.h"
#include "puzzles/radio_jumble.h"
#include "puzzles/ticket_booth.h"

namespace game {

namespace {

// A level key and the static it is bound to: exactly one of the two pointers is set.
struct LevelKey {
  // The name is what the file stores. After a rename, the old entry counts as a foreign key and
  // the static loads as false or 0.
  const char* key;
  // Which pointer is set also chooses the table, so changing a key's type moves it from one table
  // to the other.
  bool* flag;
  int* number;
};

// The level keys in the order Save sets them, from "01.Entered" to "03.Generator".
const LevelKey kLevelKeys[] = {
    {"01.Entered", &Hub01::HasBeenEntered, nullptr},
    {"01.Dir", nullptr, &Hub01::FacingDir},
    {"01.SteamMachine", &SteamMachine::IsRunning, nullptr},
    {"01.MothBulb", &LightBulbSwitch::SwitchedOn, nullptr},
    {"01.JackBox", &JackBox::Solved, nullptr},
    {"01.Calendar", &CalendarManager::Solved, nullptr},
    {"01.Well", &MachineListener::OpenedUp, nullptr},
    {"01.GotButton", &GetTicketKey::FoundTicketBoothButton, nullptr},
    {"01.UsedButton", &TicketBoothButtonInserter::InsertedIt, nullptr},
    {"01.Train", &GridManager::SolvedLevel1, nullptr},
    {"02.Dir", nullptr, &Hub02::FacingDir},
    {"02.Rope", &HouseRope::HasFallen, nullptr},
    {"02.Wine", &PuddleText::Spilled, nullptr},
    {"02.Lizzard", &HuntTheLizzard::Trapped, nullptr},
    {"02.Bells", &BellManager::DoorOpened, nullptr},
    {"02.Barrel", &BarrelCrash::OpenBottom, nullptr},
    {"02.Night", &Clockshop02_Night::HasBeenEntered, nullptr},
    {"02.ClockLid", &ClockShopClockManager::IsSolved, nullptr},
    {"02.TrappedRaven", &ClockShopClockManager::SuckedInRaven, nullptr},
    {"02.Zoomed", &ClockShopClockManager::ZoomedIn, nullptr},
    {"02.Key", &ClockShopOpening::HasSecretKey, nullptr},
    {"02.GotLetter", &ClickPostBox::GotEnvelope, nullptr},
    {"02.SendLetter", &ClickPostBox::SendEnvelope, nullptr},
    {"02.PostBox", &CombinationManager::DoorOpenA, nullptr},
    {"02.Train", &GridManager::SolvedLevel2, nullptr},
    {"03.Dir", nullptr, &Hub03::FacingDir},
    {"03.Gate", &WorldLampManager::GateOpened, nullptr},
    {"On01", &WorldLamps::On01, nullptr},
    {"On02", &WorldLamps::On02, nullptr},
    {"On03", &WorldLamps::On03, nullptr},
    {"On04", &WorldLamps::On04, nullptr},
    {"On05", &WorldLamps::On05, nullptr},
    {"On06", &WorldLamps::On06, nullptr},
    {"On07", &WorldLamps::On07, nullptr},
    {"On08", &WorldLamps::On08, nullptr},
    {"On09", &WorldLamps::On09, nullptr},
    {"On10", &WorldLamps::On10, nullptr},
    {"On11", &WorldLamps::On11, nullptr},
    {"On12", &WorldLamps::On12, nullptr},
    {"On13", &WorldLamps::On13, nullptr},
    {"On14", &WorldLamps::On14, nullptr},
    {"On15", &WorldLamps::On15, nullptr},
    {"On16", &WorldLamps::On16, nullptr},
    {"On17", &WorldLamps::On17, nullptr},
    {"On18", &WorldLamps::On18, nullptr},
    {"On19", &WorldLamps::On19, nullptr},
    {"On20", &WorldLamps::On20, nullptr},
    {"On21", &WorldLamps::On21, nullptr},
    {"On22", &WorldLamps::On22, nullptr},
    {"On23", &WorldLamps::On23, nullptr},
    {"On24", &WorldLamps::On24, nullptr},
    {"03.Phone", &Phone::IsSolved, nullptr},
    {"03.Cage", &WheelNameManager::IsSolved, nullptr},
    {"03.BoxB", &CombinationManager::DoorOpenB, nullptr},
    {"03.BoxC", &CombinationManager::DoorOpenC, nullptr},
    {"03.Button", &MorseMachine::ButtonGlows, nullptr},
    {"03.Generator", &Generator::IsRunning, nullptr},
};

// Load and Save treat these three by hand. "Brenna" is saved from SisterSet::Brenna() but loaded
// into IsBrenna, so one pointer could not serve both ways.
constexpr const char* kLevel = "Level";
constexpr const char* kBrenna = "Brenna";
constexpr const char* kTime = "Time";

// Goes by name alone, whichever table the key is in.
bool IsKnownKey(std::string_view key) {
  if (key == kLevel || key == kBrenna || key == kTime) return true;
  for (const LevelKey& k : kLevelKeys) {
    if (key == k.key) return true;
  }
  return false;
}

// Bytes of one entry: the 7-bit length prefix, the key, the value.
std::size_t EntrySize(std::string_view key, std::size_t valueSize) {
  // A key of up to 127 bytes has a one-byte prefix, so "Level" with its int takes 1 + 5 + 4 = 10
  // bytes. A key of 200 bytes needs two prefix bytes.
  std::size_t prefix = 1;
  for (std::size_t n = key.size(); n >= 0x80; n >>= 7) ++prefix;
  return prefix + key.size() + valueSize;
}

// These statics are not in the save and would otherwise keep their values from the play before the
// load. A new static that holds passing state belongs here, and one that is saved belongs in
// kLevelKeys.
void ResetTransientStatics() {
  Controll::SwipedALot = false;
  CutScene::IsPlaying = false;
  ZoomCam::Zooming = false;
  VerticalSwipeCam::AnimatingCam = false;
  TicketBooth::ZoomedIn = false;
  RoomManager::IsChanging = false;
  UIManager::TappedUI = false;
  BackButton::TriggeredButton = false;
  GemMaster::GemAnim = false;
  LocalUIAnchor::ItemVisible = false;
  UIItemDisplay::IsAnimating = false;
  UIItemDisplay::IsVisible = false;
  Moth::NoTapWhileFlying = false;
  ClockShopOpening::IsOpen = false;
  ClockShopOpening::ShowedUnlocking = false;
  CalendarManager::dayCorrect = false;
  Radio::AdjustingStation = false;
  RadioJumble::ShowedBug = false;
  SolvedTexts::Solved = false;
  OpenDoor::doorIsOpen = false;
  // This one and DoTheCounting start out true, unlike the other flags here.
  Raven_Beak::canCraw = true;
  TimeCounter::DoTheCounting = true;
  TapCircles::LightAngle = 0;
  WindAndForce::CurrentForce = 0;
  WindAndForce::ClockAngle = 0;
  // Cleared so that nothing set before the load is reached through these pointers.
  LocalUIAnchor::cam = nullptr;
  UIItemDisplay::item = nullptr;
  UIItemDisplay::complexItem = nullptr;
}

}  // namespace

// With reset, the save file is emptied and every value falls back to its default. Resetting keeps
// its value after the return, so the getters go on giving defaults until it is changed.
void SaveSystem::Load(bool reset) {
  // Has to come first: LoadFromFile and both getters branch on it.
  Resetting = reset;
  LoadFromFile();
  LoadedFromFile = true;
  CurrentLevel = GetInt(kLevel, 0);
  IsBrenna = GetBool(kBrenna, false);
  TimeCounter::SecondsPlayed = GetInt(kTime, 0);
  ResetTransientStatics();
  // A key missing from the tables writes false or 0, so no static keeps its value from before the
  // load.
  for (const LevelKey& k : kLevelKeys) {
    if (k.flag) {
      *k.flag = GetBool(k.key, false);
    } else {
      *k.number = GetInt(k.key, 0);
    }
  }
}

// Does nothing until MainMenu::Load is set. The tables are updated and not rebuilt, which is how
// foreign keys from the loaded file survive into the next one.
void SaveSystem::Save() {
  if (!MainMenu::Load) return;
  SetInt(kLevel, CurrentLevel);
  SetBool(kBrenna, SisterSet::Brenna());
  SetInt(kTime, TimeCounter::SecondsPlayed);
  for (const LevelKey& k : kLevelKeys) {
    if (k.flag) {
      SetBool(k.key, *k.flag);
    } else {
      SetInt(k.key, *k.number);
    }
  }
  SaveToFile();
}

// Level 0 counts as a game only once Hub01 has been entered, so a fresh or reset save gives false.
bool SaveSystem::FoundSaveGame() {
  return LoadedFromFile && (CurrentLevel > 0 || Hub01::HasBeenEntered);
}

// Replaces the file alone: the tables and statics keep their values until the next Load, which
// also examines the new bytes. The source is read first, so a failed read leaves the save
// untouched.
void SaveSystem::CopySaveFrom(std::string_view path) {
  EnsureInitialized();
  std::optional<std::vector<std::uint8_t>> bytes = engine::File::ReadAllBytes(path);
  if (!bytes) {
    engine::Debug::LogWarning("[SaveSystem] Could not read {0}", path);
    return;
  }
  WaitForWrites();  // no older save of this run may land after it
  if (!engine::File::WriteAllBytes(saveFile_, *bytes)) {
    engine::Debug::LogWarning("[SaveSystem] Could not write {0}", saveFile_);
  }
}

void SaveSystem::CopySaveTo(std::string_view path) {
  EnsureInitialized();
  // Without the wait the copy could miss a save still on its way to the disk.
  WaitForWrites();
  std::optional<std::vector<std::uint8_t>> bytes = engine::File::ReadAllBytes(saveFile_);
  if (!bytes) {
    engine::Debug::LogWarning("[SaveSystem] Could not read {0}", saveFile_);
    return;
  }
  if (!engine::File::WriteAllBytes(path, *bytes)) {
    engine::Debug::LogWarning("[SaveSystem] Could not write {0}", path);
  }
}

// A key stored in the other table is not found here and gives the default.
bool SaveSystem::GetBool(std::string_view key, bool defaultValue) {
  if (Resetting) return defaultValue;
  const bool* value = bools_.Find(key);
  return value ? *value : defaultValue;
}

int SaveSystem::GetInt(std::string_view key, int defaultValue) {
  if (Resetting) return defaultValue;
  const std::int32_t* value = ints_.Find(key);
  return value ? *value : defaultValue;
}

// A new key goes to the end of its table and an old one keeps its place, so the file's order is
// stable. Use a name with one of the two setters only: a key in both tables makes the guard report
// the file as damaged.
void SaveSystem::SetBool(std::string_view key, bool value) { bools_.Set(key, value); }
void SaveSystem::SetInt(std::string_view key, int value) { ints_.Set(key, value); }

void SaveSystem::EnsureInitialized() {
  // A filled location marks the work as done, so later calls return at once and leftovers are
  // cleared before this run's first write.
  if (!defaultSaveLocation_.empty()) return;
  defaultSaveLocation_ = engine::Application::persistentDataPath();
  saveFile_ = engine::Path::Combine(defaultSaveLocation_, kFileName);
  // What writers killed in earlier runs left half written.
  engine::File::RemoveLeftoverTemps(saveFile_);
}

void SaveSystem::WaitForWrites() { SaveFileGuard::WaitForWrites(); }

// The bytes are in the shifted form the file will have; they need MixBytes with up false before
// ReadTables. On null, the file is the place to read.
const std::vector<std::uint8_t>* SaveSystem::UnwrittenSave() {
  EnsureInitialized();
  return SaveFileGuard::Unwritten(saveFile_);
}

// A file of no bytes is what the guard accepts as "no game saved yet". saveFile_ must already be
// set.
void SaveSystem::WriteEmptyFile() { SaveFileGuard::Write(saveFile_, {}); }

bool SaveSystem::LoadFromFile() {
  EnsureInitialized();
  // The disk holds this run's newest save before it is read. A reset reads nothing: it
  // only looks at what is there, and its empty file comes after whatever is on its way.
  if (!Resetting) WaitForWrites();
  // A damaged file is kept aside before anything replaces it.
  const std::optional<std::vector<std::uint8_t>> file = SaveFileGuard::Examine(saveFile_);
  if (Resetting) {
    // Wipes the earlier contents, so foreign keys of the old save do not come back through
    // ReadTables.
    bytes_.fill(0);
    WriteEmptyFile();
  } else if (file) {
    std::copy(file->begin(), file->end(), bytes_.begin());
  } else if (!engine::File::IsOtherThanFile(saveFile_)) {
    // Reached when the file is missing, or when it is there but could not be read. In the second
    // case Examine has either kept a copy or barred writes, so this destroys nothing that was not
    // kept.
    WriteEmptyFile();
  }
  // Every byte, whatever the file's length: the tail the file did not cover shifts too.
  MixBytes(bytes_, static_cast<int>(kFileSize), false);
  ReadTables(bytes_);
  return true;
}

// Fills the game's own tables; the overload below lets a caller read into separate ones.
void SaveSystem::ReadTables(std::span<const std::uint8_t> plain) {
  ReadTables(plain, bools_, ints_);
}

void SaveSystem::ReadTables(std::span<const std::uint8_t> plain, OrderedTable<bool>& bools,
                            OrderedTable<std::int32_t>& ints) {
  // Cleared before parsing, so data that breaks off leaves the entries read up to there and
  // nothing older. If the break is in the flags, the numbers stay empty.
  bools.Clear();
  ints.Clear();
  engine::BinaryReader reader(plain);
  std::optional<std::int32_t> boolCount = reader.ReadInt32();
  if (!boolCount) return;
  // A negative count runs no turns, and one that is too large ends at the first read that fails.
  for (std::int32_t i = 0; i < *boolCount; ++i) {
    std::optional<std::string> key = reader.ReadString();
    if (!key) return;
    std::optional<bool> value = reader.ReadBool();
    if (!value) return;
    // Set makes a repeated key take its last value while keeping its first place.
    bools.Set(*key, *value);
  }
  std::optional<std::int32_t> intCount = reader.ReadInt32();
  if (!intCount) return;
  for (std::int32_t i = 0; i < *intCount; ++i) {
    std::optional<std::string> key = reader.ReadString();
    if (!key) return;
    std::optional<std::int32_t> value = reader.ReadInt32();
    if (!value) return;
    ints.Set(*key, *value);
  }
}

// Mirrors ReadTables: a count, then key and value pairs, flags before numbers. The result is the
// number of bytes used; SaveToFile makes room beforehand by dropping foreign keys.
std::size_t SaveSystem::WriteTables(const OrderedTable<bool>& bools,
                                    const OrderedTable<std::int32_t>& ints,
                                    std::span<std::uint8_t> out) {
  engine::BinaryWriter writer{out};
  writer.WriteInt32(static_cast<std::int32_t>(bools.size()));
  for (const auto& [key, value] : bools) {
    writer.WriteString(key);
    writer.WriteBool(value);
  }
  writer.WriteInt32(static_cast<std::int32_t>(ints.size()));
  for (const auto& [key, value] : ints) {
    writer.WriteString(key);
    writer.WriteInt32(value);
  }
  return writer.position();
}

// The views point at string literals, so they stay valid for the whole run.
std::vector<std::string_view> SaveSystem::KnownKeys() {
  std::vector<std::string_view> keys = {kLevel, kBrenna, kTime};
  for (const LevelKey& k : kLevelKeys) keys.push_back(k.key);
  return keys;
}

// Unknown equals neither table's kind, which is how the guard recognises a stranger.
SaveSystem::KeyKind SaveSystem::KindOfKey(std::string_view key) {
  if (key == kBrenna) return KeyKind::Bool;
  if (key == kLevel || key == kTime) return KeyKind::Int;
  for (const LevelKey& k : kLevelKeys) {
    if (key == k.key) return k.flag ? KeyKind::Bool : KeyKind::Int;
  }
  return KeyKind::Unknown;
}

// Runs before each write so that foreign keys give way to known ones when the buffer is too small.
void SaveSystem::DropForeignKeysThatDoNotFit() {
  // The two int32 counts. The full set of known keys takes 551 bytes more, so 559 of the 1024 are
  // spoken for and 465 are left for foreign keys.
  std::size_t total = 8;
  for (const auto& [key, value] : bools_) total += EntrySize(key, 1);
  for (const auto& [key, value] : ints_) total += EntrySize(key, 4);
  if (total <= kFileSize) return;

  // Room left for foreign keys once every known key is counted; they keep their
  // places in file order while they fit.
  std::size_t budget = kFileSize - 8;
  for (const auto& [key, value] : bools_) {
    if (IsKnownKey(key)) budget -= EntrySize(key, 1);
  }
  for (const auto& [key, value] : ints_) {
    if (IsKnownKey(key)) budget -= EntrySize(key, 4);
  }
  // Builds the test for one table. Both tests hold the same budget by reference, so what the flags
  // use up is no longer there for the numbers. This relies on RemoveUnless asking once per entry,
  // in order.
  auto keepWhileFits = [&budget](std::size_t valueSize) {
    return [&budget, valueSize](const auto& entry) {
      if (IsKnownKey(entry.first)) return true;
      std::size_t size = EntrySize(entry.first, valueSize);
      // A key that is too big is dropped without ending the search: a shorter one after it may
      // still fit.
      if (size > budget) return false;
      budget -= size;
      return true;
    };
  };
  // Flags go first and so have first claim on the room.
  std::size_t dropped = bools_.RemoveUnless(keepWhileFits(1));
  dropped += ints_.RemoveUnless(keepWhileFits(4));
  warnedOverflow_.Warn(
      "[SaveSystem] {0}: the keys do not fit in {1} bytes; dropped {2} unknown keys", saveFile_,
      kFileSize, dropped);
}

// The order matters: foreign keys are dropped before the tables are laid out, and the shift comes
// last because it needs the length that was written.
void SaveSystem::SaveToFile() {
  EnsureInitialized();
  DropForeignKeysThatDoNotFit();
  const std::size_t used = WriteTables(bools_, ints_, bytes_);
  // Shifts the used part alone, while a load unshifts the whole buffer because it cannot know that
  // length yet. The difference falls in the tail, behind the last entry.
  MixBytes(bytes_, static_cast<int>(used), true);
  // Off the frame, atomic: a crash during the write leaves the previous file whole. A
  // failure is logged when the writer reports it.
  SaveFileGuard::Write(saveFile_, bytes_);
  engine::Trace::Count("save");
  // The count above is made either way; the check spares building the field list when tracing is
  // off.
  if (engine::Trace::enabled()) {
    engine::Trace::Emit("save", {{"level", CurrentLevel},
                                 {"seconds", TimeCounter::SecondsPlayed},
                                 {"bools", bools_.size()},
                                 {"ints", ints_.size()}});
  }
}

// Adds each byte's index to it, or subtracts it, modulo 256. At index 10 the value 250 becomes 260
// & 0xFF = 4, and going down 4 - 10 = -6 gives 250 again. Up and then down over the same bytes
// restores them.
void SaveSystem::MixBytes(std::span<std::uint8_t> bytes, int length, bool up) {
  // Clamped to the span; a length of zero or less changes nothing.
  int n = std::min(length, static_cast<int>(bytes.size()));
  for (int i = 0; i < n; ++i) {
    // Indexes past 255 wrap through the mask: index 300 shifts by 44, and index 256 leaves its
    // byte as it is.
    int shift = up ? i : -i;
    bytes[static_cast<std::size_t>(i)] =
        static_cast<std::uint8_t>((bytes[static_cast<std::size_t>(i)] + shift) & 0xFF);
  }
}

}  // namespace game
