/*
 * Drives a swinging door in the two ways it can move. A drag turns aimAngle, held within 0 to 90,
 * and the door follows it over later frames. OpenCalendar instead runs a two-second sequence to
 * 111 degrees, outside the drag range, and presses are ignored while it lasts. A static flag left
 * by a solved puzzle puts the matching door at 111 from the start. The tests also check where the
 * two ways meet: a door grabbed earlier must not swing back after the sequence.
 */
#include "puzzles/drag_calendar_door.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "framework/input/cut_scene.h"
#include "levels/level1/calendar_manager.h"
#include "puzzles/combination_manager.h"
#include "scenes/pieces/door_piece.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {
namespace {

using engine::Mathf;
using engine::Vector2;

// A door at the origin swinging within 0..90 at 8 per second; its leaf lies along +x.
class DragCalendarDoorTest : public PuzzleRigTest {
 protected:
  void OpenDoor(DoorIdentifier id = DoorIdentifier::Calendar) {
    Open([this, id](SceneBuilder& b) {
      DoorPieceSettings s;
      s.doorIdentifier = id;
      door = BuildDoorPiece(b, s);
    });
  }
  float Y() const { return door->transform()->localEulerAngles().y; }
  // The middle of the leaf, wherever the door stands.
  Vector2 Leaf() const { return At(door->transform()->TransformPoint({0.5f, 0, 0})); }
  // Pixels of stroke that turn the aim by `degrees`.
  static float Px(float degrees) { return degrees * 1920.0f / -150.0f; }
  void Stroke(float degrees) {
    // Taken anew for each stroke, as the leaf moves with the door and an old point could miss it.
    const Vector2 c = Leaf();
    Press(c);
    for (int i = 1; i <= 4; ++i) Hold(1, {c.x + Px(degrees) * i / 4, c.y});
    Release();
  }

