// Frame cost of the tower of 1937 and its heap allocations per frame once warm: a ladder's
// text flying its letters in and sharpening (shown anew every four seconds, so every
// measured frame animates it), the wisp's four glows drifting, and the clock showing the
// time played.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"
#include "engine/screen/screen.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "framework/core/sister_set.h"
#include "framework/rooms/room_manager.h"
#include "framework/sound/audio_manager.h"
#include "levels/level3/tower_text.h"
#include "levels/level3/whisp.h"
#include "scenes/level3/tower03_room.h"
#include "scenes/scene_list.h"
#include "scenes/support/level_rig.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace engine;
using namespace game;

constexpr float kDt = 1.0f / 30;
constexpr int kCycleFrames = 120;  // the text takes some 4.8 s; shown again before its end

void TextAndWisp(benchmark::State& state) {
  test::ScratchFolder data("clockworld-bench-tower");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  {
    Engine engine;
    ApplyProjectSettings();
    Screen::SetResolution(1920, 1080);
    Screen::SetDpi(96);
    SisterSet::SetBrenna(true);
    Scene* scene = SceneManager::GetActiveScene();
    Tower03Room tower;
    engine.Build(scene, [&] {
      SceneBuilder b(*scene);
      LevelRig rig = BuildLevelRig(b, {}, false);
      tower = BuildTower03Room(b, rig, nullptr);
    });
    AudioManager::Instance();
    engine.Step(kDt);
    RoomManager::Inst()->ActivateRoom(Room::Name::_03_Tower);
    engine.Step(kDt);
    TowerText* text = tower.brenna.texts[0];

    int frame = 0;
    auto step = [&] {
      if (frame++ % kCycleFrames == 0) text->Show();
      test::AllocationScope scope;
      engine.Step(kDt);
      return scope.count();
    };
    for (int i = 0; i < 2 * kCycleFrames; ++i) step();

    std::size_t frames = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
      allocations += step();
      ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
    state.counters["animating"] = text->Animating() ? 1 : 0;
    state.counters["glow_alpha"] = tower.whisp->glows[0]->color.a;
  }
}

}  // namespace

BENCHMARK(TextAndWisp)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
