/*
 * Checks that frames in which three controls are dragged at once allocate nothing. The controls
 * share one scene, are all brought into the held state, get 80 frames of movement to settle and
 * are then measured over 80 more. The closing checks rule out an empty success: the controls must
 * still be active and must have sent sound parameters along the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"
#include "puzzles/drag_calendar_door.h"
#include "puzzles/drag_horizontal.h"
#include "puzzles/rotate_lever.h"
#include "scenes/pieces/door_piece.h"
#include "scenes/pieces/lever_piece.h"
#include "scenes/pieces/slide_piece.h"
#include "tests/puzzles/puzzle_rig.h"
#include "tests/support/counting_allocator.h"

namespace game::testing {
namespace {

// A slide, a lever and a door held at once (each handed the press), dragged to and fro.
TEST_F(PuzzleRigTest, SteadyDragFramesOfTheHeldControlsDoNotAllocate) {
  DragHorizontal* slide = nullptr;
  RotateLever* lever = nullptr;
  DragCalendarDoor* door = nullptr;
  Open([&](SceneBuilder& b) {
    slide = BuildSlidePiece(b, {});
    LeverPieceSettings l;
    l.localPosition = {-3, 0, 0};
    lever = BuildLeverPiece(b, l);
    DoorPieceSettings d;
    d.localPosition = {3, 0, 0};
    door = BuildDoorPiece(b, d);
  });
  Press(At({0, 0, 0}));
  // The pointer presses one spot only, so the lever and the door, three units to either side, get
  // their press through the event; true stands for pressed.
  Controll::onTappedCollider.Invoke(lever->col.get(), true);
  Controll::onTappedCollider.Invoke(door->coll.get(), true);
  // Runs from 960 down to 765 in steps of 5 and jumps back to 960 every 40 frames, so the pointer
  // keeps moving in both directions.
  auto x = [](int i) { return 960.0f - 5.0f * static_cast<float>(i % 40); };
  // Uncounted frames: whatever is allocated once, on first use, is allocated here.
  for (int i = 0; i < 80; ++i) Hold(1, {x(i), 540});
  std::size_t allocations = 0;
  for (int i = 0; i < 80; ++i) {
    engine::InputDriver::Move({x(i), 540});  // the driver's queue is not the game's
    test::AllocationScope scope;
    StepFrames(1);
    allocations += scope.count();
  }
  EXPECT_EQ(allocations, 0u);
  EXPECT_TRUE(slide->isActive && lever->isActive && door->isActive);
  EXPECT_GT(Rtpcs("percentage").size(), 80u);
  Release();
}

}  // namespace
}  // namespace game::testing
