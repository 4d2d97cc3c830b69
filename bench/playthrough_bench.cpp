// The first sister's playthrough headless, as the play command runs it: the wall time
// and its ratio to the game time it covers, the heaviest frame, and the heap
// allocations per frame (out of the frames that load a scene). CLOCKWORLD_PLAYTHROUGH
// names another script; CLOCKWORLD_BENCH_TOP=N lists the N heaviest frames on stderr.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "engine/core/scene.h"
#include "framework/rooms/room.h"
#include "framework/rooms/room_manager.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

std::string Script() {
  if (const char* s = std::getenv("CLOCKWORLD_PLAYTHROUGH")) return s;
  const char* assets = std::getenv("CLOCKWORLD_ASSETS_DIR");
  return std::string(assets ? assets : "assets") + "/scripts/level1/playthrough_brenna.cws";
}

void Playthrough(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  double wall = 0, gameSeconds = 0;
  std::vector<std::size_t> allocations;
  // Frame times, and whether a scene was loaded in the frame or the one before (a build
  // and every object's first frame: a loading screen's moment, not play).
  std::vector<double> frames;
  std::vector<bool> loading;
  std::vector<std::string> sceneNames;
  int failures = 0;
  for (auto _ : state) {
    test::ScratchFolder data("clockworld-bench-playthrough");
    app::RunnerOptions options;
    options.scene = "TitleScreen_New";
    options.script = Script();
    options.dataDir = data.path().string();
    options.deviceTime = "2026-12-27 20:00:00";
    options.summaryCounts = false;  // the runner's own counting, not the game's
    allocations.clear();
    frames.clear();
    loading.clear();
    sceneNames.clear();
    engine::Scene* lastScene = nullptr;
    int sinceLoad = 0;
    Clock::time_point last = Clock::now();
    std::size_t lastCount = test::AllocationCount();
    options.beforeFrame = [&](int) {
      lastCount = test::AllocationCount();
      last = Clock::now();
    };
    options.afterFrame = [&](int) {
      const Clock::time_point now = Clock::now();
      const std::size_t count = test::AllocationCount();
      engine::Scene* scene = engine::SceneManager::GetActiveScene();
      sinceLoad = scene != lastScene ? 0 : sinceLoad + 1;
      lastScene = scene;
      frames.push_back(std::chrono::duration<double>(now - last).count());
      loading.push_back(sinceLoad < 2);
      sceneNames.push_back(scene ? scene->name() : std::string());
      allocations.push_back(count - lastCount);
    };
    std::ostringstream out, err;
    const Clock::time_point start = Clock::now();
    failures += app::RunGame(options, out, err) == 0 ? 0 : 1;
    wall = std::chrono::duration<double>(Clock::now() - start).count();
    gameSeconds = static_cast<double>(allocations.size()) / 30.0;
  }
  std::vector<double> play;
  std::vector<std::size_t> playAllocations;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (loading[i]) continue;
    play.push_back(frames[i]);
    playAllocations.push_back(allocations[i]);
  }
  std::sort(play.begin(), play.end());
  double heaviestLoad = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (loading[i]) heaviestLoad = std::max(heaviestLoad, frames[i]);
  }
  if (const char* top = std::getenv("CLOCKWORLD_BENCH_TOP")) {
    std::vector<std::size_t> order(frames.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return frames[a] > frames[b]; });
    order.resize(std::min(order.size(), static_cast<std::size_t>(std::atoi(top))));
    for (std::size_t i : order) {
      std::fprintf(stderr, "frame %zu %s %.1f us%s\n", i, sceneNames[i].c_str(), frames[i] * 1e6,
                   loading[i] ? " (load)" : "");
    }
  }
  const double heaviest = frames.empty() ? 0 : *std::max_element(frames.begin(), frames.end());
  std::vector<std::size_t> sorted = playAllocations;
  std::sort(sorted.begin(), sorted.end());
  const std::size_t zero = static_cast<std::size_t>(std::count(sorted.begin(), sorted.end(), 0u));
  state.counters["frames"] = static_cast<double>(allocations.size());
  state.counters["game_s"] = gameSeconds;
  state.counters["wall_s"] = wall;
  state.counters["x_real_time"] = wall > 0 ? gameSeconds / wall : 0;
  state.counters["heaviest_frame_us"] = heaviest * 1e6;
  state.counters["heaviest_load_frame_us"] = heaviestLoad * 1e6;
  state.counters["heaviest_play_frame_us"] = play.empty() ? 0 : play.back() * 1e6;
  state.counters["p99_play_frame_us"] = play.empty() ? 0 : play[play.size() * 99 / 100] * 1e6;
  state.counters["median_play_frame_us"] = play.empty() ? 0 : play[play.size() / 2] * 1e6;
  state.counters["median_allocs_per_frame"] =
      sorted.empty() ? 0 : static_cast<double>(sorted[sorted.size() / 2]);
  state.counters["frames_without_allocs_pct"] =
      sorted.empty() ? 0 : 100.0 * static_cast<double>(zero) / static_cast<double>(sorted.size());
  state.counters["failed_runs"] = failures;
}
BENCHMARK(Playthrough)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);  // one run per process: the game keeps its statics

