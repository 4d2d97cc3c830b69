// Playthroughs headless, as the play command runs them: level 1 and level 2 for the first
// sister, and the whole game for each sister. Per case: the game time, the wall time and
// their ratio, the median, 99th-percentile and heaviest frame, every room's first showing,
// the peak memory (resident set, and the heap through operator new) and the heap
// allocations of the steady frames. docs/performance.md has the figures.
//
// Steady frames: every frame but
//  - a scene load's: the frame that loads a scene and the one after it (a build and every
//    object's first frame);
//  - a scene's tree pools': the frames in which a hub's TreePoolFiller makes its copies, a
//    few a frame from the scene's start by design (part of the load, spread out);
//  - a room's first showing: the first frame a room is active since its scene was loaded,
//    and the one after it.
// A steady frame should allocate nothing.
//
// Each case runs in a child process of its own: the game keeps its statics for the life of
// a process, among them the save file's place (fixed at the first save, while each case
// plays on a fresh data folder), which no player's process ever changes.
//
// CLOCKWORLD_PLAYTHROUGH names another script for the first case. On stderr:
// CLOCKWORLD_BENCH_TOP=N lists the N heaviest frames, CLOCKWORLD_BENCH_ALLOCS=N the first
// N steady frames that allocate, CLOCKWORLD_BENCH_SOURCES=N the N stacks that allocate
// most in steady frames, and CLOCKWORLD_BENCH_BACKTRACE=F a stack for every allocation of
// frame F (the program exports its symbols; c++filt reads them).
#include <benchmark/benchmark.h>
#include <execinfo.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "effects/trees/tree_pool_filler.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "framework/rooms/room.h"
#include "framework/rooms/room_manager.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string AssetPath(const char* relative) {
  const char* assets = std::getenv("CLOCKWORLD_ASSETS_DIR");
  return std::string(assets ? assets : "assets") + "/" + relative;
}

// The scene a script names in its "# scene:" line, the title screen without one.
std::string SceneOf(const std::string& script) {
  std::ifstream in(script);
  const std::string tag = "# scene:";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(tag, 0) != 0) continue;
    const std::size_t start = line.find_first_not_of(' ', tag.size());
    return start == std::string::npos ? std::string() : line.substr(start);
  }
  return "TitleScreen_New";
}

struct Frame {
  double seconds = 0;
  std::size_t allocations = 0;
  int scene = 0;  // index into the run's scene loads
  game::Room::Name room = game::Room::Name::None;
  bool loading = false;       // a scene was loaded in the frame or the one before
  bool warming = false;       // the scene's tree pools are still being made
  bool firstShowing = false;  // a room's first frame since its scene was loaded
  bool steady = false;
};

long EnvNumber(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::atol(v) : -1;
}

void PrintBacktrace(std::size_t size) {
  void* stack[32];
  const int depth = backtrace(stack, 32);
  std::fprintf(stderr, "allocation of %zu bytes:\n", size);
  backtrace_symbols_fd(stack, depth, STDERR_FILENO);
}

// The stacks of one frame's allocations, kept without the heap until the frame is known
// steady; then counted by stack.
constexpr int kStackDepth = 14;
using Stack = std::array<void*, kStackDepth>;
std::array<Stack, 4096> frameStacks;
std::size_t frameStackCount = 0;

void KeepStack(std::size_t) {
  if (frameStackCount >= frameStacks.size()) return;
  Stack& s = frameStacks[frameStackCount++];
  s.fill(nullptr);
  void* raw[kStackDepth + 3];
  const int depth = backtrace(raw, kStackDepth + 3);
  // Past this hook, the allocator's counting and operator new.
  for (int i = 3; i < depth; ++i) s[static_cast<std::size_t>(i - 3)] = raw[i];
}

// What one run measures; the counters go to the parent as "name value" lines.
struct Figures {
  std::vector<std::pair<std::string, double>> counters;
  std::string label;
  void Add(std::string name, double value) { counters.emplace_back(std::move(name), value); }
};

