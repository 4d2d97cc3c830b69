// Frame cost of the level-1 well while the finger is held and moved over it: the bubbles
// follow the pointer (a world point through the main camera each frame), the lights'
// animator takes its trigger every frame, the machine's symbol and lever triggers are
// recomputed each fixed step. Microseconds and heap allocations per frame.
#include <benchmark/benchmark.h>

#include "bench/driven_frames.h"

#include <cstdlib>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "framework/rooms/room_manager.h"
#include "framework/sound/audio_manager.h"
#include "levels/level1/animate_lights_well.h"
#include "scenes/level1/well01_room.h"
#include "scenes/scene_list.h"
#include "scenes/support/level_rig.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"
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
  bench::DriverAllocations driver;
  bench::MeasureFrames(state, driver, 300, [&] {
    const int k = frame++ % 60;
    driver.Move({200.0f + 10.0f * static_cast<float>(k < 30 ? k : 60 - k), 900});
    engine.Step(kFrame);
  });
}
BENCHMARK(WellFrameWithBubblesAndLights);

}  // namespace

BENCHMARK_MAIN();
