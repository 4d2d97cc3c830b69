// Frame cost of a hub's forest while the hub is swiped round: every placed tree pooled,
// the slices in view holding their lent trees, the background trees, the foliage and
// the hills' slices switching, the art control and the wind; with the heap allocations
// per frame (the pools are made at hub start, so a steady frame should make none).
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "effects/lod/hub_segment_manager.h"
#include "effects/trees/tree_anim.h"
#include "effects/trees/tree_animator.h"
#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/screen/screen.h"
#include "framework/cameras/move_camera_swipe.h"
#include "framework/clock/clock.h"
#include "framework/input/controll.h"
#include "framework/rooms/hub01.h"
#include "scenes/pieces/hub_trees.h"
#include "scenes/scene_list.h"
#include "scenes/support/scene_builder.h"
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

void HubTreesFrame(benchmark::State& state) {
  test::ScratchFolder data("clockworld-bench-hub-trees");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  {
    Engine engine;
    game::ApplyProjectSettings();
    Screen::UseDesktopDefaults();
    game::MoveCameraSwipe* turner = nullptr;
    game::Clock* clock = nullptr;
    game::HubTrees built;
    SceneManager::ClearRegistry();
    SceneManager::Register("Level1", [&](Scene&) {
      game::SceneBuilder b;
      b.Object("Controll").Add<game::Controll>();
      game::SceneNode hubNode = b.Object("Hub");
      auto* hub = hubNode.Add<game::Hub01>();
      clock = b.Object("HubClock", hubNode).Add<game::Clock>();
      game::SceneNode rig = b.Object("CamRig");
      b.Object("Main Camera", rig).Tag("MainCamera").Add<Camera>();
      turner = rig.Add<game::MoveCameraSwipe>([&](game::MoveCameraSwipe& m) {
        m.hub = hub;
        m.clock = clock;
      });
      game::HubTreesLayout layout;
      layout.clockPath = "Hub/HubClock";
      layout.sorter = true;
      built = game::BuildHubTrees(b, rig, layout, hubNode);
    });
    SceneManager::LoadScene("Level1");
    engine.ApplyPendingLoads();
    Scene* scene = SceneManager::GetSceneByName("Level1");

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
    InputDriver::Press({x, 540});
    engine.Step(dt);
    for (int i = 0; i < 600; ++i) {  // warm up: every slice crossing seen once
      moveOn();
      engine.Step(dt);
    }

    std::size_t frames = 0;
    std::size_t allocations = 0;
    long lent = 0;
    int turns = 0;  // frames on which the view entered another slice
    int segment = built.segments->currentSegment;
    for (auto _ : state) {
      moveOn();
      test::AllocationScope scope;
      engine.Step(dt);
      allocations += scope.count();
      lent += LentTrees();
      if (built.segments->currentSegment != segment) {
        segment = built.segments->currentSegment;
        ++turns;
      }
      ++frames;
    }
    const auto f = static_cast<double>(frames);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / f;
    state.counters["lent_trees"] = static_cast<double>(lent) / f;
    state.counters["pooled_trees"] =
        static_cast<double>(game::TreeAnimator::treeAnims.size() * game::TreeAnimator::kPoolSize);
    state.counters["placed_trees"] = built.placedTrees;
    state.counters["dead_trees"] = built.deadTrees;
    state.counters["slice_objects"] = built.sliceObjects;
    state.counters["objects"] = static_cast<double>(scene ? scene->objectCount() : 0);
    state.counters["turning"] = turner->turning ? 1 : 0;
    state.counters["slice_changes_per_100"] = 100.0 * turns / f;
  }
}
BENCHMARK(HubTreesFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
