// Frame cost of the hub of 1937 with its world lamps, as the game builds it: all 24 lamps
// lit (so every gate light shows), one lamp switched off and on again every second (the
// counts, the gate light, the save flags and the switch sound moving), the gate shut;
// and the heap allocations per frame once warm. Steady is the same hub with nothing
// switched.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/screen/screen.h"
#include "framework/sound/audio_manager.h"
#include "levels/level3/world_lamp_manager.h"
#include "levels/level3/world_lamps.h"
#include "scenes/scene_list.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace engine;
using namespace game;

constexpr float kDt = 1.0f / 30;
constexpr int kSwitchFrames = 30;

[[gnu::noinline]] std::size_t MeasuredStep(Engine& engine) {
  test::AllocationScope scope;
  engine.Step(kDt);
  benchmark::ClobberMemory();
  return scope.count();
}

void Run(benchmark::State& state, bool switching) {
  test::ScratchFolder data("clockworld-bench-world-lamps");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  {
    Engine engine;
    RegisterScenes();
    Screen::UseDesktopDefaults();
    // The gate stays shut, so the gate lights keep mirroring the lamps.
    WorldLampManager::GateOpened = false;
    SceneManager::LoadScene("Level3");
    engine.ApplyPendingLoads();
    AudioManager::Instance();
    engine.Step(kDt);
    auto* manager = FindObjectOfType<WorldLampManager>();
    for (const auto& lamp : manager->worldLamps) lamp->SwitchIt(true, true);
    WorldLamps* flicker = manager->worldLamps[2].get();  // not in the pattern

    int frame = 0;
    auto step = [&] {
      if (switching && ++frame % kSwitchFrames == 0) flicker->SwitchIt(!flicker->isOn, true);
      return MeasuredStep(engine);
    };
    for (int i = 0; i < 4 * kSwitchFrames; ++i) step();

    std::size_t frames = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
      allocations += step();
      ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
    int lit = 0;
    for (const auto& lamp : manager->worldLamps) lit += lamp->isOn ? 1 : 0;
    state.counters["lamps_lit"] = lit;
    state.counters["gate_open"] = WorldLampManager::GateOpened ? 1 : 0;
  }
}

void Switching(benchmark::State& state) { Run(state, true); }
void Steady(benchmark::State& state) { Run(state, false); }

}  // namespace

BENCHMARK(Switching)->Unit(benchmark::kMicrosecond);
BENCHMARK(Steady)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
