// The runner killed at chosen frames of the whole game: wherever the kill lands, the save
// on disk is the one that was there before or a whole new one, never a torn one, and the
// next run resumes from it into the level it names.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/runner.h"
#include "engine/core/scene.h"
#include "engine/platform/file_writer.h"
#include "framework/save/ordered_table.h"
#include "framework/save/save_system.h"
#include "tests/support/scratch_folder.h"

namespace {

using game::SaveSystem;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// Kills at moments of one level of a sister's whole-game playthrough: frames drawn from
// the seed over the frames the level's scene is on. The sanitizer build plays each moment
// several times slower, so it takes fewer of them.
struct KillCase {
  const char* name;
  const char* script;  // under the assets' scripts
  bool brenna;
  int level;  // the scene "Level1".."Level3"
  std::uint32_t seed;
  int kills, sanitizedKills;
};

void PrintTo(const KillCase& c, std::ostream* os) { *os << c.name; }

std::string ScriptPath(const char* script) {
  const char* assets = std::getenv("CLOCKWORLD_ASSETS_DIR");
  return std::string(assets ? assets : "assets") + "/scripts/" + script;
}

std::string LevelScene(int level) { return "Level" + std::to_string(level); }

bool ActiveSceneIs(const std::string& name) {
  const engine::Scene* scene = engine::SceneManager::GetActiveScene();
  return scene && scene->name() == name;
}

using Bytes = std::vector<char>;

std::optional<Bytes> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// One run of the game in a child process (each run's statics and writer thread its own),
// from the title on `dataDir`. `afterFrame` runs in the child after each frame and may end
// it; the child's output goes to `log`. Returns the child's wait status.
int RunInChild(const std::string& script, const std::filesystem::path& dataDir,
               const std::filesystem::path& log, std::function<void(int)> afterFrame = {}) {
  const pid_t pid = ::fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    app::RunnerOptions options;
    options.scene = "TitleScreen_New";
    options.script = script;
    options.dataDir = dataDir.string();
    options.deviceTime = "2026-12-27 20:00:00";
    options.afterFrame = std::move(afterFrame);
    std::ostringstream out, err;
    const int status = app::RunGame(options, out, err);
    std::ofstream(log) << out.str() << err.str();
    std::_Exit(status);
  }
  int status = 0;
  return ::waitpid(pid, &status, 0) == pid ? status : -1;
}

// A save the game wrote: 1024 bytes that read back as a save of this sister at a level
// from `lowest` to `highest` (0 is 1927).
struct WholeSave {
  int level;
  bool resumable;  // the title offers it: past 1927, or 1927's hub reached
};
std::optional<WholeSave> ReadWholeSave(const Bytes& raw, bool brenna, int lowest, int highest) {
  if (raw.size() != SaveSystem::kFileSize) return std::nullopt;
  std::array<std::uint8_t, SaveSystem::kFileSize> bytes{};
  std::copy(raw.begin(), raw.end(), bytes.begin());
  SaveSystem::MixBytes(bytes, static_cast<int>(bytes.size()), false);
  game::OrderedTable<bool> bools;
  game::OrderedTable<std::int32_t> ints;
  SaveSystem::ReadTables(bytes, bools, ints);
  const bool* sister = bools.Find("Brenna");
  const std::int32_t* level = ints.Find("Level");
  if (!sister || *sister != brenna || !level || *level < lowest || *level > highest)
    return std::nullopt;
  const bool* entered = bools.Find("01.Entered");
  return WholeSave{*level, *level > 0 || (entered && *entered)};
}

// Longer than a save's write takes here, so kills land on every side of it.
constexpr int kMaxDelayUs = 800;

class SaveKillTest : public ::testing::TestWithParam<KillCase> {};

