/*
 * Checks how the game's flags travel between static fields, two ordered tables (bool and int) and
 * a scrambled 1024 byte file. Tests put a file on disk or set statics, call SaveSystem::Load or
 * Save, and compare statics, tables and bytes. Saving does nothing until MainMenu::Load is set, so
 * tests that expect a written file set it first. Writes finish outside the calling frame, so file
 * contents are read through a helper that waits for them. The second half covers damaged,
 * unreadable and misplaced files, which are kept aside or left alone, and writes that fail or
 * queue up.
 */
#include "framework/save/save_system.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "effects/raven/raven_beak.h"
#include "effects/wind_and_force.h"
#include "engine/core/trace.h"
#include "engine/math/random.h"
#include "engine/platform/binary_io.h"
#include "engine/platform/file.h"
#include "engine/platform/file_writer.h"
#include "engine/platform/path.h"
#include "engine/platform/player_prefs.h"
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
#include "framework/save/time_counter.h"
#include "interface/back_button.h"
#include "interface/local_ui_anchor.h"
#include "interface/main_menu.h"
#include "interface/ui_item_display.h"
#include "levels/level1/calendar_manager.h"
#include "levels/level1/moth.h"
#include "levels/level1/steam_machine.h"
#include "levels/level2/clock_shop_opening.h"
#include "levels/level2/gem_master.h"
#include "levels/level2/solved_texts.h"
#include "levels/level3/generator.h"
#include "levels/level3/world_lamps.h"
#include "puzzles/radio.h"
#include "puzzles/radio_jumble.h"
#include "puzzles/ticket_booth.h"
#include "tests/framework/save/save_image.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The 55 bool keys and 5 int keys in the order a save of this program writes them.
std::vector<std::string> BoolKeysInOrder() {
  std::vector<std::string> keys = {
      "Brenna",       "01.Entered",    "01.SteamMachine", "01.MothBulb",   "01.JackBox",
      "01.Calendar",  "01.Well",       "01.GotButton",    "01.UsedButton", "01.Train",
      "02.Rope",      "02.Wine",       "02.Lizzard",      "02.Bells",      "02.Barrel",
      "02.Night",     "02.ClockLid",   "02.TrappedRaven", "02.Zoomed",     "02.Key",
      "02.GotLetter", "02.SendLetter", "02.PostBox",      "02.Train",      "03.Gate"};
  // Numbers below ten get a leading zero, giving On01 to On24. With the 25 keys above and the six
  // below that makes 55.
  for (int i = 1; i <= 24; ++i) keys.push_back((i < 10 ? "On0" : "On") + std::to_string(i));
  for (const char* k : {"03.Phone", "03.Cage", "03.BoxB", "03.BoxC", "03.Button", "03.Generator"})
    keys.push_back(k);
  return keys;
}
const std::vector<std::string> kIntKeys = {"Level", "Time", "01.Dir", "02.Dir", "03.Dir"};

using Image = test::SaveImage;

// Undoes the scramble without SaveSystem::MixBytes, so the layout test does not depend on the code
// it checks. The cast wraps modulo 256. It runs over the tail too, which the scramble leaves
// alone, so only the used part of the result is meaningful.
Bytes Unscramble(Bytes b) {
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = static_cast<std::uint8_t>(b[i] - i);
  return b;
}

class SaveSystemTest : public test::EngineTest {
 protected:
  std::string SavePath() const { return (dataDir_ / "savegame.hvk").string(); }
  // Writes the file directly, without the game's own save path, so a test can place any bytes
  // there before a load. The ASSERT ends only this helper, not the test that calls it.
  void WriteSave(const Bytes& bytes) {
    ASSERT_TRUE(engine::File::WriteAllBytes(SavePath(), bytes));
  }
  // Waits for queued saves first; without that a test could read the file from before its own
  // Save. A file that is missing or cannot be read comes back empty, so a test that cares about
  // the difference also asks File::Exists.
  Bytes ReadSave() const {
    SaveSystem::WaitForWrites();
    return engine::File::ReadAllBytes(SavePath()).value_or(Bytes{});
  }

  // Keys of the table in memory, in table order, which is also the order in which a save writes
  // them.
  std::vector<std::string> BoolTableKeys() const {
    std::vector<std::string> keys;
    for (const auto& e : SaveSystem::saveBools()) keys.push_back(e.first);
    return keys;
  }
  std::vector<std::string> IntTableKeys() const {
    std::vector<std::string> keys;
    for (const auto& e : SaveSystem::saveInts()) keys.push_back(e.first);
    return keys;
  }
};

