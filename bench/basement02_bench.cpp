// Frame cost of the level-2 basement while its barrel breaks: the barrel swings and spins
// on its jointed rope (2D bodies), its two pieces and its bottom fall under 3D physics,
// and the treasure comes out (the clock brightening, the lizard sliding to the floor).
// Microseconds and heap allocations per frame, from the frame after the last knock on.
#include <benchmark/benchmark.h>

#include "bench/driven_frames.h"

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "framework/core/sister_set.h"
#include "framework/rooms/room_manager.h"
#include "framework/sound/audio_manager.h"
#include "levels/level2/barrel_crash.h"
#include "scenes/level2/house02_room.h"
#include "scenes/level2/hub02_room.h"
#include "scenes/scene_list.h"
#include "scenes/support/level_rig.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/scratch_folder.h"

namespace {

constexpr float kFrame = 1.0f / 30;

// The basement with the barrel knocked open; warmSteps frames after the last knock.
void RunBasement(benchmark::State& state, int warmSteps) {
  test::ScratchFolder data("clockworld-bench-basement");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  engine::Engine engine;
  game::ApplyProjectSettings();
  game::SisterSet::SetBrenna(true);
  engine::SceneManager::ClearRegistry();
  engine::SceneManager::Register("Bench", [](engine::Scene& scene) {
    game::SceneBuilder b(scene);
    game::LevelRig rig = game::BuildLevelRig(b, game::Hub02Zooms());
    game::BuildHouse02Room(b, rig);
  });
  engine::SceneManager::LoadScene("Bench");
  engine.ApplyPendingLoads();
  game::AudioManager::Instance();
  game::RoomManager::Inst()->ActivateRoom(game::Room::Name::_02_House);
  engine.Step(kFrame);
  game::BarrelCrash* barrel = engine::FindObjectsOfType<game::BarrelCrash>().front();
  // Thirty-nine knocks, three frames apart: both pieces are off and the rope swings.
  for (int i = 0; i < 39; ++i) {
    barrel->Tapped();
    for (int f = 0; f < 3; ++f) engine.Step(kFrame);
  }
  barrel->Tapped();  // the bottom falls out with the treasure
  engine.Step(kFrame);

  bench::DriverAllocations driver;
  bench::MeasureFrames(state, driver, warmSteps, [&] { engine.Step(kFrame); });
}

void BasementFrameWithTheBarrelBreaking(benchmark::State& state) { RunBasement(state, 0); }
// Once the treasure lies and the raven has gone: the rope still swings.
void BasementFrameAfterTheFall(benchmark::State& state) { RunBasement(state, 240); }
// About the first five seconds after the bottom falls out: the landing, the lizard's drop
// and the raven's coming.
BENCHMARK(BasementFrameWithTheBarrelBreaking)->Iterations(150);
BENCHMARK(BasementFrameAfterTheFall);

}  // namespace

BENCHMARK_MAIN();
