// Frame cost of ten puzzle controls held and dragged at once (the pointer polled, the
// parts projected through the main camera, the sliding sound's parameter sent), and of
// press frames in which ten pointer-polling controls each cast their own ray; heap
// allocations per frame.
#include <benchmark/benchmark.h>

#include "bench/driven_frames.h"

#include <cstdlib>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"
#include "puzzles/drag.h"
#include "puzzles/drag1.h"
#include "puzzles/drag_calendar_door.h"
#include "puzzles/drag_horizontal.h"
#include "puzzles/rotate_lever.h"
#include "puzzles/rotate_picture.h"
#include "puzzles/turn_tap.h"
#include "scenes/pieces/door_piece.h"
#include "scenes/pieces/lever_piece.h"
#include "scenes/pieces/slide_piece.h"
#include "scenes/scene_list.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/scratch_folder.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kFrame = 1.0f / 30;

void Load(engine::Engine& engine, engine::SceneManager::Builder builder) {
  game::ApplyProjectSettings();
  engine::SceneManager::ClearRegistry();
  engine::SceneManager::Register("Bench", std::move(builder));
  engine::SceneManager::LoadScene("Bench");
  engine.ApplyPendingLoads();
  game::AudioManager::Instance();
}

// Six slides, two doors and two levers, all grabbed (the input service's press event
// handed to each, as one finger per part would), then dragged to and fro.
void TenControlsDragged(benchmark::State& state) {
  test::ScratchFolder data("clockworld-bench-drag");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  engine::Engine engine;
  Load(engine, [](engine::Scene& scene) {
    game::SceneBuilder b(scene);
    game::BuildInputService(b);
    game::BuildMainCamera(b, {0, 0, -10});
    for (int i = 0; i < 6; ++i) {
      game::SlidePieceSettings s;
      s.name = "Slide" + std::to_string(i);
      s.localPosition = {0, -3.0f + static_cast<float>(i), 0};
      s.inBuildings = i % 2 == 1;
      game::BuildSlidePiece(b, s);
    }
    for (int i = 0; i < 2; ++i) {
      game::DoorPieceSettings d;
      d.name = "Door" + std::to_string(i);
      d.localPosition = {3, -1.0f + 2.0f * static_cast<float>(i), 0};
      game::BuildDoorPiece(b, d);
      game::LeverPieceSettings l;
      l.name = "Lever" + std::to_string(i);
      l.localPosition = {-3, -1.0f + 2.0f * static_cast<float>(i), 0};
      game::BuildLeverPiece(b, l);
    }
  });
  engine.Step(kFrame);
  engine::InputDriver::Press({960, 540});
  engine.Step(kFrame);
  for (auto* c : engine::FindObjectsOfType<engine::Collider>()) {
    game::Controll::onTappedCollider.Invoke(c, true);
  }
  int frame = 0;
  bench::DriverAllocations driver;
  bench::MeasureFrames(state, driver, 400, [&] {
    // A triangle wave of 400 pixels from the press, 40 frames each way; slow enough at
    // first that the pressed slide forbids the camera swipe before one could start.
    const int k = frame++ % 80;
    driver.Move({960.0f - 10.0f * static_cast<float>(k < 40 ? k : 80 - k), 540});
    engine.Step(kFrame);
  });
  int held = 0;
  for (auto* d : engine::FindObjectsOfType<game::DragHorizontal>()) held += d->isActive;
  for (auto* d : engine::FindObjectsOfType<game::DragCalendarDoor>()) held += d->isActive;
  for (auto* l : engine::FindObjectsOfType<game::RotateLever>()) held += l->isActive;
  state.counters["held"] = benchmark::Counter(held);
}
BENCHMARK(TenControlsDragged);

// Ten pointer-polling controls side by side; each iteration is a press frame (every one
// casts its own ray, the input service one more) and a release frame, on each part in turn.
void TenOwnTapTestsPerPress(benchmark::State& state) {
  test::ScratchFolder data("clockworld-bench-press");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  engine::Engine engine;
  Load(engine, [](engine::Scene& scene) {
    game::SceneBuilder b(scene);
    game::BuildInputService(b);
    game::BuildMainCamera(b, {0, 0, -10});
    for (int i = 0; i < 10; ++i) {
      game::SceneNode node = b.Object("Part" + std::to_string(i))
                                 .At({-4.5f + static_cast<float>(i), 0, 0})
                                 .Layer("CastOrder0");
      node.Add<engine::BoxCollider>([](engine::BoxCollider& c) { c.size = {0.8f, 0.8f, 0.8f}; });
      switch (i % 4) {
        case 0:
          node.Add<game::Drag>([](game::Drag& d) { d.max = 1; });
          break;
        case 1:
          node.Add<game::Drag1>([](game::Drag1& d) { d.max = 1; });
          break;
        case 2:
          node.Add<game::TurnTap>([](game::TurnTap& t) { t.max = 90; });
          break;
        default:
          node.Add<game::RotatePicture>();
          break;
      }
    }
  });
  engine.Step(kFrame);
  engine::Camera* cam = engine::Camera::main();
  Vector2 points[10];
  for (int i = 0; i < 10; ++i) {
    const Vector3 s = cam->WorldToScreenPoint({-4.5f + static_cast<float>(i), 0, 0});
    points[i] = {s.x, s.y};
  }
  int press = 0;
  bench::DriverAllocations driver;
  const std::size_t frames = bench::MeasureFrames(
      state, driver, 200,
      [&] {
        driver.Counted([&] { engine::InputDriver::Press(points[press++ % 10]); });
        engine.Step(kFrame);
        driver.Counted([] { engine::InputDriver::Release(); });
        engine.Step(kFrame);
      },
      2);
  state.SetItemsProcessed(static_cast<std::int64_t>(frames));
}
BENCHMARK(TenOwnTapTestsPerPress);

}  // namespace

BENCHMARK_MAIN();