// Pins the exact bytes of a save made from default values: the counts, the key order, the offsets
// and the tail. A change to any of them would make existing save files read differently.
TEST_F(SaveSystemTest, AFullSaveHasTheFileLayoutAndScramble) {
  MainMenu::Load = true;
  SaveSystem::Load(false);  // no file yet: an empty one is made
  EXPECT_EQ(SaveSystem::saveFile(), engine::Path::Combine(dataDir_.string(), "savegame.hvk"));
  EXPECT_TRUE(ReadSave().empty());
  // ReadSave gives empty bytes for a missing file as well, so this line proves that the load
  // created one.
  ASSERT_TRUE(engine::File::Exists(SavePath()));

  SaveSystem::Save();
  Bytes file = ReadSave();
  ASSERT_EQ(file.size(), 1024u);
  // The bool count 55 is 0x37 and its other three bytes are zero. Adding each byte's position
  // gives 0x37, 0x01, 0x02, 0x03.
  EXPECT_EQ((Bytes{file[0], file[1], file[2], file[3]}), (Bytes{0x37, 0x01, 0x02, 0x03}));

  Bytes plain = Unscramble(file);
  engine::BinaryReader r(plain);
  EXPECT_EQ(r.ReadInt32(), 55);
  std::vector<std::string> bools;
  for (int i = 0; i < 55; ++i) {
    bools.push_back(r.ReadString().value_or("?"));
    EXPECT_EQ(r.ReadBool(), false);
  }
  EXPECT_EQ(bools, BoolKeysInOrder());
  // The count takes 4 bytes, and each bool entry a length byte, its key and a value byte. The 55
  // keys have 389 characters, so 4 + 55 * 2 + 389 = 503.
  EXPECT_EQ(r.position(), 503u) << "the int count starts at offset 503";
  EXPECT_EQ(r.ReadInt32(), 5);
  std::vector<std::string> ints;
  for (int i = 0; i < 5; ++i) {
    ints.push_back(r.ReadString().value_or("?"));
    EXPECT_EQ(r.ReadInt32(), 0);
  }
  EXPECT_EQ(ints, kIntKeys);
  // The int table adds 56 bytes: 4 for its count, 10 for Level, 9 for Time and 11 for each of the
  // three Dir keys.
  EXPECT_EQ(r.position(), 559u) << "used length";
  // The zero buffer's first unscramble left (-i) mod 256 in the tail, stored untouched.
  EXPECT_EQ(file[559], 209);
  // 560 is 48 past a multiple of 256, and 256 - 48 = 208.
  EXPECT_EQ(file[560], 208);
  // 1023 is 255 past a multiple of 256, which leaves 1.
  EXPECT_EQ(file[1023], 1);
}

TEST_F(SaveSystemTest, MixBytesShiftsByPositionModulo256) {
  Bytes b(1024, 0);
  b[255] = 0x02;
  b[300] = 0x10;
  Bytes original = b;
  SaveSystem::MixBytes(b, 1024, true);
  // 300 modulo 256 is 44, or 0x2C, and 0x10 + 0x2C = 0x3C.
  EXPECT_EQ(b[300], 0x3C);
  // 2 + 255 = 257 wraps round to 1. The way back must wrap as well, or this byte would not return
  // to 2.
  EXPECT_EQ(b[255], 0x01);
  EXPECT_EQ(b[0], 0x00);
  SaveSystem::MixBytes(b, 1024, false);
  EXPECT_EQ(b, original);

  Bytes shortMix(8, 0);
  SaveSystem::MixBytes(shortMix, 4, true);
  EXPECT_EQ(shortMix, (Bytes{0, 1, 2, 3, 0, 0, 0, 0})) << "only the given length";
}

// Covers a save that holds only some of the keys: a present key sets its static, a missing one
// resets its static to the default, and a later save completes the file without reordering what
// was there.
TEST_F(SaveSystemTest, AKnownFileLoadsIntoTheStaticsAndTheNextSaveAppendsMissingKeys) {
  // Written before most keys existed, in its own order.
  Image image({{"02.Key", true},
               {"Brenna", true},
               {"01.Entered", true},
               {"On07", true},
               {"03.Generator", false}},
              {{"Time", 7530}, {"Level", 2}, {"02.Dir", 13}});
  WriteSave(image.File());
  Generator::IsRunning = true;     // stale in-process value; the file says false
  SteamMachine::IsRunning = true;  // missing from the file: loads false

  SaveSystem::Load(false);
  EXPECT_EQ(SaveSystem::CurrentLevel, 2);
  EXPECT_TRUE(SaveSystem::IsBrenna);
  EXPECT_EQ(TimeCounter::SecondsPlayed, 7530);
  EXPECT_TRUE(Hub01::HasBeenEntered);
  EXPECT_TRUE(ClockShopOpening::HasSecretKey);
  EXPECT_TRUE(WorldLamps::On07);
  EXPECT_FALSE(WorldLamps::On08);
  EXPECT_FALSE(Generator::IsRunning);
  EXPECT_FALSE(SteamMachine::IsRunning);
  EXPECT_EQ(Hub02::FacingDir, 13);
  EXPECT_EQ(Hub01::FacingDir, 0);
  EXPECT_TRUE(SaveSystem::FoundSaveGame());
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("SisterSet") == false) << "load never sets the sister";

  MainMenu::Load = true;
  SisterSet::SetBrenna(false);
  SaveSystem::Save();
  std::vector<std::string> expectBools = {"02.Key", "Brenna", "01.Entered", "On07", "03.Generator"};
  // Builds the expected order: the five keys of the file first, then the remaining known keys in
  // the program's own order.
  for (const std::string& k : BoolKeysInOrder()) {
    if (std::find(expectBools.begin(), expectBools.end(), k) == expectBools.end())
      expectBools.push_back(k);
  }
  EXPECT_EQ(BoolTableKeys(), expectBools) << "file keys keep their places; missing ones append";
  EXPECT_EQ(IntTableKeys(),
            (std::vector<std::string>{"Time", "Level", "02.Dir", "01.Dir", "03.Dir"}));
  // The file said true and was loaded that way, but SetBrenna(false) came before the save, and the
  // setting wins over the loaded value.
  EXPECT_EQ(*SaveSystem::saveBools().Find("Brenna"), false) << "written from the sister setting";

  // And the written file reads back into the same statics.
  Hub02::FacingDir = 0;
  // FacingDir was set to 0 just before, so the 13 below can come only from the file.
  SaveSystem::Load(false);
  EXPECT_EQ(Hub02::FacingDir, 13);
  EXPECT_FALSE(SaveSystem::IsBrenna);
  EXPECT_EQ(ReadSave().size(), 1024u);
}

