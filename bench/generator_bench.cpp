// Frame cost of the level-3 generator at work, and its heap allocations per frame once
// warm: switched on over and over, so every measured frame has the wheel turning and
// most have the rim buttons circulating, the progress dots flashing and the screen's
// count running; the rest wait on a hint with the lights dimming. RunningSteady is the
// generator waiting on one step alone: the wheel, the gauges and the count-down.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/screen/screen.h"
#include "framework/core/sister_set.h"
#include "framework/sound/audio_manager.h"
#include "levels/level3/generator.h"
#include "scenes/level3/generator_piece.h"
#include "scenes/scene_list.h"
#include "scenes/support/rigs.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace engine;
using namespace game;

constexpr float kDt = 1.0f / 30;
// Switched off and on every four seconds: three of them start-up, one a waiting step.
constexpr int kCycleFrames = 120;

void Run(benchmark::State& state, bool restarting) {
  test::ScratchFolder data("clockworld-bench-generator");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  {
    Engine engine;
    ApplyProjectSettings();
    Screen::SetResolution(1920, 1080);
    Screen::SetDpi(96);
    SisterSet::SetBrenna(true);
    Generator::IsRunning = false;
    Scene* scene = SceneManager::GetActiveScene();
    Generator* gen = nullptr;
    engine.Build(scene, [&] {
      SceneBuilder b(*scene);
      BuildInputService(b);
      BuildMainCamera(b, {0, 0, -5});
      GeneratorPieceSettings settings;
      settings.timing = 1e6f;  // no step runs out while measured
      gen = BuildGeneratorPiece(b, nullptr, settings).generator;
    });
    AudioManager::Instance();
    engine.Step(kDt);
    gen->ButtonPress(Generator::Button::ONOFF, true);

    int frame = 0;
    auto step = [&] {
      if (restarting && ++frame % kCycleFrames == 0) {
        gen->ButtonPress(Generator::Button::ONOFF, true);  // off
        gen->ButtonPress(Generator::Button::ONOFF, true);  // on: a new shuffle and count
      }
      test::AllocationScope scope;
      engine.Step(kDt);
      return scope.count();
    };
    for (int i = 0; i < 4 * kCycleFrames; ++i) step();

    std::size_t frames = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
      allocations += step();
      ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
    state.counters["running"] = gen->running ? 1 : 0;
  }
}

void RestartedOverAndOver(benchmark::State& state) { Run(state, true); }
void RunningSteady(benchmark::State& state) { Run(state, false); }
BENCHMARK(RestartedOverAndOver);
BENCHMARK(RunningSteady);

}  // namespace

BENCHMARK_MAIN();
