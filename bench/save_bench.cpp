// Cost of a save in the frame that saves (tables updated from the statics, the 1024 bytes
// handed to the file writer), of a save until it is on the disk (written atomically off
// the frame: temporary file, sync, rename), and of a load, in a scratch data folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/engine.h"
#include "engine/platform/file_writer.h"
#include "framework/save/save_system.h"
#include "interface/main_menu.h"
#include "levels/level3/world_lamps.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

// A data folder of its own, removed at the end.
struct ScratchData {
  test::ScratchFolder folder{"clockworld-bench-save"};
  ScratchData() { setenv("CLOCKWORLD_DATA_DIR", folder.path().c_str(), 1); }
};

void SaveGame(benchmark::State& state) {
  ScratchData data;
  engine::Engine engine;
  game::MainMenu::Load = true;
  game::SaveSystem::Load(false);
  game::SaveSystem::Save();  // every key in the tables from now on
  test::AllocationScope scope;
  std::size_t saves = 0;
  for (auto _ : state) {
    game::WorldLamps::On12 = !game::WorldLamps::On12;
    game::SaveSystem::Save();
    ++saves;
  }
  state.counters["allocs_per_save"] =
      benchmark::Counter(static_cast<double>(scope.count()) / static_cast<double>(saves));
  engine::FileWriter::Flush();
}
BENCHMARK(SaveGame);

// The whole way to the disk, as the writer's thread spends it.
void SaveGameToDisk(benchmark::State& state) {
  ScratchData data;
  engine::Engine engine;
  game::MainMenu::Load = true;
  game::SaveSystem::Load(false);
  for (auto _ : state) {
    game::WorldLamps::On12 = !game::WorldLamps::On12;
    game::SaveSystem::Save();
    game::SaveSystem::WaitForWrites();
  }
}
BENCHMARK(SaveGameToDisk)->Unit(benchmark::kMillisecond);

void LoadGame(benchmark::State& state) {
  ScratchData data;
  engine::Engine engine;
  game::MainMenu::Load = true;
  game::SaveSystem::Load(false);
  game::SaveSystem::Save();
  for (auto _ : state) game::SaveSystem::Load(false);
}
BENCHMARK(LoadGame);

}  // namespace

BENCHMARK_MAIN();