  DragCalendarDoor* door = nullptr;
};

// The tuple holds the door's identifier, the flag to raise, and whether that flag should open this
// door.
class DoorStartsOpenTest
    : public DragCalendarDoorTest,
      public ::testing::WithParamInterface<std::tuple<DoorIdentifier, bool*, bool>> {};

TEST_P(DoorStartsOpenTest, ADoorWhosePuzzleWasSolvedStartsOpenWithoutTheSequence) {
  const auto [id, flag, open] = GetParam();
  *flag = true;
  OpenDoor(id);
  EXPECT_NEAR(Y(), open ? 111.0f : 0.0f, 1e-3f);
  EXPECT_FALSE(door->isAnimating);
  EXPECT_FLOAT_EQ(door->angle, 0.0f) << "angle and aim are left as they were";
  StepSeconds(1);
  EXPECT_NEAR(Y(), open ? 111.0f : 0.0f, 1e-3f) << "not grabbed: left as it is";
}

// googletest needs unique names of letters, digits and underscores; the identifier with own or
// other flag differs in each case below.
std::string FlagCaseName(
    const ::testing::TestParamInfo<std::tuple<DoorIdentifier, bool*, bool>>& info) {
  return "Door" + std::to_string(static_cast<int>(std::get<0>(info.param))) +
         (std::get<2>(info.param) ? "OwnFlag" : "OtherFlag");
}

INSTANTIATE_TEST_SUITE_P(
    Flags, DoorStartsOpenTest,
    ::testing::Values(std::tuple{DoorIdentifier::Calendar, &CalendarManager::Solved, true},
                      std::tuple{DoorIdentifier::PostBoxA, &CombinationManager::DoorOpenA, true},
                      std::tuple{DoorIdentifier::PostBoxB, &CombinationManager::DoorOpenB, true},
                      std::tuple{DoorIdentifier::PostBoxC, &CombinationManager::DoorOpenC, true},
                      std::tuple{DoorIdentifier::Calendar, &CombinationManager::DoorOpenA, false},
                      std::tuple{DoorIdentifier::PostBoxB, &CombinationManager::DoorOpenC, false},
                      std::tuple{DoorIdentifier::PostBoxC, &CalendarManager::Solved, false}),
    FlagCaseName);

TEST_F(DragCalendarDoorTest, AGrabWithoutAStrokePostsThePressThenTheScenesSound) {
  // The scene is opened afresh for each sister: the press sound depends on her, the door's own
  // sound does not.
  for (bool brenna : {true, false}) {
    SCOPED_TRACE(brenna);
    OpenDoor();
    SisterSet::SetBrenna(brenna);
    Press(Leaf());
    EXPECT_TRUE(door->isActive);
    EXPECT_TRUE(door->clicked);
    Release();
    EXPECT_EQ(Events(),
              (std::vector<std::string>{brenna ? "intr_press_bre@Door" : "intr_press_iso@Door",
                                        "_01house_opening_door@Door"}));
    EXPECT_NEAR(Y(), 0.0f, 1e-3f);
  }
}

TEST_F(DragCalendarDoorTest, AStrokeBeyondTheLimitStopsTheAimThereAndTheDoorFollows) {
  OpenDoor();
  Stroke(40);
  EXPECT_NEAR(door->aimAngle, 40.0f, 1e-3f);
  StepSeconds(1);
  EXPECT_NEAR(Y(), 40.0f, 0.05f);
  // The aim is at 40, so 100 more would give 140; it stops at 90. The -200 below is cut off at 0
  // in the same way.
  Stroke(100);
  EXPECT_FLOAT_EQ(door->aimAngle, 90.0f);
  StepSeconds(1);
  EXPECT_NEAR(Y(), 90.0f, 0.05f);
  Stroke(-200);
  EXPECT_FLOAT_EQ(door->aimAngle, 0.0f);
}

TEST_F(DragCalendarDoorTest, TheOpeningTakesTwoSecondsFromZeroAndIgnoresPresses) {
  OpenDoor();
  door->transform()->SetLocalEulerAngles({0, 30, 0});
  door->OpenCalendar();
  EXPECT_TRUE(door->isAnimating);
  // OpenCalendar takes its first step at once: one frame is 1/32 s out of 2 s, or 1/64 of the way,
  // about 0.08 degrees.
  EXPECT_NEAR(Y(), Mathf::SmoothStep(0, 111, 1.0f / 64), 1e-3f) << "from 0, whatever it was";
  Press(Leaf());
  EXPECT_FALSE(door->isActive);
  Release();
  EXPECT_TRUE(Events().empty()) << "no press sound while opening";
  StepSeconds(1);
  // One step in the call, one frame each for the press and the release, and 32 for the second make
  // 35.
  EXPECT_NEAR(Y(), Mathf::SmoothStep(0, 111, 35.0f / 64), 1e-3f) << "35 frames in";
  StepSeconds(1);
  EXPECT_NEAR(Y(), 111.0f, 1e-3f);
  EXPECT_FALSE(door->isAnimating);
  StepSeconds(1);
  EXPECT_NEAR(Y(), 111.0f, 1e-3f) << "a door never grabbed stays open";
}

TEST_F(DragCalendarDoorTest, ADoorGrabbedBeforeStaysOpenOnceItsPuzzleOpensIt) {
  OpenDoor();
  Stroke(30);
  StepSeconds(1);
  ASSERT_NEAR(Y(), 30.0f, 0.05f);
  door->OpenCalendar();
  StepSeconds(2.1f);
  EXPECT_NEAR(Y(), 111.0f, 1e-3f);
  // The sequence has to write its end into angle and aimAngle. With the old aim of 30 left in
  // place, a grabbed door would turn back to it.
  EXPECT_FLOAT_EQ(door->angle, 111.0f);
  EXPECT_FLOAT_EQ(door->aimAngle, 111.0f);
  StepSeconds(1);
  EXPECT_NEAR(Y(), 111.0f, 1e-3f) << "not turned back toward its old aim";
  // A later grab takes it back into its range, as for any door.
  Press(Leaf());
  EXPECT_TRUE(door->isActive);
  Release();
  StepSeconds(1);
  // 111 lies beyond the drag limit, so the grab pulls the aim down to 90 and the door follows.
  EXPECT_NEAR(Y(), 90.0f, 0.05f);
}

TEST_F(DragCalendarDoorTest, ThePressObeysTheInputServicesBlocking) {
  OpenDoor();
  CutScene::IsPlaying = true;
  Press(Leaf());
  EXPECT_FALSE(door->isActive);
  Release();
  EXPECT_TRUE(Events().empty());
}

}  // namespace
}  // namespace game::testing
