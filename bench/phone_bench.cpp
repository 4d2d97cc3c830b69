// Frame cost of the level-3 phone's floating names and of the singing bird, and their heap
// allocations per frame once warm. PhoneNames: all fourteen names shown along their
// circle, jiggling again every two seconds. SingingBird: the woken bird singing its song
// over and over, beak, eye, neck, gears and twitches all moving.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/screen/screen.h"
#include "framework/core/sister_set.h"
#include "framework/sound/audio_manager.h"
#include "levels/level3/bird_beak_anim.h"
#include "levels/level3/phone.h"
#include "levels/level3/phone_texts.h"
#include "levels/level3/wheel_name_manager.h"
#include "scenes/level3/bird_piece.h"
#include "scenes/level3/phone_piece.h"
#include "scenes/scene_list.h"
#include "scenes/support/rigs.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace engine;
using namespace game;

constexpr float kDt = 1.0f / 30;

// Shared by both benchmarks. build runs once, inside the engine's scene build, and every runs
// after the first step and then on each frame whose number is a multiple of cycle. The callers'
// lambdas capture their pointers by reference, because build fills them in only after the lambdas
// are made.
template <typename Build, typename Every>
void Run(benchmark::State& state, const char* name, Build build, int cycle, Every every) {
  test::ScratchFolder data(std::string("clockworld-bench-") + name);
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  {
    Engine engine;
    ApplyProjectSettings();
    Screen::SetResolution(1920, 1080);
    Screen::SetDpi(96);
    SisterSet::SetBrenna(true);
    Scene* scene = SceneManager::GetActiveScene();
    engine.Build(scene, [&] {
      SceneBuilder b(*scene);
      BuildInputService(b);
      BuildMainCamera(b, {0, 0, -8});
      build(b);
    });
    AudioManager::Instance();
    engine.Step(kDt);
    every();
    int frame = 0;
    auto step = [&] {
      // Runs ahead of the allocation scope, so what every allocates is left out of the count,
      // though its time is measured. With a cycle of 60 at 30 frames a second it comes every two
      // seconds.
      if (++frame % cycle == 0) every();
      test::AllocationScope scope;
      engine.Step(kDt);
      return scope.count();
    };
    // Four cycles are 240 frames for the names and 1200 for the bird. The last of them is itself a
    // multiple of cycle, so measuring starts just after a fresh trigger.
    for (int i = 0; i < 4 * cycle; ++i) step();
    std::size_t frames = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
      allocations += step();
      ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
  }
}

void PhoneNames(benchmark::State& state) {
  // A static flag keeps its value from one run to the next, so it is set before the scene is
  // built.
  Phone::IsSolved = false;
  PhoneTexts* texts = nullptr;
  bool shown = false;
  Run(
      state, "phone",
      [&](SceneBuilder& b) {
        texts = BuildPhonePiece(b, nullptr, {0, 0, 0}, nullptr).texts;
      },
      60,
      [&] {
        // The first call shows one name per button character; later calls leave the names up and
        // only start the jumble again.
        if (!shown) {
          shown = true;
          for (char c : std::string(PhoneCodes::kBrennaButtons)) texts->Show(c, true);
        } else {
          texts->StartRoutine(texts->JumbleAnim());
        }
      });
}

void SingingBird(benchmark::State& state) {
  WheelNameManager::IsSolved = true;
  BirdBeakAnim* song = nullptr;
  Run(
      state, "bird",
      [&](SceneBuilder& b) {
        song = BuildBirdPiece(b, nullptr, {0, 0, 0}, nullptr).song;
      },
      300,
      [&] {
        // An odd currentCall is taken as a song in progress: the same routine is started once to
        // stop it and once more to begin anew. With an even count only the second start runs.
        if (song->currentCall % 2 == 1) song->StartRoutine(song->SequenceBreakable());  // stop
        song->StartRoutine(song->SequenceBreakable());
      });
}

BENCHMARK(PhoneNames);
BENCHMARK(SingingBird);

}  // namespace

BENCHMARK_MAIN();