// Plays the script in this process and measures every frame.
Figures Measure(const std::string& script) {
  test::ScratchFolder data("clockworld-bench-playthrough");
  app::RunnerOptions options;
  options.scene = SceneOf(script);
  options.script = script;
  options.dataDir = data.path().string();
  options.deviceTime = "2026-12-27 20:00:00";
  options.summaryCounts = false;  // the runner's own counting, not the game's

  std::vector<Frame> frames;
  frames.reserve(1 << 16);
  std::vector<std::string> scenes;  // the name of each scene load, in order
  scenes.reserve(64);
  int loads = 0, lastLoads = -1;
  bool lastNewScene = false, warm = true;
  // The rooms shown since the scene was loaded, by their number.
  std::array<bool, 64> shown{};
  Clock::time_point last = Clock::now();
  std::size_t lastCount = test::AllocationCount();
  const long backtraceFrame = EnvNumber("CLOCKWORLD_BENCH_BACKTRACE");
  const long sourcesShown = EnvNumber("CLOCKWORLD_BENCH_SOURCES");
  std::map<Stack, std::size_t> sources;  // steady frames' allocations by stack
  if (sourcesShown > 0) {
    void* primer[2];
    backtrace(primer, 2);  // its first call loads the unwinder, which allocates
  }
  options.beforeFrame = [&](int framesRun) {
    if (framesRun == 0) {
      // The start scene is loaded before the first frame: that frame is its first.
      loads = 1;
      engine::SceneManager::AddSceneLoadedListener(
          [&](engine::Scene&, engine::LoadSceneMode) { ++loads; });
    }
    if (framesRun + 1 == backtraceFrame) test::SetAllocationHook(PrintBacktrace);
    if (sourcesShown > 0) {
      frameStackCount = 0;
      test::SetAllocationHook(KeepStack);
    }
    lastCount = test::AllocationCount();
    last = Clock::now();
  };
  options.afterFrame = [&](int) {
    const Clock::time_point now = Clock::now();
    const std::size_t count = test::AllocationCount();
    test::SetAllocationHook(nullptr);
    Frame f;
    f.seconds = std::chrono::duration<double>(now - last).count();
    f.allocations = count - lastCount;
    const bool newScene = loads != lastLoads;
    lastLoads = loads;
    if (newScene) {
      engine::Scene* scene = engine::SceneManager::GetActiveScene();
      scenes.push_back(scene ? scene->name() : std::string());
      shown.fill(false);
      warm = false;
    }
    // A filler at work when the frame began makes copies in it, the last ones too.
    f.warming = !warm && !newScene;
    if (!warm) {
      const std::vector<game::TreePoolFiller*> fillers =
          engine::FindObjectsOfType<game::TreePoolFiller>();
      warm = std::none_of(fillers.begin(), fillers.end(),
                          [](const game::TreePoolFiller* p) { return p->isActiveAndEnabled(); });
    }
    f.scene = static_cast<int>(scenes.size()) - 1;
    f.room = game::RoomManager::ActiveRoom();
    const auto room = static_cast<std::size_t>(f.room);
    if (f.room != game::Room::Name::None && room < shown.size() && !shown[room]) {
      f.firstShowing = shown[room] = true;
    }
    const Frame* before = frames.empty() ? nullptr : &frames.back();
    f.loading = newScene || lastNewScene;
    lastNewScene = newScene;
    f.steady = !f.loading && !f.warming && !f.firstShowing && !(before && before->firstShowing);
    if (f.steady) {
      for (std::size_t i = 0; i < frameStackCount; ++i) ++sources[frameStacks[i]];
    }
    frames.push_back(f);
  };

  std::ostringstream out, err;
  test::ResetPeakLiveBytes();
  const Clock::time_point start = Clock::now();
  const bool failed = app::RunGame(options, out, err) != 0;
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  if (failed) std::fprintf(stderr, "%s: %s", script.c_str(), err.str().c_str());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);

  auto where = [&](std::size_t i) {
    const Frame& f = frames[i];
    std::string s = "frame " + std::to_string(i + 1) + " " +
                    (f.scene >= 0 ? scenes[static_cast<std::size_t>(f.scene)] : std::string());
    if (f.room != game::Room::Name::None) s += "/" + std::string(game::Room::ToString(f.room));
    return s;
  };
  auto kind = [&](std::size_t i) {
    return frames[i].loading        ? " (scene load)"
           : frames[i].firstShowing ? " (first showing)"
           : frames[i].warming      ? " (tree pools)"
           : frames[i].steady       ? ""
                                    : " (after a first showing)";
  };

  Figures r;
  const double gameSeconds = static_cast<double>(frames.size()) / 30.0;
  std::vector<double> sorted;
  double inFrames = 0;
  std::size_t heaviest = 0, overBudget = 0, warming = 0, steady = 0, steadyQuiet = 0,
              steadyAllocations = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Frame& f = frames[i];
    sorted.push_back(f.seconds);
    inFrames += f.seconds;
    if (f.seconds > frames[heaviest].seconds) heaviest = i;
    if (f.seconds > 0.033) ++overBudget;
    if (f.warming) ++warming;
    if (!f.steady) continue;
    ++steady;
    steadyAllocations += f.allocations;
    if (f.allocations == 0) ++steadyQuiet;
  }
  std::sort(sorted.begin(), sorted.end());
  auto quantile = [&](std::size_t percent) {
    return sorted.empty() ? 0 : sorted[std::min(sorted.size() - 1, sorted.size() * percent / 100)];
  };
  std::vector<std::size_t> showings;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (frames[i].firstShowing) showings.push_back(i);
  }
  std::sort(showings.begin(), showings.end(),
            [&](std::size_t a, std::size_t b) { return frames[a].seconds > frames[b].seconds; });

  r.Add("failed_runs", failed ? 1 : 0);
  r.Add("frames", static_cast<double>(frames.size()));
  r.Add("game_s", gameSeconds);
  r.Add("wall_s", wall);
  r.Add("x_real_time", wall > 0 ? gameSeconds / wall : 0);
  // The frames' own share of the wall time; the rest is the runner between frames (its
  // script, and each save it expects read back from the disk).
  r.Add("in_frames_s", inFrames);
  r.Add("x_real_time_in_frames", inFrames > 0 ? gameSeconds / inFrames : 0);
  r.Add("median_frame_us", quantile(50) * 1e6);
  r.Add("p99_frame_us", quantile(99) * 1e6);
  r.Add("heaviest_frame_us", frames.empty() ? 0 : frames[heaviest].seconds * 1e6);
  r.Add("frames_over_33ms", static_cast<double>(overBudget));
  r.Add("first_showings", static_cast<double>(showings.size()));
  r.Add("heaviest_first_showing_us", showings.empty() ? 0 : frames[showings[0]].seconds * 1e6);
  // A hub is shown in the frame that loads its scene: the others are rooms entered.
  const auto entered = std::find_if(showings.begin(), showings.end(),
                                    [&](std::size_t i) { return !frames[i].loading; });
  r.Add("heaviest_room_entry_us", entered == showings.end() ? 0 : frames[*entered].seconds * 1e6);
  r.Add("peak_rss_MiB", static_cast<double>(usage.ru_maxrss) / 1024.0);
  r.Add("peak_heap_MiB", static_cast<double>(test::PeakLiveBytes()) / (1024.0 * 1024.0));
  r.Add("tree_pool_frames", static_cast<double>(warming));
  r.Add("steady_frames", static_cast<double>(steady));
  r.Add("steady_allocs_mean",
        steady ? static_cast<double>(steadyAllocations) / static_cast<double>(steady) : 0);
  r.Add("steady_without_allocs_pct",
        steady ? 100.0 * static_cast<double>(steadyQuiet) / static_cast<double>(steady) : 0);
  if (!frames.empty()) {
    r.label = "heaviest: " + where(heaviest) + kind(heaviest) + "; first showings:";
    for (std::size_t k = 0; k < std::min<std::size_t>(4, showings.size()); ++k) {
      char ms[32];
      std::snprintf(ms, sizeof ms, " %.2f ms", frames[showings[k]].seconds * 1e3);
      r.label += (k ? "," : "") + std::string(ms) + " " + where(showings[k]) +
                 (frames[showings[k]].loading ? " (scene load)" : "");
    }
  }

  if (const char* top = std::getenv("CLOCKWORLD_BENCH_TOP")) {
    std::vector<std::size_t> order(frames.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return frames[a].seconds > frames[b].seconds; });
    order.resize(std::min(order.size(), static_cast<std::size_t>(std::atoi(top))));
    for (std::size_t i : order) {
      std::fprintf(stderr, "%s %.1f us, %zu allocations%s\n", where(i).c_str(),
                   frames[i].seconds * 1e6, frames[i].allocations, kind(i));
    }
  }
  if (sourcesShown > 0) {
    std::vector<std::pair<std::size_t, Stack>> bySize;
    for (const auto& [stack, n] : sources) bySize.emplace_back(n, stack);
    std::sort(bySize.begin(), bySize.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    bySize.resize(std::min(bySize.size(), static_cast<std::size_t>(sourcesShown)));
    for (const auto& [n, stack] : bySize) {
      std::fprintf(stderr, "%zu allocations in steady frames from:\n", n);
      int depth = 0;
      while (depth < kStackDepth && stack[static_cast<std::size_t>(depth)]) ++depth;
      backtrace_symbols_fd(const_cast<void* const*>(stack.data()), depth, STDERR_FILENO);
    }
  }
  if (const char* allocs = std::getenv("CLOCKWORLD_BENCH_ALLOCS")) {
    long left = std::atol(allocs);
    for (std::size_t i = 0; i < frames.size() && left > 0; ++i) {
      if (!frames[i].steady || frames[i].allocations == 0) continue;
      std::fprintf(stderr, "%s: %zu allocations\n", where(i).c_str(), frames[i].allocations);
      --left;
    }
  }
  return r;
}