TEST_F(SaveSystemTest, SaveWritesNothingUntilAGameWasStartedFromTheTitle) {
  SaveSystem::Load(false);
  SteamMachine::IsRunning = true;
  SaveSystem::Save();
  EXPECT_TRUE(ReadSave().empty());
  // The early return comes before the tables are filled, so not even the copy in memory changes.
  EXPECT_TRUE(SaveSystem::saveBools().empty());
  MainMenu::Load = true;
  SaveSystem::Save();
  EXPECT_EQ(ReadSave().size(), 1024u);
}

// Load(true) starts a new game. It empties file and tables, puts the statics back to their
// defaults and leaves Resetting set, which lasts through the following saves until Load(false).
TEST_F(SaveSystemTest, ResetEmptiesTheFileDefaultsEveryFieldAndStaysMarked) {
  WriteSave(
      Image({{"01.Entered", true}, {"03.Generator", true}}, {{"Level", 2}, {"Time", 99}}).File());
  SaveSystem::Load(true);
  EXPECT_TRUE(ReadSave().empty());
  EXPECT_TRUE(SaveSystem::saveBools().empty());
  EXPECT_TRUE(SaveSystem::saveInts().empty());
  EXPECT_EQ(SaveSystem::CurrentLevel, 0);
  EXPECT_EQ(TimeCounter::SecondsPlayed, 0);
  EXPECT_FALSE(Hub01::HasBeenEntered);
  EXPECT_FALSE(Generator::IsRunning);
  EXPECT_FALSE(SaveSystem::FoundSaveGame());

  MainMenu::Load = true;
  Generator::IsRunning = true;
  SaveSystem::Save();
  EXPECT_TRUE(SaveSystem::Resetting) << "kept until the next load";
  EXPECT_EQ(BoolTableKeys(), BoolKeysInOrder());
  EXPECT_EQ(IntTableKeys(), kIntKeys);
  EXPECT_EQ(ReadSave().size(), 1024u);
  // The save has just stored true under this key, yet the answer is false, because a lookup during
  // a reset does not use the stored value.
  EXPECT_FALSE(SaveSystem::GetBool("03.Generator", false)) << "GetBool honours Resetting";

  SaveSystem::Load(false);
  EXPECT_FALSE(SaveSystem::Resetting);
  // With Resetting cleared, the same stored value counts again.
  EXPECT_TRUE(Generator::IsRunning);
}

