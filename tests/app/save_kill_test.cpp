// The runner killed at random moments of a playthrough: whatever moment the kill lands
// on, the save on disk is a whole save (the old one or the new one), never a torn one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/runner.h"
#include "framework/save/ordered_table.h"
#include "framework/save/save_system.h"
#include "tests/support/scratch_folder.h"

namespace {

using game::SaveSystem;

// A playthrough that writes the save along the way (the title's load, the new game or the
// saved game it starts from, the arrival, each puzzle, the level change), and the levels
// its saves may name.
struct KillRoad {
  const char* name;
  const char* script;  // under the assets' scripts
  std::uint32_t seed;
  int firstLevel, lastLevel;
};

void PrintTo(const KillRoad& road, std::ostream* os) { *os << road.script; }

std::string ScriptPath(const char* script) {
  const char* assets = std::getenv("CLOCKWORLD_ASSETS_DIR");
  return std::string(assets ? assets : "assets") + "/scripts/" + script;
}

// Runs the playthrough in a child process on `dataDir`; returns its pid.
pid_t StartPlaythrough(const KillRoad& road, const std::filesystem::path& dataDir) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  app::RunnerOptions options;
  options.scene = "TitleScreen_New";
  options.script = ScriptPath(road.script);
  options.dataDir = dataDir.string();
  options.deviceTime = "2026-12-27 20:00:00";
  std::ostringstream out, err;
  std::_Exit(app::RunGame(options, out, err));
}

enum class SaveState { Missing, Empty, Whole, Torn };

SaveState ReadState(const std::filesystem::path& file, const KillRoad& road) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return SaveState::Missing;
  std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (raw.empty()) return SaveState::Empty;  // the first load's empty file
  if (raw.size() != SaveSystem::kFileSize) return SaveState::Torn;
  std::array<std::uint8_t, SaveSystem::kFileSize> bytes{};
  std::copy(raw.begin(), raw.end(), bytes.begin());
  SaveSystem::MixBytes(bytes, static_cast<int>(bytes.size()), false);
  game::OrderedTable<bool> bools;
  game::OrderedTable<std::int32_t> ints;
  SaveSystem::ReadTables(bytes, bools, ints);
  // Every save the game writes carries the sister and a level of the road.
  const std::int32_t* level = ints.Find("Level");
  return bools.Find("Brenna") && level && *level >= road.firstLevel && *level <= road.lastLevel
             ? SaveState::Whole
             : SaveState::Torn;
}

class SaveKillTest : public ::testing::TestWithParam<KillRoad> {};

TEST_P(SaveKillTest, AKilledRunLeavesTheOldSaveOrTheNewOneWhole) {
  const KillRoad& road = GetParam();
  test::ScratchFolder scratch("clockworld-kill");
  const std::filesystem::path save = scratch.path() / SaveSystem::kFileName;

  // One whole run first: how long it takes here, and that it saves at all.
  const auto start = std::chrono::steady_clock::now();
  const pid_t whole = StartPlaythrough(road, scratch.path());
  ASSERT_GT(whole, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(whole, &status, 0), whole);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the playthrough itself fails";
  const auto runTime = std::chrono::steady_clock::now() - start;
  ASSERT_EQ(ReadState(save, road), SaveState::Whole);

  std::mt19937 rng(road.seed);
  std::uniform_int_distribution<long long> moment(
      0, std::chrono::duration_cast<std::chrono::microseconds>(runTime).count());
  int sawOld = 0, sawNew = 0;
  for (int kill = 0; kill < 8; ++kill) {
    std::filesystem::remove(save);
    const pid_t pid = StartPlaythrough(road, scratch.path());
    ASSERT_GT(pid, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(moment(rng)));
    ::kill(pid, SIGKILL);
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    const SaveState state = ReadState(save, road);
    ASSERT_NE(state, SaveState::Torn) << "kill " << kill;
    (state == SaveState::Whole ? sawNew : sawOld) += 1;
  }
  // The kills spread over the run, most of it after the first save.
  EXPECT_GT(sawNew, 0) << sawOld << " kills found no save yet";

  // The next start clears what the killed writers left half written.
  std::filesystem::remove(save);
  const pid_t next = StartPlaythrough(road, scratch.path());
  ASSERT_EQ(::waitpid(next, &status, 0), next);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(ReadState(save, road), SaveState::Whole);
  for (const auto& entry : std::filesystem::directory_iterator(scratch.path())) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
        << entry.path().filename();
  }
}

// Level 1927 from a new game to the train (its saves name level 0, then 1 on arrival in
// 1932); level 1932 from a saved game at its start to the train into 1937.
INSTANTIATE_TEST_SUITE_P(
    Roads, SaveKillTest,
    ::testing::Values(KillRoad{"Level1", "level1/playthrough_brenna.cws", 1927, 0, 1},
                      KillRoad{"Level2", "level2/playthrough_level2_brenna.cws", 1932, 1, 2}),
    [](const ::testing::TestParamInfo<KillRoad>& info) { return std::string(info.param.name); });

}  // namespace