// Runs the case in a child process and hands its figures to the benchmark.
void RunCase(benchmark::State& state, const std::string& script) {
  for (auto _ : state) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
      state.SkipWithError("no pipe");
      return;
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      close(pipeEnds[0]);
      const Figures figures = Measure(script);
      std::string text;
      for (const auto& [name, value] : figures.counters) {
        text += name + " " + std::to_string(value) + "\n";
      }
      text += "label " + figures.label + "\n";
      for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = write(pipeEnds[1], text.data() + done, text.size() - done);
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
      }
      std::fflush(nullptr);
      _exit(0);
    }
    close(pipeEnds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
      text.append(buffer, static_cast<std::size_t>(n));
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (child < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("the run's process failed");
      return;
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      const std::size_t space = line.find(' ');
      if (space == std::string::npos) continue;
      const std::string name = line.substr(0, space);
      if (name == "label") {
        state.SetLabel(line.substr(space + 1));
      } else {
        state.counters[name] = std::atof(line.c_str() + space + 1);
      }
    }
  }
}

void Playthrough(benchmark::State& state) {
  const char* script = std::getenv("CLOCKWORLD_PLAYTHROUGH");
  RunCase(state, script ? script : AssetPath("scripts/level1/playthrough_brenna.cws"));
}
// The first sister's road through 1932, from a saved game at its start to Level3.
void PlaythroughLevel2(benchmark::State& state) {
  RunCase(state, AssetPath("scripts/level2/playthrough_level2_brenna.cws"));
}
// The whole game from a fresh data folder to the credits and the title, for each sister.
void PlaythroughGameBrenna(benchmark::State& state) {
  RunCase(state, AssetPath("scripts/game/playthrough_game_brenna.cws"));
}
void PlaythroughGameIsolde(benchmark::State& state) {
  RunCase(state, AssetPath("scripts/game/playthrough_game_isolde.cws"));
}
BENCHMARK(Playthrough)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PlaythroughLevel2)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PlaythroughGameBrenna)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(PlaythroughGameIsolde)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
