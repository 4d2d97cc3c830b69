// The two circling wheels of the calendar are twins; each case runs on both.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/cameras/swipe_vertical.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "levels/level1/rotate_calendar_month_wheel.h"
#include "levels/level1/rotate_calendar_wheel.h"
#include "tests/levels/level1/calendar_fixture.h"

namespace game::testing {
namespace {

// The weekday wheel rests the swipe camera on the main camera; the year wheel the older
// swipe on its swipeH.
class CirclingWheelTest : public CalendarTest, public ::testing::WithParamInterface<bool> {
 protected:
  // Both wheels and both swipes are built for either parameter, so the accessors below only choose
  // which pair a case looks at. The year wheel has to be told its swipe through swipeH, while the
  // weekday wheel is given none here.
  void SetUp() override {
    CalendarTest::SetUp();
    Open([this](SceneBuilder& b) {
      swipeCam = SceneNode(b, camera->gameObject()).Add<VerticalSwipeCam>();
      SceneNode holder = b.Object("OldSwipe");
      oldSwipe = holder.Add<SwipeVertical>();
      piece = BuildCalendarPiece(b, nullptr, kHinge);
      piece.year->swipeH = holder.get();
    });
  }
  bool Weekday() const { return GetParam(); }
  engine::Component* Wheel() const {
    // One branch needs the cast: the two wheel classes are different pointer types, and the
    // conditional finds a common type only once one side is already a Component.
    return Weekday() ? static_cast<engine::Component*>(piece.weekday) : piece.year;
  }
  float Ang() const { return Weekday() ? piece.weekday->Ang() : piece.year->Ang(); }
  bool Held() const { return Weekday() ? piece.weekday->IsActive() : piece.year->IsActive(); }
  bool SwipeOn() const { return Weekday() ? swipeCam->enabled() : oldSwipe->enabled(); }
  engine::Transform* Sensor() const {
    return Weekday() ? piece.weekday->trigger.get()->transform()
                     : piece.year->trigger.get()->transform();
  }
  int Steps() const {
    return Weekday() ? RotateCalendarMonthWheel::kSteps : RotateCalendarWheel::kSteps;
  }
  // Held after circling anticlockwise by `degrees`, 60 pixels out.
  void Grab(float degrees) {
    const engine::Vector2 c = At(Wheel()->transform()->position());
    Press({c.x + 60, c.y});
    // Five frames of a fifth each, so Grab(50) passes 10, 20, 30, 40 and 50 degrees. There is no
    // release, which leaves the wheel held for the caller.
    for (int i = 1; i <= 5; ++i) {
      const float r = degrees * engine::Mathf::Deg2Rad * static_cast<float>(i) / 5;
      Hold(1, {c.x + 60 * std::cos(r), c.y + 60 * std::sin(r)});
    }
  }

  VerticalSwipeCam* swipeCam = nullptr;
  SwipeVertical* oldSwipe = nullptr;
};

TEST_P(CirclingWheelTest, TheWheelFollowsTheFingerWithItsSwipeAndSensorAtRest) {
  const engine::Vector3 rest = Sensor()->position();
  Grab(50);
  EXPECT_TRUE(Held());
  EXPECT_NEAR(Ang(), 50.0f, 0.5f);
  EXPECT_NEAR(Wheel()->transform()->eulerAngles().z, Ang(), 0.01f);
  EXPECT_FALSE(SwipeOn());
  // While the wheel is held its sensor stands 2 units lower in z, and the release has to bring it
  // back to exactly the place recorded before the press.
  EXPECT_NEAR(Sensor()->position().z, rest.z - 2, 1e-4f);
  Release();
  EXPECT_TRUE(SwipeOn());
  EXPECT_EQ(Sensor()->position(), rest);
  // 0.1 s at 10 per second: the release frame and three more.
  // 50 lies nearest one step on both.
  const float snapped = 360.0f / static_cast<float>(Steps());
  // At 32 frames a second each frame adds 10/32 to the snap: three frames reach 0.94, the fourth
  // passes 1 and lands on the step.
  StepFrames(3);
  EXPECT_FLOAT_EQ(Ang(), snapped);
  EXPECT_NEAR(Wheel()->transform()->localEulerAngles().z, snapped, 1e-3f);
}

TEST_P(CirclingWheelTest, AWheelCutOffWhileHeldGivesTheSwipeBack) {
  const engine::Vector3 rest = Sensor()->position();
  Grab(30);
  ASSERT_FALSE(SwipeOn());
  // No release is sent, so switching the piece off must by itself end the grab. Otherwise the
  // swipe would stay off after the player has left.
  piece.root->SetActive(false);
  EXPECT_TRUE(SwipeOn());
  EXPECT_FALSE(Held());
  EXPECT_EQ(Sensor()->position(), rest);
}

TEST_P(CirclingWheelTest, APressBesideTheWheelTurnsNothing) {
  const engine::Vector2 c = At(Wheel()->transform()->position());
  // The press lies 500 pixels from the centre (300 across, 400 up). The move then swings the
  // finger about 37 degrees round the wheel, enough to show in the angle if the press had taken
  // hold.
  Press({c.x + 300, c.y + 400});
  Hold(3, {c.x, c.y + 400});
  EXPECT_FALSE(Held());
  EXPECT_TRUE(SwipeOn());
  Release();
  EXPECT_FLOAT_EQ(Ang(), 0.0f);
}

// The name generator must agree with Weekday(): true is the weekday wheel, so a failure names the
// twin it came from.
INSTANTIATE_TEST_SUITE_P(Twins, CirclingWheelTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return i.param ? std::string("Weekday") : std::string("Year");
                         });

TEST_F(CalendarTest, TheTwinsSnapHalvesToTheEvenStep) {
  OpenCalendar();
  // With 10 steps of 36 degrees, 18 is half a step and goes to step 0, while 54 is one and a half
  // and goes to step 2, which is 72. With 7 steps, 80 / 51.43 is about 1.56, so it also goes to
  // step 2.
  EXPECT_FLOAT_EQ(piece.year->SnapAngle(18, 10), 0.0f);
  EXPECT_FLOAT_EQ(piece.year->SnapAngle(54, 10), 72.0f);
  EXPECT_NEAR(piece.weekday->SnapAngle(80, 7), 720.0f / 7, 1e-4f);
}

}  // namespace
}  // namespace game::testing
