// Frame cost of the level-2 night shop as the game builds it (through the scene
// registry) while the player works the clock machine, the raven idling on the clock
// meanwhile: the magnet circled round and round (the needle and its gear following,
// the aim met and lost), or a gem dragged to and fro along its groove; and the heap
// allocations per frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/screen/screen.h"
#include "framework/cameras/zoom_cam.h"
#include "framework/core/sister_set.h"
#include "framework/rooms/room_manager.h"
#include "framework/sound/audio_manager.h"
#include "levels/level2/drag_magnet.h"
#include "levels/level2/gem_master.h"
#include "scenes/scene_list.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace engine;

[[gnu::noinline]] void MeasuredStep(Engine& engine, float dt) {
  engine.Step(dt);
  benchmark::ClobberMemory();
}

Vector2 OnScreen(const Vector3& world) {
  const Vector3 s = Camera::main()->WorldToScreenPoint(world);
  return {s.x, s.y};
}

Vector3 WorldOf(const char* path) { return GameObject::Find(path)->transform()->position(); }

// Arg 0: the magnet circled; arg 1: the onyx dragged to and fro between its slot and
// the free one beside it.
void Clockshop02MachineFrame(benchmark::State& state) {
  const bool gem = state.range(0) == 1;
  test::ScratchFolder data("clockworld-bench-clockshop02");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  Engine engine;
  game::RegisterScenes();
  Screen::UseDesktopDefaults();
  game::SisterSet::SetBrenna(false);
  SceneManager::LoadScene("Level2");
  engine.ApplyPendingLoads();
  auto* zoom = FindObjectOfType<game::ZoomCam>();
  zoom->transform()->SetLocalPosition(zoom->GetZoom(game::Room::Name::_02_Clockshop_Night).camPos);
  game::RoomManager::Inst()->ActivateRoom(game::Room::Name::_02_Clockshop_Night);
  game::AudioManager::Instance();
  const float dt = 1.0f / 30;
  for (int i = 0; i < 30 * 3; ++i) engine.Step(dt);

  const char* machine = "Clockshop02_Night/ClockMachine";
  const Vector2 magnet = OnScreen(WorldOf("Clockshop02_Night/ClockMachine/Magnet"));
  const Vector2 onyx =
      OnScreen(WorldOf("Clockshop02_Night/ClockMachine/MachineInsides/GemBoard/GemOnyx"));
  const Vector2 free =
      OnScreen(WorldOf("Clockshop02_Night/ClockMachine/MachineInsides/GemBoard/SlotTM"));
  int frame = 0;
  auto pointer = [&]() -> Vector2 {
    const float t = static_cast<float>(frame);
    if (gem) {
      // Out past the swipe's start, then 40 frames a way along the groove.
      const float k = frame < 10 ? t / 10 * 0.3f
                                 : 0.3f + 0.6f * (1 - std::fabs(std::fmod(t / 40.0f, 2.0f) - 1.0f));
      return onyx + (free - onyx) * k;
    }
    const float a = t * 0.12f;  // a turn in under two seconds
    return {magnet.x + 120 * std::cos(a), magnet.y + 120 * std::sin(a)};
  };
  InputDriver::Press(gem ? onyx : magnet);
  engine.Step(dt);
  std::size_t driverAllocs = 0;
  auto moveOn = [&] {
    ++frame;
    const std::size_t before = test::AllocationCount();
    InputDriver::Move(pointer());  // the test driver's queue, not the game's frame
    driverAllocs += test::AllocationCount() - before;
  };
  // Warm up: the raven's idle moves under way, the audio stand-in's call log full.
  for (int i = 0; i < 30 * 300; ++i) {
    moveOn();
    engine.Step(dt);
  }

  std::size_t frames = 0;
  std::size_t allocations = 0;
  for (auto _ : state) {
    moveOn();
    test::AllocationScope scope;
    MeasuredStep(engine, dt);
    allocations += scope.count();
    ++frames;
  }
  const auto f = static_cast<double>(frames);
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / f;
  GameObject* m = GameObject::Find(machine);
  state.counters["held"] = gem ? FindObjectOfType<game::GemMaster>()->swipeActived
                               : m->GetComponentInChildren<game::DragMagnet>()->isActive;
  state.counters["objects"] =
      static_cast<double>(SceneManager::GetSceneByName("Level2")->objectCount());
}
BENCHMARK(Clockshop02MachineFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
