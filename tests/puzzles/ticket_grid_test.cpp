/*
 * Plays the booth's train grid by pressing its arrow buttons and checks moves, drawing, counting,
 * solving, resetting and replaying. A press goes from the button to DrawGridLine, which refuses it
 * or moves the train and draws a segment, and GridManager compares accepted moves with the level's
 * route in butCount and correctBut. The last correct step raises the level's static solved flag,
 * shows the train and switches the buttons off. A scene has to be opened and ZoomIn called before
 * buttons react. A flag that is already up when the scene loads replays the whole route instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "puzzles/draw_grid_line.h"
#include "puzzles/grid_manager.h"
#include "puzzles/open_fence.h"
#include "puzzles/ticket_booth.h"
#include "scenes/pieces/ticket_booth_piece.h"
#include "tests/puzzles/puzzle_rig.h"
#include "tests/support/counting_allocator.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using B = TicketBoothButton::TicButton;

// The booth before the rig's camera with its close-up taken for granted: the buttons act
// while ZoomedIn. Level 2's booth has all four arrows and no fence.
class TicketGridTest : public PuzzleRigTest {
 protected:
  // buttonIn: level 1's up arrow has been put in, as the button from the well does.
  void Build(bool isLevel2, bool buttonIn = true) {
    // Only stores the recipe; the scene is made when it is loaded. A test can therefore set static
    // flags between Build and the load.
    build = [this, isLevel2, buttonIn](SceneBuilder& b) {
      GameObject* station = b.Object("Station").At({0, 0, 0});
      train = b.Object("Train", station).At({-5, -1, 0}).Inactive();
      TicketBoothSettings s;
      s.isLevel2 = isLevel2;
      s.localPosition = {0, 0, 0};
      s.train = train;
      piece = BuildTicketBoothPiece(b, station, s);
      // Level 2 has its arrow from the start, so mountedButton may be null.
      if (piece.mountedButton && buttonIn) piece.mountedButton->SetActive(true);
    };
  }
  void Open(bool isLevel2 = true) {
    Build(isLevel2);
    // Qualified because this class's own Open hides the one of the base that takes a builder.
    PuzzleRigTest::Open(build);
    ZoomIn();
  }
  // As the booth's Enter leaves it: the box no longer hides the buttons behind its front.
  void ZoomIn() {
    TicketBooth::ZoomedIn = true;
    piece.booth->collider->SetEnabled(false);
  }

  static const char* NameOf(B dir) {
    switch (dir) {
      case B::Left:
        return "GridLeft";
      case B::Up:
        return "GridUp";
      case B::Right:
        return "GridRight";
      case B::Down:
        return "GridDown";
    }
    return "";
  }
  // Looks the button up by name and presses the middle of its collider. The object must exist and
  // be findable, since the result is used unchecked; a button that is not in place has to be
  // pressed by position instead.
  void PressAndRelease(const char* name) {
    Press(At(GameObject::Find(name)->GetComponent<engine::Collider>()->bounds().center));
    Release();
  }
  void Push(B dir) { PressAndRelease(NameOf(dir)); }
  void PushAll(const std::vector<B>& dirs) {
    for (B d : dirs) Push(d);
  }

  Vector2 Cell() const { return piece.draw->pos; }
  int ShownSegments() const {
    int n = 0;
    // Segments are kept after a reset and merely hidden, so the list's size says nothing about the
    // drawing; only active ones count.
    for (const auto& s : piece.draw->segments()) n += s && s->activeSelf();
    return n;
  }
  // The four arrows and the reset are switched together. A mixture fails the test here, so the
  // returned value speaks for all five.
  bool ButtonCollidersOn() const {
    int on = 0;
    for (const char* name : {"GridLeft", "GridUp", "GridRight", "GridDown", "GridReset"}) {
      on += GameObject::Find(name)->GetComponent<engine::Collider>()->enabled();
    }
    EXPECT_TRUE(on == 0 || on == 5) << on << " of the five";
    return on == 5;
  }
  static int Count(const std::vector<std::string>& events, const std::string& e) {
    int n = 0;
    for (const std::string& s : events) n += s == e;
    return n;
  }

  GameObject* train = nullptr;
  TicketBoothPiece piece;
  // Level 2's route; level 1 tests fetch their own.
  const std::vector<B> route = TicketRoute(true);
};

TEST_F(TicketGridTest, TheFifteenthRightPressSolvesTheGridShowsTheTrainAndStopsTheButtons) {
  Open();
  // One step short of the end: everything is counted and nothing is solved yet.
  PushAll({route.begin(), route.begin() + 14});
  EXPECT_EQ(piece.grid->butCount, 14);
  EXPECT_FALSE(GridManager::SolvedLevel2);
  EXPECT_FALSE(train->activeSelf());
  // The whole route ends at (4, 5) after 15 moves: six up, one down, six right and two left. The
  // last is a right, so all six ups lie within these fourteen. Each makes two sounds, the button's
  // and the train's.
  EXPECT_EQ(Count(Events(), "_01trainstation_train_move_machine@GridUp"), 6);
  EXPECT_EQ(Count(Events(), "intr_press_iso@GridUp"), 6);

  engine::Aurix::ClearCalls();
  Push(route[14]);
  // The order matters: the button sounds first, then the move, and the manager's completion last,
  // after the step has been accepted.
  EXPECT_EQ(Events(), (std::vector<std::string>{"intr_press_iso@GridRight",
                                                "_01trainstation_train_move_machine@GridRight",
                                                "_01trainstation_train_complete@GridManager"}));
  EXPECT_TRUE(GridManager::SolvedLevel2);
  EXPECT_FALSE(GridManager::SolvedLevel1);
  EXPECT_TRUE(train->activeSelf());
  EXPECT_TRUE(piece.sparks->activeSelf());
  EXPECT_FALSE(ButtonCollidersOn());
  EXPECT_FALSE(piece.draw->solved) << "only a replay marks the grid itself";
  EXPECT_EQ(Cell(), Vector2(4, 5));
  EXPECT_EQ(ShownSegments(), 15);

  // Dead buttons: nothing sounds, nothing moves, the reset does not undo it.
  engine::Aurix::ClearCalls();
  Push(B::Right);
  PressAndRelease("GridReset");
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(Cell(), Vector2(4, 5));
}

TEST_F(TicketGridTest, BlockedMovesSayNoAndAreNeitherCountedNorSpoilTheAttempt) {
  Open();
  struct Case {
    std::vector<B> before;  // right presses first
    B blocked;
    const char* why;
  };
  // The start cell is (0, 0), so left and down leave the grid at once. It also counts as occupied,
  // which blocks the third case. The last case walks (0, 1), (0, 2), (1, 2), (2, 2), (2, 1), and
  // up would lead onto (2, 2) again.
  const std::vector<Case> cases{
      {{}, B::Left, "off the grid's left edge"},
      {{}, B::Down, "off the grid's bottom edge"},
      {{B::Up}, B::Down, "back onto the start cell"},
      {{B::Up, B::Up}, B::Down, "back onto the cell just left"},
      {{B::Up, B::Up, B::Right, B::Right, B::Down}, B::Up, "onto the trail"},
  };
  for (const Case& c : cases) {
    // Each case starts from an empty grid. There is no reset after the last one, so its five moves
    // remain for the continuation below.
    PressAndRelease("GridReset");
    PushAll(c.before);
    const Vector2 at = Cell();
    const int count = piece.grid->butCount;
    const int lines = piece.draw->currLines;
    engine::Aurix::ClearCalls();
    Push(c.blocked);
    // Events were cleared just before the blocked press, so the single refusal belongs to it and
    // not to the moves leading up to it.
    EXPECT_EQ(Count(Events(), "gen_negative@Grid"), 1) << c.why;
    EXPECT_EQ(Cell(), at) << c.why;
    EXPECT_EQ(piece.grid->butCount, count) << c.why;
    EXPECT_TRUE(piece.grid->correctBut) << c.why;
    EXPECT_EQ(piece.draw->currLines, lines) << c.why;
  }
  // The last case's attempt goes on to be solved.
  PushAll({route.begin() + 5, route.end()});
  EXPECT_TRUE(GridManager::SolvedLevel2);
}

// Level 1's route, whose fifteenth step may also follow a wrong one.
TEST_F(TicketGridTest, OneWrongMoveSpoilsTheAttemptUntilTheResetStartsItAfresh) {
  Open(false);
  const std::vector<B> level1 = TicketRoute(false);
  PushAll({level1.begin(), level1.begin() + 14});
  Push(B::Right);  // moves the train, but is not the route
  EXPECT_FALSE(piece.grid->correctBut);
  // This is the right fifteenth step, but correctBut is already down. The train goes on and ends
  // at (7, 5), one cell right of the proper end at (6, 5), while butCount stays at 14.
  Push(level1[14]);
  EXPECT_EQ(Cell(), Vector2(7, 5));
  EXPECT_FALSE(GridManager::SolvedLevel1) << "every press after a wrong one is wrong";
  EXPECT_EQ(piece.grid->butCount, 14);
  // Fourteen correct moves, the wrong one and the one after it.
  EXPECT_EQ(ShownSegments(), 16) << "the spoiled moves still draw";

  engine::Aurix::ClearCalls();
  PressAndRelease("GridReset");
  EXPECT_EQ(Events(), (std::vector<std::string>{"_01trainstation_train_reset@GridReset",
                                                "_01trainstation_train_reset@GridManager"}));
  EXPECT_EQ(piece.grid->butCount, 0);
  EXPECT_TRUE(piece.grid->correctBut);
  EXPECT_EQ(Cell(), DrawGridLine::startPos);
  EXPECT_EQ(piece.draw->transform()->Find("GridTrain")->localPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(ShownSegments(), 0);
  EXPECT_EQ(piece.draw->currLines, 0);
  for (int i = 0; i < DrawGridLine::Width * DrawGridLine::Height; ++i) {
    // After a reset only index 0, the start cell, is occupied; otherwise the old trail would block
    // the new attempt.
    EXPECT_EQ(piece.draw->occupied[static_cast<std::size_t>(i)], i == 0) << i;
  }

  // From the first press again; the kept segments are drawn again.
  PushAll(level1);
  EXPECT_TRUE(GridManager::SolvedLevel1);
  EXPECT_EQ(ShownSegments(), 15);
  // The 15 segments drawn now come from the same fixed set; the second attempt has not made it
  // longer.
  EXPECT_EQ(piece.draw->segments().size(), std::size_t{DrawGridLine::kMaxSegments});
}

TEST_F(TicketGridTest, EachMoveDrawsOneSegmentOverlappingTheCellsByHalfItsWidth) {
  Open();
  Push(B::Up);
  Push(B::Right);
  ASSERT_EQ(piece.draw->segments().size(), std::size_t{DrawGridLine::kMaxSegments});
  EXPECT_EQ(ShownSegments(), 2);
  // Segments are numbered from zero, so the second move's is Line1.
  GameObject* second = piece.draw->segments()[1].get();
  EXPECT_EQ(second->name(), "Line1");
  EXPECT_TRUE(second->CompareTag("Line"));
  EXPECT_EQ(second->transform()->parent(), piece.draw->transform());
  auto* line = second->GetComponent<engine::LineRenderer>();
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->positionCount(), 2);
  // Each end is drawn half this width, 0.15 / 2 = 0.075, past its cell. Where two segments meet at
  // a right angle, that fills the corner.
  EXPECT_FLOAT_EQ(line->startWidth, 0.15f);
  EXPECT_FLOAT_EQ(line->endWidth, 0.15f);
  EXPECT_TRUE(line->useWorldSpace);
  EXPECT_EQ(line->sortingOrder(), piece.draw->sortOrder);
  // The grid's cells are 0.4 apart; from (0, 1) to (1, 1), each end 0.075 further.
  const Vector3 corner = piece.draw->transform()->position();
  // The line is in world space, so the grid's corner is subtracted to compare with cell
  // coordinates.
  const Vector3 from = line->GetPosition(0) - corner;
  const Vector3 to = line->GetPosition(1) - corner;
  // In x the cells lie at 0 and 0.4, giving 0 - 0.075 and 0.4 + 0.075. The move is horizontal, so
  // y stays at row 1 times 0.4.
  EXPECT_NEAR(from.x, -0.075f, 1e-5f);
  EXPECT_NEAR(from.y, 0.4f, 1e-5f);
  EXPECT_NEAR(to.x, 0.475f, 1e-5f);
  EXPECT_NEAR(to.y, 0.4f, 1e-5f);
  EXPECT_EQ(piece.draw->transform()->Find("GridTrain")->localPosition(), Vector3(0.4f, 0.4f, 0));
  EXPECT_FALSE(piece.draw->line) << "no segment is kept open between moves";
}

TEST_F(TicketGridTest, APressThatNeedsANewSegmentAllocatesNothing) {
  Open();
  // A first move outside the count, so that one-time work is not charged to the second.
  Push(B::Up);
  std::size_t made = 0;
  {
    test::AllocationScope scope;
    // Despite its name CanMoveTrain carries the move out, as the second segment below shows.
    // Calling it directly keeps input handling and the rest of the frame out of the count.
    EXPECT_TRUE(piece.draw->CanMoveTrain(B::Right));  // the move a press makes
    made = scope.count();
  }
  EXPECT_EQ(made, 0u);
  EXPECT_EQ(ShownSegments(), 2);
}

TEST_F(TicketGridTest, TheButtonsActOnlyInTheCloseUpAndShowTheirPressedLookWhileHeld) {
  Open();
  // Open has already switched the booth's collider off, so the press does reach the button and
  // only the flag holds it back.
  TicketBooth::ZoomedIn = false;
  Push(B::Up);
  EXPECT_TRUE(Events().empty());
  EXPECT_EQ(Cell(), DrawGridLine::startPos);

  TicketBooth::ZoomedIn = true;
  GameObject* up = GameObject::Find("GridUp");
  Press(At(up->GetComponent<engine::Collider>()->bounds().center));
  // The button has two child objects, one for each look; the press swaps them and the release
  // swaps them back.
  EXPECT_TRUE(up->transform()->Find("Down")->gameObject()->activeSelf());
  EXPECT_FALSE(up->transform()->Find("Up")->gameObject()->activeSelf());
  Release();
  EXPECT_FALSE(up->transform()->Find("Down")->gameObject()->activeSelf());
  EXPECT_TRUE(up->transform()->Find("Up")->gameObject()->activeSelf());
  EXPECT_EQ(Cell(), Vector2(0, 1));
}

// A loaded flag replays the route at once and silently; in level 1 the fence swings open
// again over two seconds.
TEST_F(TicketGridTest, ALoadedSolvedGridIsDrawnWholeAndDeadAndLevelOnesFenceOpensAgain) {
  // Must be raised before the load, since the grid looks at it when it starts.
  GridManager::SolvedLevel1 = true;
  Build(false);
  LoadSceneNow("Rig");
  StepFrames(1);
  for (const engine::AurixCall& c : engine::Aurix::calls()) {
    EXPECT_NE(c.op, engine::AurixOp::PostEvent) << c.name;
  }
  // A replay sets solved on the grid itself, which live play does not, and leaves butCount at
  // zero, as no press was made.
  EXPECT_TRUE(piece.draw->solved);
  EXPECT_EQ(ShownSegments(), 15);
  EXPECT_EQ(Cell(), Vector2(6, 5));
  EXPECT_TRUE(train->activeSelf());
  EXPECT_TRUE(piece.sparks->activeSelf());
  EXPECT_FALSE(ButtonCollidersOn());
  EXPECT_FALSE(piece.fence->coll->enabled());
  EXPECT_EQ(piece.grid->butCount, 0);

  StepSeconds(1);
  // The fence turns from 0 to -60 degrees, read as 300. Half way through the two seconds it stands
  // at -30, read as 330; the wide tolerance allows for a frame more or less.
  EXPECT_NEAR(piece.fence->transform()->localEulerAngles().y, 330, 2);
  StepSeconds(1.1f);
  EXPECT_NEAR(piece.fence->transform()->localEulerAngles().y, 300, 1e-3f);
  // A move asked of a replayed grid is refused without a sound.
  engine::Aurix::ClearCalls();
  EXPECT_FALSE(piece.draw->CanMoveTrain(B::Left));
  EXPECT_TRUE(Events().empty());
}

TEST_F(TicketGridTest, LevelOneLacksItsUpArrowUntilItIsPutInAndSolvesItsOwnFlag) {
  Build(false, false);
  // The fixture's own Open would build with the arrow in place, so its steps are done singly here.
  PuzzleRigTest::Open(build);
  ZoomIn();
  ASSERT_EQ(piece.mountedButton, piece.arrows[1]->gameObject());
  EXPECT_EQ(piece.mountedButton->name(), "GridUp");
  EXPECT_FALSE(piece.mountedButton->activeSelf());
  ASSERT_NE(piece.hole, nullptr);
  EXPECT_EQ(piece.hole->name(), "Hole");
  EXPECT_FALSE(piece.hole->activeSelf());
  EXPECT_EQ(piece.hole->transform()->localPosition(),
            piece.mountedButton->transform()->localPosition());

  const std::vector<B> level1 = TicketRoute(false);
  Push(B::Right);
  Push(B::Right);
  // No button there yet: the press finds nothing.
  Press(At(piece.hole->transform()->position()));
  Release();
  EXPECT_EQ(Cell(), Vector2(2, 0));
  piece.mountedButton->SetActive(true);
  // The two right presses are on the grid already; the route has to start from the empty corner.
  PressAndRelease("GridReset");
  PushAll(level1);
  EXPECT_TRUE(GridManager::SolvedLevel1);
  EXPECT_FALSE(GridManager::SolvedLevel2);
  EXPECT_TRUE(train->activeSelf());
  EXPECT_FALSE(piece.fence->coll->enabled());
  StepSeconds(2.1f);
  EXPECT_NEAR(piece.fence->transform()->localEulerAngles().y, 300, 1e-3f);
}

TEST_F(TicketGridTest, TheReplayIsRefusedOnceAPressHasBeenCounted) {
  Open();
  Push(B::Up);
  // One press has been counted, so the call must do nothing at all: no flag and no move, with the
  // train left at (0, 1).
  piece.draw->AlreadySolved(true);
  EXPECT_FALSE(piece.draw->solved);
  EXPECT_FALSE(GridManager::SolvedLevel2);
  EXPECT_EQ(Cell(), Vector2(0, 1));

  // Counted presses gone, the shortcut solves live: flag, sound and all.
  PressAndRelease("GridReset");
  engine::Aurix::ClearCalls();
  // The level's flag is down this time, unlike after a load, so the same call raises it and the
  // completion is heard.
  piece.draw->AlreadySolved(true);
  EXPECT_TRUE(piece.draw->solved);
  EXPECT_TRUE(GridManager::SolvedLevel2);
  EXPECT_EQ(Events(), std::vector<std::string>{"_01trainstation_train_complete@GridManager"});
}

}  // namespace
}  // namespace game::testing
