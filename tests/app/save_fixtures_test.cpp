// Saves from earlier points of the game, kept as files: each level's first save, written on
// arriving in its hub. An older save must still load, name its level and sister, and resume
// from the title into that level's hub.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "framework/save/ordered_table.h"
#include "framework/save/save_system.h"
#include "tests/support/scratch_folder.h"

namespace {

using game::SaveSystem;

// One saved game and what it must lead to. The level counts from 0 while scenes and hubs count
// from 1, so level 1 goes with "Level2" and "_02_Hub".
struct SaveFixture {
  const char* file;  // under tests/fixtures/saves
  int level;         // the save's "Level": 0 is 1927
  bool brenna;
  const char* scene;
  const char* hub;
};

// GoogleTest finds this by argument type and prints the file's name for a failing case instead of
// the struct's raw bytes.
void PrintTo(const SaveFixture& f, std::ostream* os) { *os << f.file; }

// The fixtures lie beside the assets folder, so the path goes up one step from it. Without the
// variable it is relative to the current folder.
std::filesystem::path FixturePath(const char* file) {
  const char* assets = std::getenv("CLOCKWORLD_ASSETS_DIR");
  return std::filesystem::path(assets ? assets : "assets") / ".." / "tests" / "fixtures" / "saves" /
         file;
}

class SaveFixtureTest : public ::testing::TestWithParam<SaveFixture> {};

TEST_P(SaveFixtureTest, HoldsItsLevelAndSister) {
  const SaveFixture& f = GetParam();
  std::ifstream in(FixturePath(f.file), std::ios::binary);
  ASSERT_TRUE(in) << FixturePath(f.file);
  std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Must stop the test on a wrong size: the copy below goes into an array of exactly this length,
  // and a longer file would run past its end.
  ASSERT_EQ(raw.size(), SaveSystem::kFileSize);
  std::array<std::uint8_t, SaveSystem::kFileSize> bytes{};
  std::copy(raw.begin(), raw.end(), bytes.begin());
  // Works on the array in place, so it has to come before ReadTables, which reads the changed
  // bytes.
  SaveSystem::MixBytes(bytes, static_cast<int>(bytes.size()), false);
  game::OrderedTable<bool> bools;
  game::OrderedTable<std::int32_t> ints;
  SaveSystem::ReadTables(bytes, bools, ints);
  const std::int32_t* level = ints.Find("Level");
  // An assertion, not an expectation, because the next line reads through the pointer.
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(*level, f.level);
  const bool* brenna = bools.Find("Brenna");
  ASSERT_NE(brenna, nullptr);
  EXPECT_EQ(*brenna, f.brenna);
  // The same key is required in all three saves, whichever level's hub they were written in.
  const bool* entered = bools.Find("01.Entered");
  ASSERT_NE(entered, nullptr) << "saved on arriving in the hub";
  EXPECT_TRUE(*entered);
}

TEST_P(SaveFixtureTest, ResumesFromTheTitleIntoItsLevel) {
  const SaveFixture& f = GetParam();
  test::ScratchFolder scratch("clockworld-save-fixture");
  // The run gets a copy under the name the game looks for, so anything it saves goes to the
  // scratch folder and the fixture stays as it is.
  std::filesystem::copy_file(FixturePath(f.file), scratch.path() / "savegame.hvk");
  const auto script = scratch.path() / "resume.cws";
  // The script is put together from the fixture. For level2_isolde.hvk it expects scene Level2,
  // room _02_Hub, save Level 1 and save Brenna false.
  std::ofstream(script) << "wait 2\nexpect active Resume\ntap on Resume\n"
                        << "expect scene " << f.scene << " within 3s\n"
                        << "expect room " << f.hub << " within 3s\n"
                        << "expect save Level " << f.level << "\n"
                        << "expect save Brenna " << (f.brenna ? "true" : "false") << "\n"
                        << "expect savebytes 1024\n";
  app::RunnerOptions options;
  options.scene = "TitleScreen_New";
  options.script = script.string();
  options.dataDir = scratch.path().string();
  // A fixed date and time, so the run does not depend on when the test is played.
  options.deviceTime = "2026-12-27 20:00:00";
  std::ostringstream out, err;
  EXPECT_EQ(app::RunGame(options, out, err), 0) << out.str() << err.str();
}

INSTANTIATE_TEST_SUITE_P(
    FirstSaves, SaveFixtureTest,
    ::testing::Values(SaveFixture{"level1_brenna.hvk", 0, true, "Level1", "_01_Hub"},
                      SaveFixture{"level2_isolde.hvk", 1, false, "Level2", "_02_Hub"},
                      SaveFixture{"level3_brenna.hvk", 2, true, "Level3", "_03_Hub"}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level + 1); });

}  // namespace
