// Frame cost of the level-1 clock shop as the game builds it (through the scene
// registry) while the player works the calendar: the weekday wheel circled round and
// round (its own ray at the press, the knob turned, its sensor held back, the drum's
// labels checked against the door), or the day marker dragged across the month; and
// the heap allocations per frame.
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
#include "framework/rooms/hub01.h"
#include "framework/rooms/room_manager.h"
#include "framework/sound/audio_manager.h"
#include "levels/level1/drag_calendar_marker.h"
#include "levels/level1/rotate_calendar_month_wheel.h"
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

// Arg 0: the weekday wheel circled; arg 1: the marker dragged to and fro along a row.
void ClockShopCalendarFrame(benchmark::State& state) {
  const bool marker = state.range(0) == 1;
  test::ScratchFolder data("clockworld-bench-calendar");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  Engine engine;
  game::RegisterScenes();
  Screen::UseDesktopDefaults();
  game::Hub01::HasBeenEntered = true;
  SceneManager::LoadScene("Level1");
  engine.ApplyPendingLoads();
  game::RoomManager::Inst()->ActivateRoom(game::Room::Name::_01_Clockshop);
  game::AudioManager::Instance();
  // Where the hub's door zoom leaves the rig.
  auto* zoom = FindObjectOfType<game::ZoomCam>();
  zoom->transform()->SetLocalPosition(zoom->GetZoom(game::Room::Name::_01_Clockshop).camPos);
  const float dt = 1.0f / 30;
  for (int i = 0; i < 30 * 3; ++i) engine.Step(dt);

  auto* wheel = FindObjectOfType<game::RotateCalendarMonthWheel>();
  auto* dayMarker = FindObjectOfType<game::DragCalendarMarker>();
  const Vector2 centre = OnScreen(wheel->transform()->position());
  const Vector2 firstDay = OnScreen(dayMarker->days.get()->GetChild(0)->position());
  const Vector2 lastDay = OnScreen(dayMarker->days.get()->GetChild(6)->position());
  int frame = 0;
  auto pointer = [&]() -> Vector2 {
    const float t = static_cast<float>(frame);
    if (marker) {
      const float k = 1 - std::fabs(std::fmod(t / 40.0f, 2.0f) - 1.0f);  // 40 frames a way
      return firstDay + (lastDay - firstDay) * k;
    }
    const float a = t * 0.12f;  // a turn in under two seconds
    return {centre.x + 60 * std::cos(a), centre.y + 60 * std::sin(a)};
  };
  InputDriver::Press(pointer());
  engine.Step(dt);
  std::size_t driverAllocs = 0;
  auto moveOn = [&] {
    ++frame;
    const std::size_t before = test::AllocationCount();
    InputDriver::Move(pointer());  // the test driver's queue, not the game's frame
    driverAllocs += test::AllocationCount() - before;
  };
  // Warm up: every day and every step seen, the audio stand-in's call log full.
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
  state.counters["held"] = marker ? dayMarker->isActive : wheel->IsActive();
  state.counters["objects"] =
      static_cast<double>(SceneManager::GetSceneByName("Level1")->objectCount());
}
BENCHMARK(ClockShopCalendarFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