// The first sister's road through 1932, from a saved game at its start to Level3: the same
// figures, and the label says what the heaviest frames are (their frame, scene and room).
void PlaythroughLevel2(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  struct Frame {
    double seconds;
    std::size_t allocations;
    bool loading;  // a scene was loaded in the frame or the one before
    std::string where;
  };
  std::vector<Frame> frames;
  double wall = 0;
  int failures = 0;
  for (auto _ : state) {
    test::ScratchFolder data("clockworld-bench-playthrough2");
    const char* assets = std::getenv("CLOCKWORLD_ASSETS_DIR");
    app::RunnerOptions options;
    options.scene = "TitleScreen_New";
    options.script =
        std::string(assets ? assets : "assets") + "/scripts/level2/playthrough_level2_brenna.cws";
    options.dataDir = data.path().string();
    options.deviceTime = "2026-12-27 20:00:00";
    options.summaryCounts = false;
    frames.clear();
    frames.reserve(6000);
    engine::Scene* lastScene = nullptr;
    int sinceLoad = 0;
    Clock::time_point last = Clock::now();
    std::size_t lastCount = test::AllocationCount();
    options.beforeFrame = [&](int) {
      lastCount = test::AllocationCount();
      last = Clock::now();
    };
    // Where each frame was, its room named after the run (naming it here would allocate).
    std::vector<game::Room::Name> rooms;
    rooms.reserve(6000);
    options.afterFrame = [&](int) {
      const Clock::time_point now = Clock::now();
      const std::size_t count = test::AllocationCount();
      engine::Scene* scene = engine::SceneManager::GetActiveScene();
      sinceLoad = scene != lastScene ? 0 : sinceLoad + 1;
      lastScene = scene;
      frames.push_back({std::chrono::duration<double>(now - last).count(),
                        count - lastCount,
                        sinceLoad < 2,
                        {}});
      rooms.push_back(game::RoomManager::ActiveRoom());
    };
    std::ostringstream out, err;
    const Clock::time_point start = Clock::now();
    failures += app::RunGame(options, out, err) == 0 ? 0 : 1;
    wall = std::chrono::duration<double>(Clock::now() - start).count();
    for (std::size_t i = 0; i < frames.size() && i < rooms.size(); ++i) {
      frames[i].where = std::string(game::Room::ToString(rooms[i]));
    }
  }
  const double gameSeconds = static_cast<double>(frames.size()) / 30.0;
  std::vector<double> play;
  std::vector<std::size_t> allocations;
  std::size_t heaviest = 0, heaviestPlay = 0;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (frames[i].seconds > frames[heaviest].seconds) heaviest = i;
    if (frames[i].loading) continue;
    if (frames[heaviestPlay].loading || frames[i].seconds > frames[heaviestPlay].seconds) {
      heaviestPlay = i;
    }
    play.push_back(frames[i].seconds);
    allocations.push_back(frames[i].allocations);
  }
  std::sort(play.begin(), play.end());
  std::sort(allocations.begin(), allocations.end());
  const auto zero = static_cast<double>(std::count(allocations.begin(), allocations.end(), 0u));
  double allocationSum = 0;
  for (std::size_t a : allocations) allocationSum += static_cast<double>(a);
  state.counters["frames"] = static_cast<double>(frames.size());
  state.counters["game_s"] = gameSeconds;
  state.counters["wall_s"] = wall;
  state.counters["x_real_time"] = wall > 0 ? gameSeconds / wall : 0;
  // The frames' own share of the wall time; the rest is the runner between frames (its
  // script, and each save it expects read back from the disk).
  double inFrames = 0;
  for (const Frame& f : frames) inFrames += f.seconds;
  state.counters["in_frames_s"] = inFrames;
  state.counters["x_real_time_in_frames"] = inFrames > 0 ? gameSeconds / inFrames : 0;
  state.counters["heaviest_frame_us"] = frames.empty() ? 0 : frames[heaviest].seconds * 1e6;
  state.counters["heaviest_play_frame_us"] = play.empty() ? 0 : play.back() * 1e6;
  state.counters["p99_play_frame_us"] = play.empty() ? 0 : play[play.size() * 99 / 100] * 1e6;
  state.counters["median_play_frame_us"] = play.empty() ? 0 : play[play.size() / 2] * 1e6;
  state.counters["median_allocs_per_frame"] =
      allocations.empty() ? 0 : static_cast<double>(allocations[allocations.size() / 2]);
  state.counters["mean_allocs_per_play_frame"] =
      allocations.empty() ? 0 : allocationSum / static_cast<double>(allocations.size());
  state.counters["frames_without_allocs_pct"] =
      allocations.empty() ? 0 : 100.0 * zero / static_cast<double>(allocations.size());
  state.counters["failed_runs"] = failures;
  if (!frames.empty()) {
    const Frame& h = frames[heaviest];
    const Frame& p = frames[heaviestPlay];
    state.SetLabel("heaviest: frame " + std::to_string(heaviest) + " in " + h.where +
                   (h.loading ? " (a scene load)" : "") + "; heaviest in play: frame " +
                   std::to_string(heaviestPlay) + " in " + p.where + ", " +
                   std::to_string(p.allocations) + " allocations");
  }
}
BENCHMARK(PlaythroughLevel2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
