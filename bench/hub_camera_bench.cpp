// Frame cost of a hub with its turning camera and its vertical camera while a swipe runs,
// and the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/screen/screen.h"
#include "framework/cameras/move_camera_swipe.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/clock/clock.h"
#include "framework/input/controll.h"
#include "framework/rooms/hub01.h"
#include "scenes/scene_list.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace engine;

void HubSwipeFrame(benchmark::State& state) {
  // The folder object is declared outside the engine's block, so it outlives the engine. The
  // variable is set before the engine is built, and the final 1 replaces any value the caller's
  // environment already had.
  test::ScratchFolder data("clockworld-bench-hub");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  {
    Engine engine;
    game::ApplyProjectSettings();
    GameObject::Create("Controll")->AddComponent<game::Controll>();
    GameObject* rig = GameObject::Create("Rig");
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->transform()->SetParent(rig->transform(), false);
    camObject->AddComponent<Camera>();
    GameObject* vertical = GameObject::Create("Vertical");
    // Kept inactive while the component is added, so min and max are in place before the object
    // first becomes active.
    vertical->SetActive(false);
    auto* cam = vertical->AddComponent<game::VerticalSwipeCam>();
    cam->min = 0;
    cam->max = 10;
    vertical->SetActive(true);
    auto* hub = GameObject::Create("Hub")->AddComponent<game::Hub01>();
    auto* clock = GameObject::Create("HubClock")->AddComponent<game::Clock>();
    auto* turner = rig->AddComponent<game::MoveCameraSwipe>();
    turner->hub = hub;
    turner->clock = clock;

    // A long diagonal swipe: pressed once, then the pointer moves every frame.
    const float dt = 1.0f / 30;
    InputDriver::Press({960, 540});
    engine.Step(dt);
    float x = 960;
    for (int i = 0; i < 60; ++i) {
      // Twenty steps right, then twenty left: x climbs from 960 to 1040 and comes back. Sixty
      // steps end on a climb at 1040, so the measured loop, which counts from zero again, swings
      // between 1040 and 1120. The y value rises from 540 to 558 and drops back every ten frames.
      x += (i % 40 < 20) ? 4.0f : -4.0f;
      InputDriver::Move({x, 540 + 2 * static_cast<float>(i % 10)});
      engine.Step(dt);
    }

    std::size_t frames = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
      x += (frames % 40 < 20) ? 4.0f : -4.0f;
      InputDriver::Move({x, 540 + 2 * static_cast<float>(frames % 10)});  // queuing input allocates
      test::AllocationScope scope;
      engine.Step(dt);
      allocations += scope.count();
      ++frames;
    }
    // Read once after the loop: 1 means the swipe still held the camera on the last frame, 0 that
    // the figures may include frames without a turn.
    state.counters["turning"] = turner->turning ? 1 : 0;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
  }
}
BENCHMARK(HubSwipeFrame);

}  // namespace

BENCHMARK_MAIN();