TEST_P(SaveKillTest, AKilledRunLeavesAWholeSaveThatResumes) {
  const KillCase& c = GetParam();
  const std::string level = LevelScene(c.level);
  test::ScratchFolder scratch("clockworld-kill");
  const std::filesystem::path data = scratch.path() / "data", log = scratch.path() / "run.log";
  const std::filesystem::path save = data / SaveSystem::kFileName;
  const std::filesystem::path frames = scratch.path() / "frames";
  auto logText = [&] {
    const Bytes text = ReadFile(log).value_or(Bytes{});
    return std::string(text.begin(), text.end());
  };

  // Where the level's frames lie: a run up to the frame its scene goes.
  std::filesystem::create_directories(data);
  int status = RunInChild(ScriptPath(c.script), data, log, [&, first = -1](int frame) mutable {
    if (ActiveSceneIs(level)) {
      if (first < 0) first = frame;
    } else if (first >= 0) {
      std::ofstream(frames) << first << " " << frame - 1;
      std::_Exit(0);
    }
  });
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << logText();
  int first = -1, last = -1;
  std::ifstream(frames) >> first >> last;
  ASSERT_GE(first, 0) << "the playthrough never reaches " << level;
  ASSERT_GT(last, first);

  // Each kill at a frame of the level and a delay after the write that frame hands over.
  struct Kill {
    int frame, delayUs;
  };
  std::mt19937 rng(c.seed);
  std::uniform_int_distribution<int> frame(first, last), delay(0, kMaxDelayUs);
  std::vector<Kill> kills(kSanitized ? c.sanitizedKills : c.kills);
  for (Kill& k : kills) k = {frame(rng), delay(rng)};
  std::sort(kills.begin(), kills.end(), [](Kill a, Kill b) { return a.frame < b.frame; });

  int sawOld = 0, sawNew = 0;
  for (const Kill kill : kills) {
    SCOPED_TRACE(testing::Message()
                 << level << " frames " << first << ".." << last << ", kill at frame " << kill.frame
                 << " +" << kill.delayUs << " us");
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    // From the drawn frame on, the child copies the save on the disk while no write is on
    // its way; at the end of the first frame that hands one over it waits the drawn delay
    // and dies: before the writer starts, in the middle of its write or after it.
    const std::filesystem::path before = scratch.path() / "before";
    std::filesystem::remove(before);
    status = RunInChild(ScriptPath(c.script), data, log, [&, settled = false](int at) mutable {
      if (at < kill.frame) return;
      if (engine::FileWriter::pending() > 0) {
        if (!settled) return;
        std::this_thread::sleep_for(std::chrono::microseconds(kill.delayUs));
        ::raise(SIGKILL);
      }
      std::filesystem::remove(before);
      if (std::filesystem::exists(save)) std::filesystem::copy_file(save, before);
      settled = true;
      if (at > kill.frame + 900) ::raise(SIGKILL);  // no write for half a minute: die anyway
    });
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the playthrough ends before the kill\n"
        << logText();

    const std::optional<Bytes> old = ReadFile(before), now = ReadFile(save);
    ASSERT_TRUE(now || !old) << "the kill took the old save away";
    // In a level's scene the save names it, or the level before until its hub is reached;
    // only the new game's empty file (or none yet) is not a whole save.
    std::optional<WholeSave> saved;
    if (now && !now->empty()) {
      saved = ReadWholeSave(*now, c.brenna, std::max(0, c.level - 2), c.level - 1);
      ASSERT_TRUE(saved) << (now == old ? "the old save" : "the new save")
                         << " is torn: " << now->size() << " bytes";
    }
    ++(now == old ? sawOld : sawNew);

    // The next run starts from the title: it clears what the killed writer left and
    // resumes the saved game in its level (before 1927's hub, it offers a new game).
    const std::filesystem::path resume = scratch.path() / "resume.cws";
    std::ofstream script(resume);
    script << "wait 2\n";
    const bool resumes = saved && saved->resumable;
    if (resumes) {
      script << "expect active Resume\ntap on Resume\n"
             << "expect scene " << LevelScene(saved->level + 1) << " within 3s\n"
             << "expect save Level " << saved->level << " within 3s\n"
             << "expect save Brenna " << (c.brenna ? "true" : "false") << "\n"
             << "expect savebytes 1024\n";
    } else {
      script << "expect active Start\n";
    }
    script.close();
    status = RunInChild(resume.string(), data, log);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (resumes ? "resuming level " + std::to_string(saved->level) : "a new game") << "\n"
        << logText();
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
      EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
          << entry.path().filename();
    }
  }
  RecordProperty("KilledBeforeTheWrite", sawOld);
  RecordProperty("KilledAfterTheWrite", sawNew);
}

// Each sister's whole game from the title on a fresh data folder, three cases to a sister:
// three kills in each level (one under the sanitizers).
INSTANTIATE_TEST_SUITE_P(
    WholeGame, SaveKillTest,
    ::testing::Values(
        KillCase{"Brenna1927", "game/playthrough_game_brenna.cws", true, 1, 1927, 3, 1},
        KillCase{"Brenna1932", "game/playthrough_game_brenna.cws", true, 2, 1932, 3, 1},
        KillCase{"Brenna1937", "game/playthrough_game_brenna.cws", true, 3, 1937, 3, 1},
        KillCase{"Isolde1927", "game/playthrough_game_isolde.cws", false, 1, 2927, 3, 1},
        KillCase{"Isolde1932", "game/playthrough_game_isolde.cws", false, 2, 2932, 3, 1},
        KillCase{"Isolde1937", "game/playthrough_game_isolde.cws", false, 3, 2937, 3, 1}),
    [](const ::testing::TestParamInfo<KillCase>& info) { return std::string(info.param.name); });

}  // namespace