TEST_F(SaveSystemTest, EveryLoadClearsTheTransientStatics) {
  Controll::SwipedALot = CutScene::IsPlaying = ZoomCam::Zooming = true;
  VerticalSwipeCam::AnimatingCam = TicketBooth::ZoomedIn = RoomManager::IsChanging = true;
  UIManager::TappedUI = BackButton::TriggeredButton = GemMaster::GemAnim = true;
  LocalUIAnchor::ItemVisible = UIItemDisplay::IsAnimating = UIItemDisplay::IsVisible = true;
  Moth::NoTapWhileFlying = ClockShopOpening::IsOpen = ClockShopOpening::ShowedUnlocking = true;
  CalendarManager::dayCorrect = Radio::AdjustingStation = RadioJumble::ShowedBug = true;
  SolvedTexts::Solved = true;
  // These two rest at true, so they are set to false here and must come back as true.
  Raven_Beak::canCraw = false;
  TimeCounter::DoTheCounting = false;
  TapCircles::LightAngle = 55;
  WindAndForce::CurrentForce = 3;
  WindAndForce::ClockAngle = 90;
  // A real camera is needed to tell a cleared reference from a destroyed component.
  engine::GameObject* camObject = Make("Cam");
  LocalUIAnchor::cam = camObject->AddComponent<engine::Camera>();

  SaveSystem::Load(false);

  // The pairs copy the values when the array is built, so it has to stand after the load.
  const std::pair<const char*, bool> flags[] = {
      {"Controll::SwipedALot", Controll::SwipedALot},
      {"CutScene::IsPlaying", CutScene::IsPlaying},
      {"ZoomCam::Zooming", ZoomCam::Zooming},
      {"VerticalSwipeCam::AnimatingCam", VerticalSwipeCam::AnimatingCam},
      {"TicketBooth::ZoomedIn", TicketBooth::ZoomedIn},
      {"RoomManager::IsChanging", RoomManager::IsChanging},
      {"UIManager::TappedUI", UIManager::TappedUI},
      {"BackButton::TriggeredButton", BackButton::TriggeredButton},
      {"GemMaster::GemAnim", GemMaster::GemAnim},
      {"LocalUIAnchor::ItemVisible", LocalUIAnchor::ItemVisible},
      {"UIItemDisplay::IsAnimating", UIItemDisplay::IsAnimating},
      {"UIItemDisplay::IsVisible", UIItemDisplay::IsVisible},
      {"Moth::NoTapWhileFlying", Moth::NoTapWhileFlying},
      {"ClockShopOpening::IsOpen", ClockShopOpening::IsOpen},
      {"ClockShopOpening::ShowedUnlocking", ClockShopOpening::ShowedUnlocking},
      {"CalendarManager::dayCorrect", CalendarManager::dayCorrect},
      {"Radio::AdjustingStation", Radio::AdjustingStation},
      {"RadioJumble::ShowedBug", RadioJumble::ShowedBug},
      {"SolvedTexts::Solved", SolvedTexts::Solved},
  };
  for (const auto& [name, value] : flags) EXPECT_FALSE(value) << name;
  EXPECT_TRUE(Raven_Beak::canCraw);
  EXPECT_TRUE(TimeCounter::DoTheCounting);
  EXPECT_EQ(TapCircles::LightAngle, 0.0f);
  EXPECT_EQ(WindAndForce::CurrentForce, 0.0f);
  EXPECT_EQ(WindAndForce::ClockAngle, 0.0f);
  EXPECT_FALSE(LocalUIAnchor::cam);
  EXPECT_NE(camObject->GetComponent<engine::Camera>(), nullptr) << "only the reference goes";
}

// A save counts as found when its level is above 0 or the first hub was entered. Other progress
// does not count, as the first case shows with 01.Train and 03.Generator set. Before any load the
// answer is no, even if the static is already true.
TEST_F(SaveSystemTest, FoundSaveGameNeedsALoadAndALevelOrTheFirstHub) {
  Hub01::HasBeenEntered = true;
  EXPECT_FALSE(SaveSystem::FoundSaveGame()) << "before the first load";
  struct Case {
    Image image;
    bool found;
  };
  const Case cases[] = {
      {Image({{"01.Train", true}, {"03.Generator", true}}, {}), false},
      {Image({}, {{"Level", 1}}), true},
      {Image({{"01.Entered", true}}, {}), true},
  };
  for (const Case& c : cases) {
    WriteSave(c.image.File());
    SaveSystem::Load(false);
    EXPECT_EQ(SaveSystem::FoundSaveGame(), c.found);
  }
}

