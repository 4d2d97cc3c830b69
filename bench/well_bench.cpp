// Frame cost of the level-1 well while the finger is held and moved over it: the bubbles
// follow the pointer (a world point through the main camera each frame), the lights'
// animator takes its trigger every frame, the machine's symbol and lever triggers are
// recomputed each fixed step. Microseconds and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "framework/rooms/room_manager.h"
#include "framework/sound/audio_manager.h"
#include "levels/level1/animate_lights_well.h"
#include "scenes/level_rig.h"
#include "scenes/scene_list.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"
#include "scenes/well01_room.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

constexpr float kFrame = 1.0f / 30;

void WellFrameWithBubblesAndLights(benchmark::State& state) {
  test::ScratchFolder data("clockworld-bench-well");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  engine::Engine engine;
  game::ApplyProjectSettings();
  engine::SceneManager::ClearRegistry();
  engine::SceneManager::Register("Bench", [](engine::Scene& scene) {
    game::SceneBuilder b(scene);
    game::LevelRig rig;
    rig.input = game::BuildInputService(b);
    game::BuildMainCamera(b, {0, 0, 14});
    rig.rooms = game::BuildRoomShell(b);
    game::BuildWell01Room(b, rig);
  });
  engine::SceneManager::LoadScene("Bench");
  engine.ApplyPendingLoads();
  game::AudioManager::Instance();
  game::RoomManager::Inst()->ActivateRoom(game::Room::Name::_01_Well);
  engine.Step(kFrame);
  engine::FindObjectsOfType<game::AnimateLightsWell>().front()->Animate();
  engine::InputDriver::Press({200, 900});
  engine.Step(kFrame);

  int frame = 0;
  std::size_t driverAllocs = 0;  // the test driver's input queue, not the game's frame
  auto next = [&] {
    const int k = frame++ % 60;
    const float x = 200.0f + 10.0f * static_cast<float>(k < 30 ? k : 60 - k);
    const std::size_t before = test::AllocationCount();
    engine::InputDriver::Move({x, 900});
    driverAllocs += test::AllocationCount() - before;
    engine.Step(kFrame);
  };
  for (int i = 0; i < 300; ++i) next();

  test::AllocationScope scope;
  driverAllocs = 0;
  std::size_t frames = 0;
  for (auto _ : state) {
    next();
    ++frames;
  }
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(scope.count() - driverAllocs) / static_cast<double>(frames));
  state.counters["driver_allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(driverAllocs) / static_cast<double>(frames));
}
BENCHMARK(WellFrameWithBubblesAndLights);

}  // namespace

BENCHMARK_MAIN();
