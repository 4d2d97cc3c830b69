// Frame cost of each level's hub as the game builds it (through the scene registry),
// with its whole scene running: the forest lending trees to the slices in view, the
// lanterns, lights, sky, clock lights and (level 2) lightning, while the player swipes
// the hub round and back; and the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "effects/lights/lantern_animator.h"
#include "effects/lights/lantern_light.h"
#include "effects/lod/hub_segment_manager.h"
#include "effects/trees/tree_anim.h"
#include "effects/trees/tree_animator.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/screen/screen.h"
#include "framework/cameras/move_camera_swipe.h"
#include "framework/rooms/hub01.h"
#include "framework/rooms/room_manager.h"
#include "framework/sound/audio_manager.h"
#include "scenes/scene_list.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace engine;

int LentTrees() {
  int n = 0;
  for (const auto& pool : game::TreeAnimator::treeAnims) {
    for (const auto& tree : pool) n += tree && tree->active ? 1 : 0;
  }
  return n;
}

// Apart, so a profile or a debugger can tell the measured frames from the warm-up.
[[gnu::noinline]] void MeasuredStep(Engine& engine, float dt) {
  engine.Step(dt);
  benchmark::ClobberMemory();  // no tail call: the frame stays on the stack
}

void HubFrame(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  const std::string name = "Level" + std::to_string(level);
  test::ScratchFolder data("clockworld-bench-hub-frame");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  {
    Engine engine;
    game::RegisterScenes();
    Screen::UseDesktopDefaults();
    game::Hub01::HasBeenEntered = true;  // level 1 shows its hub without the arrival
    SceneManager::LoadScene(name);
    engine.ApplyPendingLoads();
    if (level == 1) game::RoomManager::Inst()->ActivateRoom(game::Room::Name::_01_Hub);
    game::AudioManager::Instance();
    Scene* scene = SceneManager::GetSceneByName(name);
    auto* turner = FindObjectOfType<game::MoveCameraSwipe>();
    auto* segments = game::HubSegmentManager::Inst();

    // A long swipe back and forth across most of the screen: about 35 degrees each way,
    // so slices come into view and leave it all the time.
    const float dt = 1.0f / 30;
    float x = 960;
    float step = 24;
    auto moveOn = [&] {
      if (x + step > 1650 || x + step < 270) step = -step;
      x += step;
      InputDriver::Move({x, 540});  // queuing input allocates
    };
    for (int i = 0; i < 30 * 3; ++i) engine.Step(dt);  // the room change's fade in
    InputDriver::Press({x, 540});
    engine.Step(dt);
    // Warm up for five minutes: every slice crossing, flicker and flash seen, and the
    // audio stand-in's call log (which keeps the last 8192 calls) full, so its records
    // are reused from then on.
    for (int i = 0; i < 30 * 300; ++i) {
      moveOn();
      engine.Step(dt);
    }

    std::size_t frames = 0;
    std::size_t allocations = 0;
    long lent = 0;
    int turns = 0;
    int segment = segments ? segments->currentSegment : 0;
    for (auto _ : state) {
      moveOn();
      test::AllocationScope scope;
      MeasuredStep(engine, dt);
      allocations += scope.count();
      state.PauseTiming();
      lent += LentTrees();
      if (segments && segments->currentSegment != segment) {
        segment = segments->currentSegment;
        ++turns;
      }
      state.ResumeTiming();
      ++frames;
    }
    const auto f = static_cast<double>(frames);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / f;
    state.counters["lent_trees"] = static_cast<double>(lent) / f;
    state.counters["pooled_trees"] =
        static_cast<double>(game::TreeAnimator::treeAnims.size() * game::TreeAnimator::kPoolSize);
    const auto* lanterns = FindObjectOfType<game::LanternAnimator>();
    state.counters["lanterns"] = lanterns ? static_cast<double>(lanterns->lampPivots.size()) : 0;
    state.counters["objects"] = static_cast<double>(scene ? scene->objectCount() : 0);
    state.counters["turning"] = turner && turner->turning ? 1 : 0;
    state.counters["slice_changes_per_100"] = 100.0 * turns / f;
  }
}
BENCHMARK(HubFrame)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
