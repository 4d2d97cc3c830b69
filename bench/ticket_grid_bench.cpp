// Frame cost of the ticket booth's train grid in its close-up: each measured frame is a
// press on an arrow button that moves the train a cell and draws its segment (the
// button's own ray, the move, the sounds); the release frames and a reset after every
// seventh move are run between them. Heap allocations per press frame.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/camera/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "framework/sound/audio_manager.h"
#include "puzzles/draw_grid_line.h"
#include "puzzles/grid_manager.h"
#include "puzzles/ticket_booth.h"
#include "scenes/pieces/ticket_booth_piece.h"
#include "scenes/scene_list.h"
#include "scenes/support/rigs.h"
#include "scenes/support/scene_builder.h"
#include "tests/support/counting_allocator.h"
#include "tests/support/scratch_folder.h"

namespace {

using engine::Vector2;
using engine::Vector3;

constexpr float kFrame = 1.0f / 30;

Vector2 ScreenOf(const char* name) {
  const Vector3 p =
      engine::GameObject::Find(name)->GetComponent<engine::Collider>()->bounds().center;
  const Vector3 s = engine::Camera::main()->WorldToScreenPoint(p);
  return {s.x, s.y};
}

void GridDrawingItsLine(benchmark::State& state) {
  test::ScratchFolder data("clockworld-bench-grid");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  engine::Engine engine;
  game::ApplyProjectSettings();
  engine::SceneManager::ClearRegistry();
  game::DrawGridLine* grid = nullptr;
  game::TicketBooth* booth = nullptr;
  engine::SceneManager::Register("Bench", [&grid, &booth](engine::Scene& scene) {
    game::SceneBuilder b(scene);
    game::BuildInputService(b);
    game::BuildMainCamera(b, {0, 0, -7.5f});
    game::TicketBoothSettings s;
    s.isLevel2 = true;
    s.localPosition = {0, 0, 0};
    const game::TicketBoothPiece piece = game::BuildTicketBoothPiece(b, b.Object("Station"), s);
    grid = piece.draw;
    booth = piece.booth;
  });
  engine::SceneManager::LoadScene("Bench");
  engine.ApplyPendingLoads();
  game::AudioManager::Instance();
  engine.Step(kFrame);
  // As the booth's entry leaves it (without a zoom camera to fly).
  game::TicketBooth::ZoomedIn = true;
  booth->collider->SetEnabled(false);
  const Vector2 right = ScreenOf("GridRight");
  const Vector2 reset = ScreenOf("GridReset");

  std::size_t driverAllocs = 0;  // the test driver's input queue, not the game's frame
  std::size_t pressAllocs = 0;
  std::size_t presses = 0;
  std::size_t moves = 0;
  auto frameWith = [&](auto&& queue) {
    const std::size_t before = test::AllocationCount();
    queue();
    driverAllocs += test::AllocationCount() - before;
    engine.Step(kFrame);
  };
  // One measured press: its frame only; the release and any reset are not counted.
  auto next = [&](bool measure) {
    if (grid->currLines == game::DrawGridLine::Width - 1) {
      frameWith([reset] { engine::InputDriver::Press(reset); });
      frameWith([] { engine::InputDriver::Release(); });
    }
    const std::size_t before = test::AllocationCount();
    const std::size_t driverBefore = driverAllocs;
    const int lines = grid->currLines;
    frameWith([right] { engine::InputDriver::Press(right); });
    if (measure) {
      moves += static_cast<std::size_t>(grid->currLines - lines);
      pressAllocs += test::AllocationCount() - before - (driverAllocs - driverBefore);
      ++presses;
    }
    frameWith([] { engine::InputDriver::Release(); });
  };
  for (int i = 0; i < 100; ++i) next(false);

  for (auto _ : state) next(true);
  state.counters["press_frames"] = benchmark::Counter(static_cast<double>(presses));
  state.counters["allocs_per_press_frame"] =
      benchmark::Counter(static_cast<double>(pressAllocs) / static_cast<double>(presses));
  state.counters["moves_per_press_frame"] =
      benchmark::Counter(static_cast<double>(moves) / static_cast<double>(presses));
  state.counters["segments_made"] =
      benchmark::Counter(static_cast<double>(grid->segments().size()));
}
BENCHMARK(GridDrawingItsLine);

// The grid's own share of such a frame: the move, the counted press and the segment,
// without the frame, the button's ray and its two sounds.
void GridMoveAlone(benchmark::State& state) {
  test::ScratchFolder data("clockworld-bench-grid-move");
  setenv("CLOCKWORLD_DATA_DIR", data.path().c_str(), 1);
  engine::Engine engine;
  game::ApplyProjectSettings();
  engine::SceneManager::ClearRegistry();
  game::TicketBoothPiece piece;
  engine::SceneManager::Register("Bench", [&piece](engine::Scene& scene) {
    game::SceneBuilder b(scene);
    game::TicketBoothSettings s;
    s.isLevel2 = true;
    piece = game::BuildTicketBoothPiece(b, b.Object("Station"), s);
  });
  engine::SceneManager::LoadScene("Bench");
  engine.ApplyPendingLoads();
  game::AudioManager::Instance();
  engine.Step(kFrame);
  using B = game::TicketBoothButton::TicButton;
  std::size_t moveAllocs = 0;  // the resets between runs of moves post a sound each
  auto next = [&] {
    if (piece.draw->currLines == game::DrawGridLine::Width - 1) {
      piece.grid->Reset();
      piece.draw->Reset();
    }
    const test::AllocationScope move;
    if (piece.draw->CanMoveTrain(B::Right)) piece.grid->ButtonPressed(B::Right);
    moveAllocs += move.count();
  };
  for (int i = 0; i < 100; ++i) next();

  moveAllocs = 0;
  std::size_t moves = 0;
  for (auto _ : state) {
    next();
    ++moves;
  }
  state.counters["allocs_per_move"] =
      benchmark::Counter(static_cast<double>(moveAllocs) / static_cast<double>(moves));
  // For comparison: what one of the press frame's two sound posts costs.
  const test::AllocationScope post;
  game::AudioManager::Instance()->TriggerEvent("_01trainstation_train_move_machine", piece.root);
  state.counters["allocs_per_sound_post"] = benchmark::Counter(static_cast<double>(post.count()));
}
BENCHMARK(GridMoveAlone);

}  // namespace

BENCHMARK_MAIN();
