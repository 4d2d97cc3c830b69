/*
 * Checks how the month drum turns a pointer's press, move and release into an angle that rests on
 * a step. The snapping rule is tested alone through a static function; the other cases open a
 * whole calendar and play taps and drags on the drum's collider. They follow the angle frame by
 * frame, since a snap takes a fifth of a second and can be interrupted. The rest covers what
 * depends on the angle or the grab: which labels are drawn, where the sensor stands, and what a
 * divider below 1 leads to.
 */
#include "levels/level1/rotate_day_wheel.h"

#include <gtest/gtest.h>

#include <tuple>

#include "engine/render/mesh_renderer.h"
#include "engine/text/typeset.h"
#include "tests/levels/level1/calendar_fixture.h"

namespace game::testing {
namespace {

// angle, divider, snapped.
class DaySnapTest : public ::testing::TestWithParam<std::tuple<float, int, float>> {};

TEST_P(DaySnapTest, HalvesGoToTheEvenStep) {
  const auto [angle, divider, snapped] = GetParam();
  EXPECT_FLOAT_EQ(RotateDayWheel::SnapAngle(angle, divider), snapped);
}

// A divider of 12 gives steps of 30 degrees: -45 is -1.5 steps and goes to the even -2, so -60;
// 100 is 3.33 steps and goes to 3, so 90. The 17 and 19 rows stand on either side of the half step
// at 18.
INSTANTIATE_TEST_SUITE_P(
    Steps, DaySnapTest,
    ::testing::Values(std::tuple{18.0f, 10, 0.0f}, std::tuple{54.0f, 10, 72.0f},
                      std::tuple{17.0f, 10, 0.0f}, std::tuple{19.0f, 10, 36.0f},
                      std::tuple{-15.0f, 12, 0.0f}, std::tuple{-45.0f, 12, -60.0f},
                      std::tuple{100.0f, 12, 90.0f}));

TEST_F(CalendarTest, ATapStepsTheDrumOneBackFromItsSnappedAngleInAFifthOfASecond) {
  OpenCalendar();
  const engine::Vector2 p = ColliderOnScreen(piece.drum);
  // A small move (under 15 pixels) is still a tap.
  Press(p);
  // Ten pixels turn the drum by 10 x 150 / 1080, about 1.4 degrees. The tap must drop that before
  // stepping back, or it would end near -28.6 instead of -30.
  Hold(1, {p.x, p.y + 10});
  EXPECT_GT(piece.drum->Angle(), 0.0f) << "the move turned it a little";
  // 0.2 s at 5 per second: the release frame's step and six more reach 1.
  Release();
  // Each frame adds 5/32, so the release frame and these five reach 0.94, just short of the end;
  // the next frame completes it.
  StepFrames(5);
  EXPECT_GT(piece.drum->Angle(), -30.0f);
  StepFrames(1);
  EXPECT_FLOAT_EQ(piece.drum->Angle(), -30.0f);
  // The drum's own angle is signed, while the transform reports 0 to 360, so -30 reads as 330
  // there.
  EXPECT_NEAR(piece.drum->transform()->localEulerAngles().z, 330.0f, 1e-3f);
}

TEST_F(CalendarTest, ADragRollsTheDrum150DegreesPerScreenHeightAndSnapsToTheNearestStep) {
  OpenCalendar();
  const engine::Vector2 p = ColliderOnScreen(piece.drum);
  // 20 degrees up is 144 pixels of a 1080-pixel screen.
  Press(p);
  // The angle follows the finger's distance from the press, not the number of frames: 72 pixels
  // are 10 degrees however long they are held.
  Hold(2, {p.x, p.y + 72});
  Hold(1, {p.x, p.y + 144});
  EXPECT_NEAR(piece.drum->Angle(), 20.0f, 1e-3f);
  EXPECT_NEAR(piece.drum->transform()->localEulerAngles().z, 20.0f, 1e-3f);
  Release();
  StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(piece.drum->Angle(), 30.0f) << "20 is nearer 30 than 0";
}

TEST_F(CalendarTest, AGrabDuringTheSnapEndsItWhereItIs) {
  OpenCalendar();
  TapAt(ColliderOnScreen(piece.drum));
  StepFrames(2);
  const float midway = piece.drum->Angle();
  // These two bounds prove that the snap is really under way; at 0 or -30 the test would pass
  // without interrupting anything.
  ASSERT_LT(midway, 0.0f);
  ASSERT_GT(midway, -30.0f);
  const engine::Vector2 p = ColliderOnScreen(piece.drum);
  Press(p);
  // The finger rests for five frames, long enough for a snap still running to move the drum
  // visibly on towards -30.
  Hold(5, p);
  EXPECT_FLOAT_EQ(piece.drum->Angle(), midway);
  Release();
}

TEST_F(CalendarTest, OnlyTheLabelsFacingTheViewerShowAlsoWhileTheDrumIsIdle) {
  OpenCalendar();
  StepFrames(1);
  auto shown = [&](int month) {
    engine::Transform* label = piece.drum->transform()->Find(fmt::format("Slot{}/Label", month));
    return label->GetComponent<engine::MeshRenderer>()->enabled();
  };
  // I in front; II and XII beside it; the rest turned away.
  EXPECT_TRUE(shown(1));
  EXPECT_TRUE(shown(2));
  EXPECT_TRUE(shown(12));
  EXPECT_FALSE(shown(3));
  EXPECT_FALSE(shown(7));
  EXPECT_FALSE(shown(11));
  // Two steps back bring XI to the front, so X beside it appears and I, now two steps away, is
  // hidden.
  TapDrum(2);
  EXPECT_TRUE(shown(11));
  EXPECT_TRUE(shown(10));
  EXPECT_FALSE(shown(1));
  // A label gone is skipped.
  engine::DestroyImmediate(piece.drum->transform()->Find("Slot11/Label")->gameObject());
  StepFrames(1);
  EXPECT_TRUE(shown(10));
}

TEST_F(CalendarTest, ADrumTurnedAwayWithTheRoomPutsItsSensorBack) {
  OpenCalendar();
  const engine::Vector3 rest = piece.drumReader->transform()->position();
  const engine::Vector2 p = ColliderOnScreen(piece.drum);
  Press(p);
  Hold(2, {p.x, p.y + 50});
  // Shows first that the grab did move the sensor; without this the check after the switch-off
  // could pass on a sensor that never left its place.
  ASSERT_NEAR(piece.drumReader->transform()->position().z, rest.z - 2, 1e-4f);
  piece.root->SetActive(false);
  EXPECT_EQ(piece.drumReader->transform()->position(), rest);
  EXPECT_FALSE(piece.drum->IsActive());
}

TEST_F(CalendarTest, ADrumWithoutStepsIsWarnedOfAndTakesWholeTurns) {
  Open([this](SceneBuilder& b) {
    piece = BuildCalendarPiece(b, nullptr, kHinge);
    // The divider is spoilt while the scene is being built, before the drum first runs. Taken as 1
    // it makes a step of 360 degrees, so one tap back gives -360, which the drum's angle keeps
    // without wrapping.
    piece.drum->divider = 0;
  });
  EXPECT_TRUE(LogContains("RotateDayWheel on MonthDrum: divider 0 is below 1; using 1"));
  TapDrum(1);
  EXPECT_FLOAT_EQ(piece.drum->Angle(), -360.0f);
}

}  // namespace
}  // namespace game::testing