// Bad files: the reader stays inside the buffer and keeps what it read before the damage.
TEST_F(SaveSystemTest, DamagedFilesLoadWhatIsReadableAndDefaultTheRest) {
  // In this layout the first entry fills bytes 4 to 15 and the second begins with its length byte
  // at 16. The damage below and the cut at 20 bytes rely on these offsets.
  Bytes full = Image({{"01.Entered", true}, {"02.Key", true}}, {{"Level", 2}, {"Time", 61}}).File();

  Bytes pastCount = Image({{"01.Entered", true}}, {{"Level", 2}}).bytes;
  // The reader then expects 63 more bool entries where the int table starts, so Level is never
  // read as an int and stays 0.
  pastCount[0] = 0x40;  // 64 bool entries claimed, one present
  Bytes keyTooLong = Image({{"01.Entered", true}, {"02.Key", true}}, {{"Level", 2}}).bytes;
  // The second key's length prefix claims about two million bytes.
  keyTooLong[16] = 0xFF;
  // The length is stored seven bits to a byte, with the high bit meaning that more follows: FF FF
  // 7F stands for 2097151, far beyond the 1024 byte buffer.
  keyTooLong[17] = 0xFF;
  keyTooLong[18] = 0x7F;
  // 0xC3 opens a two-byte UTF-8 character, but the y after it cannot continue one. Reading stops
  // at this key, so the int table behind it is lost too.
  Bytes badUtf8 = Image({{"01.Entered", true}, {"02.K\xC3y", true}}, {{"Level", 2}}).bytes;
  Bytes repeated = Image({{"02.Key", true}, {"02.Key", false}, {"01.Entered", true}},
                         {{"Level", 2}, {"Level", 3}})
                       .bytes;
  Bytes negative = Image({{"01.Entered", true}}, {{"Level", 2}}).bytes;
  // Byte 3 is the high byte of the little-endian count, so 0x80 sets its sign bit.
  negative[3] = 0x80;  // the bool count turns negative: nothing of either table

  auto scrambled = [](Bytes plain) {
    // Scrambles the whole buffer, whereas File() stops at the used length. A reader led past the
    // real entries then finds zeros in the tail.
    for (std::size_t i = 0; i < plain.size(); ++i)
      plain[i] = static_cast<std::uint8_t>(plain[i] + i);
    return plain;
  };
  Bytes oversized = full;
  oversized.resize(4096, 0xAB);
  Bytes random(1024);
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  engine::Random::InitState(7);
  for (auto& b : random) b = static_cast<std::uint8_t>(engine::Random::Range(0, 256));

  struct Case {
    const char* name;
    Bytes file;
    bool entered;
    bool key;
    int level;
  };
  // The expected values follow from where reading stops. All 0xFF, for example, unscrambles to FF
  // FE FD FC, a negative count, so nothing is read. In the repeated case the later entries win:
  // 02.Key ends false and Level ends at 3.
  const Case cases[] = {
      {"empty", {}, false, false, 0},
      {"truncated inside the first table", Bytes(full.begin(), full.begin() + 20), true, false, 0},
      {"oversized", oversized, true, true, 2},
      {"random", random, false, false, 0},
      {"all 0xFF", Bytes(1024, 0xFF), false, false, 0},
      {"count runs past", scrambled(pastCount), true, false, 0},
      {"key length runs past", scrambled(keyTooLong), true, false, 0},
      {"key not UTF-8", scrambled(badUtf8), true, false, 0},
      {"repeated key keeps the last", scrambled(repeated), true, false, 3},
      {"negative count", scrambled(negative), false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The statics start with values no case expects after its load where the default applies, so a
    // load that skipped a field would leave true or 9 behind.
    Hub01::HasBeenEntered = true;
    ClockShopOpening::HasSecretKey = true;
    SaveSystem::CurrentLevel = 9;
    WriteSave(c.file);
    SaveSystem::Load(false);
    if (std::string(c.name) == "random") {
      // Whatever it decodes to, it stays inside the tables' limits.
      EXPECT_LE(SaveSystem::saveBools().size() + SaveSystem::saveInts().size(), 512u);
      continue;
    }
    EXPECT_EQ(Hub01::HasBeenEntered, c.entered);
    EXPECT_EQ(ClockShopOpening::HasSecretKey, c.key);
    EXPECT_EQ(SaveSystem::CurrentLevel, c.level);
    EXPECT_FALSE(WorldLamps::On01);
  }
}

// Keys the program does not know are kept as long as there is room, but its own keys come first.
// Two saves run, and the warning must appear only once.
TEST_F(SaveSystemTest, ForeignKeysThatWouldOverflowAreDroppedOnceWithAWarning) {
  std::vector<std::pair<std::string, bool>> foreign;
  for (int i = 0; i < 70; ++i) foreign.push_back({"mod.key." + std::to_string(1000 + i), true});
  Image image(foreign, {});
  // An entry takes 1 + 12 + 1 = 14 bytes, so 70 of them and the two counts need 988 bytes.
  ASSERT_LE(image.used, 1024u) << "the foreign file itself fits";
  WriteSave(image.File());
  SaveSystem::Load(false);
  ASSERT_EQ(SaveSystem::saveBools().size(), 70u);

  MainMenu::Load = true;
  Generator::IsRunning = true;
  SaveSystem::Save();
  SaveSystem::Save();
  EXPECT_EQ(LogCount("dropped"), 1u);
  EXPECT_EQ(ReadSave().size(), 1024u);
  for (const std::string& k : BoolKeysInOrder())
    EXPECT_TRUE(SaveSystem::saveBools().Contains(k)) << k;
  for (const std::string& k : kIntKeys) EXPECT_TRUE(SaveSystem::saveInts().Contains(k)) << k;
  EXPECT_TRUE(SaveSystem::saveBools().Contains("mod.key.1000")) << "the first foreign keys stay";
  // The program's own keys and counts use 559 bytes. The 465 left over have room for at most 33
  // foreign entries of 14 bytes.
  EXPECT_LT(SaveSystem::saveBools().size(), 55u + 70u);

  Generator::IsRunning = false;
  SaveSystem::Load(false);
  EXPECT_TRUE(Generator::IsRunning) << "the written file holds every known key";
}

TEST_F(SaveSystemTest, AFailedWriteLeavesThePreviousSaveWhole) {
  MainMenu::Load = true;
  SaveSystem::Load(false);
  Hub01::HasBeenEntered = true;
  SaveSystem::Save();
  // ReadSave waits for the first save to finish, so the failure set up below can only hit the
  // second one.
  Bytes before = ReadSave();

  Generator::IsRunning = true;
  engine::File::Testing::FailNextWriteAfter(100);
  SaveSystem::Save();
  EXPECT_EQ(ReadSave(), before);
  EXPECT_TRUE(LogContains("Could not write"));

  // Reads the file again to show that the old save is still usable: the flag from before the
  // failure is there, the one set after it is not.
  SaveSystem::Load(false);
  EXPECT_TRUE(Hub01::HasBeenEntered);
  EXPECT_FALSE(Generator::IsRunning);
}

TEST_F(SaveSystemTest, EachWrittenSaveGoesToTheTrace) {
  std::vector<nlohmann::json> saves;
  engine::Trace::SetSink([&](std::string_view kind, const nlohmann::json& fields) {
    if (kind == "save") saves.push_back(fields);
  });
  SaveSystem::Load(false);
  SaveSystem::Save();  // not started from the title: nothing written, nothing traced
  MainMenu::Load = true;
  SaveSystem::CurrentLevel = 1;
  TimeCounter::SecondsPlayed = 42;
  SaveSystem::Save();
  // The sink refers to the local vector, so it is removed before that vector goes out of scope.
  engine::Trace::SetSink({});
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(saves[0]["level"], 1);
  EXPECT_EQ(saves[0]["seconds"], 42);
  EXPECT_EQ(saves[0]["bools"], 55);
  EXPECT_EQ(saves[0]["ints"], 5);
}

// The save of every second, as the play command runs it (its summary counts the saves,
// no trace file): counted, and with no event built it allocates nothing once warm.
TEST_F(SaveSystemTest, ACountedSaveAllocatesNothingWithoutATraceFile) {
  std::size_t counted = 0;
  engine::Trace::SetCounter([&](std::string_view kind, std::string_view) {
    if (kind == "save") ++counted;
  });
  MainMenu::Load = true;
  SaveSystem::Load(false);
  for (int i = 0; i < 3; ++i) {
    SaveSystem::Save();
    SaveSystem::WaitForWrites();
  }
  {
    test::AllocationScope scope;
    for (int i = 0; i < 5; ++i) {
      // Changes the content, so each pass has something new to save.
      ++TimeCounter::SecondsPlayed;
      SaveSystem::Save();
      // Stays inside the scope so that the write is finished before the allocations are read.
      SaveSystem::WaitForWrites();
    }
    EXPECT_EQ(scope.count(), 0u);
  }
  engine::Trace::SetCounter({});
  EXPECT_EQ(counted, 8u);
  EXPECT_FALSE(engine::Trace::enabled());
}

// The two copy calls work on files alone. Statics and tables follow only when Load reads the file
// that was put back.
TEST_F(SaveSystemTest, CopySaveToAndFromMoveTheFileBytesOnly) {
  MainMenu::Load = true;
  SaveSystem::Load(false);
  SaveSystem::CurrentLevel = 2;
  SaveSystem::Save();
  std::string copy = (dataDir_ / "savegameCopy.hvk").string();
  SaveSystem::CopySaveTo(copy);
  EXPECT_EQ(engine::File::ReadAllBytes(copy), ReadSave());

  // Empties the save and sets the level to 0, so the 2 at the end must come from the copy.
  SaveSystem::Load(true);
  SaveSystem::CopySaveFrom(copy);
  EXPECT_EQ(SaveSystem::CurrentLevel, 0) << "the tables are untouched until the next load";
  SaveSystem::Load(false);
  EXPECT_EQ(SaveSystem::CurrentLevel, 2);
}

// A file on disk the game cannot read is kept beside itself once, with one warning.
class DamagedSaveTest : public SaveSystemTest {
 protected:
  // Copies are numbered from 1, and a new one takes the first free number.
  std::string Copy(int n) const { return SavePath() + ".unreadable-" + std::to_string(n); }
  static Bytes FullSave() {
    Image image({{"Brenna", true}, {"01.Entered", true}, {"01.SteamMachine", true}},
                {{"Level", 0}, {"Time", 61}});
    Bytes file = image.File();
    return file;
  }
  // The file's byte at a plain offset changed the way a bad sector would change it.
  static Bytes Flipped(std::size_t offset) {
    Bytes file = FullSave();
    // The scramble moves no byte, so a plain offset is also the offset in the file. At 6 the r of
    // Brenna is stored as 0x78, becomes 0x58 and unscrambles to R. At 27 the dot of
    // 01.SteamMachine turns into N. Both keys stay readable text, but neither is a known name.
    file[offset] ^= 0x20;
    return file;
  }
};

TEST_F(DamagedSaveTest, ADamagedSaveIsCopiedAsideOnceWithAWarningAndLoadsAsToday) {
  // This save uses only its first 64 bytes, so the cut at 600 loses no entry. The length alone is
  // enough to call the file damaged.
  const Bytes full = FullSave();
  Bytes random(1024);
  engine::Random::InitState(29);
  for (auto& b : random) b = static_cast<std::uint8_t>(engine::Random::Range(0, 256));
  struct Case {
    const char* name;
    Bytes file;
    const char* reason;
  };
  // "Brenna" is the first key (its name from byte 5), "01.SteamMachine" a later one.
  const Case cases[] = {
      {"random bytes", random, "does not parse"},
      {"a flipped byte in the first key", Flipped(6), "is not one of the game's"},
      {"a flipped byte in a later key", Flipped(27), "is not one of the game's"},
      {"too short", Bytes(full.begin(), full.begin() + 600), "600 bytes long"},
      {"too long",
       [] {
         Bytes b = FullSave();
         b.resize(4096, 7);
         return b;
       }(),
       "4096 bytes long"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the copy of the case before; otherwise this case would get number 2.
    std::filesystem::remove(Copy(1));
    WriteSave(c.file);
    // The log keeps growing over the cases, so each one compares with the count before its own
    // load.
    const std::size_t warnings = LogCount("is not a save the game can read");
    SaveSystem::Load(false);
    EXPECT_EQ(LogCount("is not a save the game can read"), warnings + 1);
    EXPECT_TRUE(LogContains(c.reason));
    EXPECT_TRUE(LogContains(SavePath()));
    EXPECT_EQ(engine::File::ReadAllBytes(Copy(1)), c.file) << "the bytes, kept";
    // A new game replaces the file; the copy stays, and nothing is copied or said twice.
    SaveSystem::Load(true);
    EXPECT_EQ(LogCount("is not a save the game can read"), warnings + 1);
    EXPECT_FALSE(engine::File::Exists(Copy(2)));
    EXPECT_TRUE(ReadSave().empty());
    EXPECT_EQ(engine::File::ReadAllBytes(Copy(1)), c.file);
  }
}

// One changed byte costs one flag: the altered name is unknown, so SteamMachine counts as missing
// while the entries around it still load.
TEST_F(DamagedSaveTest, ALaterKeyDamagedKeepsTheFileAndTheFlagsItStillHolds) {
  WriteSave(Flipped(27));
  SaveSystem::Load(false);
  EXPECT_TRUE(SaveSystem::IsBrenna) << "read as far as it goes, as before";
  EXPECT_FALSE(SteamMachine::IsRunning) << "the damaged key reads false";
  ASSERT_TRUE(engine::File::Exists(Copy(1)));
  MainMenu::Load = true;
  SaveSystem::Save();  // would write the flag as false for good: the copy still has it
  EXPECT_EQ(ReadSave().size(), 1024u);
  EXPECT_EQ(engine::File::ReadAllBytes(Copy(1)), Flipped(27));
}

TEST_F(DamagedSaveTest, EarlierCopiesAreNeverOverwrittenAndAKnownCopyIsNotMadeAgain) {
  ASSERT_TRUE(engine::File::WriteAllText(Copy(1), "an earlier damaged save"));
  WriteSave(Flipped(6));
  SaveSystem::Load(false);
  // Number 1 is taken by other content, so the new copy goes to number 2.
  EXPECT_EQ(engine::File::ReadAllText(Copy(1)), "an earlier damaged save");
  EXPECT_EQ(engine::File::ReadAllBytes(Copy(2)), Flipped(6));
  // The next run finds the same file: its copy is there already.
  engine_.reset();
  // A fresh engine stands for a new start of the program.
  engine_ = std::make_unique<engine::Engine>();
  SaveSystem::Load(false);
  // The damaged file is still at the save path. It equals copy 2, so no third copy appears, and
  // the log names the one that exists.
  EXPECT_FALSE(engine::File::Exists(Copy(3)));
  EXPECT_TRUE(LogContains(Copy(2)));
}

// An empty file is what a first start or a reset leaves, and missing keys are normal in an old
// save, so neither may cause a warning or a copy.
TEST_F(DamagedSaveTest, WholeSavesEmptyFilesAndOldSavesWithFewerKeysAreNotDamaged) {
  const Bytes files[] = {
      {},
      FullSave(),
      Image({{"01.Entered", true}}, {{"Level", 1}}).File(),  // written before most keys
  };
  for (const Bytes& file : files) {
    WriteSave(file);
    SaveSystem::Load(false);
  }
  EXPECT_EQ(LogCount("is not a save"), 0u);
  EXPECT_FALSE(engine::File::Exists(Copy(1)));
}

// Content that cannot be read cannot be copied either, so the file itself is moved to the copy's
// name. That frees the save path for the next save.
TEST_F(DamagedSaveTest, AFileTheGameMayNotReadIsMovedAsideUntouched) {
  WriteSave(FullSave());
  engine::File::Testing::FailReadsWith(EACCES);  // as a file of another user would
  SaveSystem::Load(false);
  // Lifts the failure before the checks, which read files through the same functions.
  engine::File::Testing::Clear();
  EXPECT_TRUE(LogContains("Permission denied"));
  EXPECT_EQ(engine::File::ReadAllBytes(Copy(1)), FullSave());
  EXPECT_FALSE(SaveSystem::FoundSaveGame());
  MainMenu::Load = true;
  SaveSystem::Save();
  EXPECT_EQ(ReadSave().size(), 1024u) << "the game saves again where it was";
  EXPECT_EQ(engine::File::ReadAllBytes(Copy(1)), FullSave());
}

// The link leads to a device that never runs out of zeros, and a folder cannot be read as a file
// at all. In both cases the game starts without a save, leaves the path as it is and makes no
// copy.
TEST_F(DamagedSaveTest, ASavePathThatIsNotARegularFileIsNeverWrittenThrough) {
  MainMenu::Load = true;
  for (const char* kind : {"a link to a device", "a folder"}) {
    SCOPED_TRACE(kind);
    // Clears what the pass before left behind. For a link this removes the link itself, not the
    // device it points to.
    std::filesystem::remove_all(SavePath());
    if (std::string(kind) == "a folder") {
      std::filesystem::create_directory(SavePath());
    } else {
      std::filesystem::create_symlink("/dev/zero", SavePath());
    }
    SaveSystem::Load(false);
    SaveSystem::Save();
    SaveSystem::Save();
    SaveSystem::WaitForWrites();
    // The log is not cleared between the passes, so the folder must not add a second line.
    EXPECT_EQ(LogCount("not a regular file"), 1u) << "one warning for the cause, no write";
    EXPECT_FALSE(SaveSystem::FoundSaveGame());
    // A write that renamed a finished file into place would have replaced the link with a regular
    // file, so the link still being one shows that nothing was saved there.
    EXPECT_EQ(std::filesystem::is_symlink(SavePath()), std::string(kind) != "a folder");
    EXPECT_FALSE(engine::File::Exists(Copy(1)));
    SaveSystem::Load(true);  // a new game: still never written through
    SaveSystem::WaitForWrites();
    EXPECT_TRUE(std::filesystem::is_symlink(SavePath()) ||
                std::filesystem::is_directory(SavePath()));
  }
}

TEST_F(SaveSystemTest, AFailedWriteIsLoggedOncePerCauseAndKeepsTheOldSave) {
  MainMenu::Load = true;
  SaveSystem::Load(false);
  SaveSystem::Save();
  const Bytes before = ReadSave();
  ASSERT_EQ(before.size(), 1024u);
  // Makes the next image differ from the one on disk; without it the last check could not tell a
  // new save from the old one.
  Hub01::HasBeenEntered = true;
  struct Cause {
    const char* name;
    int error;
    const char* reason;
  };
  for (const Cause& c : {Cause{"a read-only folder", EROFS, "Read-only file system"},
                         Cause{"a full disk", ENOSPC, "No space left on device"}}) {
    SCOPED_TRACE(c.name);
    engine::File::Testing::FailWritesWith(c.error);
    for (int second = 0; second < 5; ++second) {
      SaveSystem::Save();
      // Waiting each time lets every save fail by itself. Otherwise a newer image could replace a
      // waiting one, and fewer than five failures would be tried.
      SaveSystem::WaitForWrites();
    }
    engine::File::Testing::Clear();
    // Five failures with the same cause give one line, while the second cause is still reported.
    EXPECT_EQ(LogCount(c.reason), 1u);
    EXPECT_EQ(ReadSave(), before);
  }
  SaveSystem::Save();
  EXPECT_NE(ReadSave(), before) << "the folder writable again, the next save lands";
}

// A temporary file carries the process id of its writer in its name. A load removes it when that
// process no longer runs.
TEST_F(SaveSystemTest, TemporaryFilesOfDeadWritersGoAtTheNextStart) {
  const pid_t dead = ::fork();
  // _Exit ends the child at once, without the exit handlers it shares with the test program.
  if (dead == 0) std::_Exit(0);
  ASSERT_GT(dead, 0);
  // Until it is waited for, a finished child still holds its process id and could look alive.
  ASSERT_EQ(::waitpid(dead, nullptr, 0), dead);
  const std::string leftover =
      (dataDir_ / (".savegame.hvk.tmp-" + std::to_string(dead) + "-7")).string();
  ASSERT_TRUE(engine::File::WriteAllText(leftover, "half a save"));
  WriteSave(Image({{"01.Entered", true}}, {}).File());
  SaveSystem::Load(false);  // the file is there: nothing is written at this start
  EXPECT_FALSE(engine::File::Exists(leftover));
}

TEST_F(SaveSystemTest, SavesLeaveTheFrameAndTheNewestReachesTheDisk) {
  MainMenu::Load = true;
  SaveSystem::Load(false);
  // The load above creates the empty file. It has to be on disk before the writer is held, so that
  // only the three saves can be pending.
  SaveSystem::WaitForWrites();
  engine::FileWriter::Testing::Hold();
  for (int level = 1; level <= 3; ++level) {
    SaveSystem::CurrentLevel = level;
    SaveSystem::Save();
  }
  // A failed read yields one byte here instead of none, so it cannot pass for the empty file the
  // test expects.
  EXPECT_TRUE(engine::File::ReadAllBytes(SavePath()).value_or(Bytes{1}).empty())
      << "nothing written inside the frame";
  EXPECT_EQ(engine::FileWriter::pending(), 1u) << "the older images gave way to the newest";
  SaveSystem::Load(false);  // a load waits for them
  EXPECT_EQ(SaveSystem::CurrentLevel, 3);
}

}  // namespace
}  // namespace game
