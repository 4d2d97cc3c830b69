// Building each level scene of the story (with its object count), and one steady frame
// of level 1 standing in its hub with its heap allocations.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "engine/audio/aurix.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/resources/resources.h"
#include "engine/screen/screen.h"
#include "framework/rooms/hub01.h"
#include "framework/rooms/room_manager.h"
#include "framework/save/save_system.h"
#include "interface/main_menu.h"
#include "scenes/scene_list.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 30;

void BuildLevelScene(benchmark::State& state, const char* name) {
  test::ScratchFolder data("clockworld-bench-scenes");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  {
    Engine engine;
    Screen::UseDesktopDefaults();
    game::RegisterScenes();
    std::size_t objects = 0;
    for (auto _ : state) {
      SceneManager::LoadScene(name);
      engine.ApplyPendingLoads();
      state.PauseTiming();
      objects = SceneManager::GetSceneByName(name)->objectCount();
      // The next load unloads this one; that cost is not the build's.
      SceneManager::LoadScene("LoadingScene");
      engine.ApplyPendingLoads();
      state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(objects);
  }
}

void Level1HubFrame(benchmark::State& state) {
  test::ScratchFolder data("clockworld-bench-hub-frame");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  {
    Engine engine;
    Screen::UseDesktopDefaults();
    game::RegisterScenes();
    // A resumed game whose arrival has been played: the hub saves as it would.
    game::SaveSystem::Load(false);
    game::MainMenu::Load = true;
    game::Hub01::HasBeenEntered = true;
    SceneManager::LoadScene("Level1");
    engine.ApplyPendingLoads();
    // Until the level's start switch exists, the hub is shown by hand.
    game::RoomManager::Inst()->ActivateRoom(game::Room::Name::_01_Hub);
    // Past the fade in, and past the middleware recorder's warm-up: the ambience sets
    // two parameters a frame, and the recorder allocates until it holds its capacity.
    static_assert(Aurix::kRecordCapacity / 2 < 5000);
    for (int i = 0; i < 5000; ++i) engine.Step(kFrame);

    std::size_t frames = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
      test::AllocationScope scope;
      engine.Step(kFrame);
      allocations += scope.count();
      ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
    state.counters["objects"] =
        static_cast<double>(SceneManager::GetSceneByName("Level1")->objectCount());
    state.counters["in_hub"] = game::RoomManager::ActiveRoom() == game::Room::Name::_01_Hub;
  }
}

}  // namespace

BENCHMARK_CAPTURE(BuildLevelScene, Level1, "Level1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildLevelScene, Level2, "Level2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BuildLevelScene, Level3, "Level3")->Unit(benchmark::kMillisecond);
BENCHMARK(Level1HubFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
