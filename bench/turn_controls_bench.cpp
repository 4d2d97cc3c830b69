// Frame cost of ten turning controls dragged at once (the pointer polled, the press's ray
// casts, the drag speeds sent and the ratchets clicking), and the heap allocations per
// frame once warm. TenControlsDragged runs whole grabs (press, held frames, release, the
// snaps); TenControlsHeld only the held frames, with silent ratchets, so that it counts
// what the controls themselves allocate and not the sound service's posted events.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/pointer_target.h"
#include "engine/screen/screen.h"
#include "framework/cameras/swipe_lake_grav.h"
#include "framework/core/sister_set.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/sound_wheel.h"
#include "puzzles/combination_wheel.h"
#include "puzzles/number_wheel.h"
#include "puzzles/rot.h"
#include "puzzles/rot_wheel.h"
#include "puzzles/rotate_clock_cogwheel.h"
#include "puzzles/rotate_lid_thereand_back.h"
#include "puzzles/rotate_mail_needle.h"
#include "puzzles/rotate_paralute.h"
#include "scenes/pieces/number_wheel_piece.h"
#include "scenes/pieces/wheel_piece.h"
#include "scenes/scene_list.h"
#include "scenes/support/rigs.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

using namespace engine;
using namespace game;

constexpr float kDt = 1.0f / 30;
constexpr int kCycle = 16;  // frames: press, fourteen held, release

// The ten controls of a close-up crowded with them.
struct Controls {
  CogwheelPair gears;
  RotateMailNeedle* needles[2] = {};
  RotateParalute* ratchet = nullptr;
  Rot* hand = nullptr;
  RotWheel* wheel = nullptr;
  NumberWheelRow digits;
  RotateLidThereandBack* lid = nullptr;

  // One pointer holds one control; the other nine are held as other fingers would hold
  // them, so that every control follows the same pointer.
  void HoldAll() {
    for (bool* held : {&gears.left->isActive, &gears.right->isActive, &needles[0]->isActive,
                       &needles[1]->isActive, &ratchet->isActive, &hand->isActive, &wheel->isActive,
                       &digits.wheels[0]->isActive, &digits.wheels[1]->isActive, &lid->isActive}) {
      *held = true;
    }
  }
};

Controls Build(Scene* scene, const std::string& clickSound) {
  Controls c;
  SceneBuilder b(*scene);
  BuildMainCamera(b, {0, 0, -10});
  BuildInputService(b);
  b.Object("SwipeCam").Add<SwipeLakeGrav>();
  c.gears = BuildCogwheelPair(b, nullptr, {-4, 2, 0}, clickSound);
  c.needles[0] = BuildWheel<RotateMailNeedle>(b, "NeedleA", nullptr, {0, 2, 0});
  c.needles[1] = BuildWheel<RotateMailNeedle>(b, "NeedleB", nullptr, {2.5f, 2, 0});
  c.ratchet = BuildWheel<RotateParalute>(b, "Ratchet", nullptr, {5, 2, 0});
  SoundWheel* notches = c.ratchet->gameObject()->AddComponent<SoundWheel>();
  notches->division = 16;
  notches->triggerAngle = 22.5f;
  notches->brennaSound = notches->isoldeSound = clickSound;
  c.hand = BuildWheel<Rot>(b, "Hand", nullptr, {-4, -2, 0});
  c.wheel = BuildRotWheel(b, "Wheel", nullptr, {-1.5f, -2, 0}, "SwipeCam");
  c.digits = BuildNumberWheels(b, nullptr, {1.5f, -2, 0}, 2, true);
  c.lid = BuildWheel<RotateLidThereandBack>(b, "Lid", nullptr, {5, -2, 0}, 1,
                                            [](RotateLidThereandBack& l) { l.speed = 8; });
  return c;
}

// Frame f of the cycle: the pointer's input for it, queued before the frame; held: the
// press never ends.
void QueueInput(int f, Vector2 press, bool held) {
  const int phase = held && f > 0 ? 1 + f % (kCycle - 2) : f % kCycle;
  if (phase == 0) {
    InputDriver::Press(press);
  } else if (phase == kCycle - 1) {
    InputDriver::Release();
  } else {
    const float a = 0.2f * static_cast<float>(phase);
    InputDriver::Move({press.x + 80 * std::cos(a), press.y + 80 * std::sin(a)});
  }
}

void Run(benchmark::State& state, bool held) {
  test::ScratchFolder data("clockworld-bench-turn");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  {
    Engine engine;
    ApplyProjectSettings();
    Screen::SetResolution(1920, 1080);
    SisterSet::SetBrenna(true);
    Scene* scene = SceneManager::GetActiveScene();
    Controls c;
    engine.Build(scene, [&] { c = Build(scene, held ? "" : "intro_wind_tick"); });
    AudioManager::Instance();
    engine.Step(kDt);
    Vector2 press;
    if (!PointerTarget::ScreenPointOf(c.gears.left->gameObject(), press)) {
      state.SkipWithError("the left gear is off screen");
      return;
    }

    int frame = 0;
    auto step = [&] {
      QueueInput(frame, press, held);  // queuing input allocates
      test::AllocationScope scope;
      engine.Step(kDt);
      if (frame % kCycle == 0) c.HoldAll();
      ++frame;
      return scope.count();
    };
    // Warm past the first clicks, snaps and event ends, so every pool and buffer has grown.
    for (int i = 0; i < 60 * kCycle; ++i) step();

    std::size_t frames = 0;
    std::size_t allocations = 0;
    for (auto _ : state) {
      allocations += step();
      ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
    if (held) state.counters["all_held"] = c.gears.left->isActive && c.lid->isActive ? 1 : 0;
  }
}

void TenControlsDragged(benchmark::State& state) { Run(state, false); }
void TenControlsHeld(benchmark::State& state) { Run(state, true); }
BENCHMARK(TenControlsDragged);
BENCHMARK(TenControlsHeld);

}  // namespace

BENCHMARK_MAIN();
