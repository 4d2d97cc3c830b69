/*
 * Checks a clock whose state is a single angle: 360 degrees an hour, 6 a minute and 4320 for
 * twelve hours. Times are turned into that angle and read back from it, the hand displays pose
 * themselves from it late in the frame, and dragging the minute hand changes it in whole minutes.
 * The drag fixture closes the circle, as the moved clock poses the hand from which the next
 * frame's drag is measured. The digital clock stands apart and shows the device's date.
 */
#include "framework/clock/clock.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/device_clock.h"
#include "engine/screen/screen.h"
#include "engine/text/typeset.h"
#include "framework/clock/clock_displays.h"
#include "framework/clock/clock_hand_drag.h"
#include "framework/clock/clock_setups.h"
#include "framework/clock/digital_clock_time.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

class ClockTest : public test::EngineTest {
 protected:
  Clock* MakeClock(float angle = 0) {
    Clock* clock = Make("Clock")->AddComponent<Clock>();
    clock->minuteAngle = angle;
    return clock;
  }
  // The z Euler angle read back in [0, 360) as a signed angle.
  static float ZOf(const engine::Transform* t) {
    // Hands turn clockwise, which is negative z, so 270 read back from the transform means -90.
    float z = t->localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
  }
};

TEST_F(ClockTest, AddingWrapsIntoTwelveHoursAndSettingDoesNot) {
  struct Add {
    float from, add, expect;
  };
  // The sum is brought into 0 up to but not including 4320, whatever the number of turns: 8640.5
  // drops two turns to 0.5, and -6 becomes 4314.
  for (const Add& c :
       {Add{0, -6, 4314}, Add{100, 4320, 100}, Add{0, 8640.5f, 0.5f}, Add{4300, 30, 10}}) {
    Clock* clock = MakeClock(c.from);
    clock->AddToMinuteAngle(c.add);
    EXPECT_FLOAT_EQ(clock->minuteAngle, c.expect) << c.from << " + " << c.add;
    EXPECT_LT(clock->minuteAngle, 4320.0f);
  }
  Clock* clock = MakeClock();
  clock->AddToHourAngle(-30);
  // 30 degrees of the hour hand are 360 of the minute hand, and 0 - 360 wraps to 3960.
  EXPECT_FLOAT_EQ(clock->minuteAngle, 3960) << "an hour back from 0:00";

  struct Set {
    Clock::Time time;
    float expect;
  };
  // The hour is floored and the minute wrapped into 0 to 60 without a carry: 3.7 and 75 give 3 x
  // 360 + 15 x 6 = 1170, and 2 and -15 give 720 + 45 x 6 = 990. Hour 13 stays at 4680, outside the
  // range that adding keeps to.
  for (const Set& c : {Set{{12, 0}, 4320}, Set{{13, 0}, 4680}, Set{{3.7f, 75}, 1170},
                       Set{{3, 60}, 1080}, Set{{2, -15}, 990}}) {
    clock->SetTime(c.time);
    EXPECT_FLOAT_EQ(clock->minuteAngle, c.expect) << c.time.ToString();
  }
  clock->SetTime({12, 0});
  EXPECT_FLOAT_EQ(clock->GetTime().hour, 12);
  EXPECT_FLOAT_EQ(clock->GetTime().minute, 0);
  // 4320 reads back as hour 12 rather than 0, and SameAs treats the two as equal.
  EXPECT_TRUE(clock->GetTime().SameAs({0, 0}));
  EXPECT_FLOAT_EQ(clock->HourAngle(), 360);
}

TEST_F(ClockTest, ReadAndRoundedTimes) {
  Clock* clock = MakeClock(359.9f);
  Clock::Time t = clock->GetTime();
  EXPECT_NEAR(t.hour, 0.99972f, 1e-5f);
  EXPECT_NEAR(t.minute, 59.983f, 1e-3f);
  struct Case {
    Clock::Time time;
    float hour, minute;
  };
  // Minutes halfway between two whole ones go to the even one: 30.5 to 30, 31.5 to 32. A result of
  // 60 becomes 0 and moves the floored hour on by one, where 12 turns into 0.
  const Case cases[] = {
      {t, 1, 0},
      {MakeClock(4319.9f)->GetTime(), 0, 0},
      {{2, 30.5f}, 2, 30},
      {{2, 31.5f}, 2, 32},
      {{2.5f, 59.5f}, 3, 0},
      {{12, 0}, 12, 0},  // a floored 12 stays 12 unless the minute rolls over
      {{11.99f, 59.6f}, 0, 0},
  };
  for (const Case& c : cases) {
    Clock::Time r = c.time.RoundedTime();
    EXPECT_EQ(r.hour, c.hour) << c.time.ToString();
    EXPECT_EQ(r.minute, c.minute) << c.time.ToString();
  }
  // ToString prints the hour as stored, fraction included.
  EXPECT_EQ(Clock::Time(2.5f, 30).ToString(), "2.5 : 30");
}

TEST_F(ClockTest, SameAsComparesMinutesOnATwelveHourDial) {
  struct Case {
    Clock::Time a, b;
    bool same;
  };
  // Both times are rounded before they are compared, so 11 and 59.6 roll over to 0:00. Hours 12
  // and 0 match, but 15 is not folded back to 3.
  const Case cases[] = {
      {{12, 0}, {0, 0}, true},       {{11, 59.6f}, {0, 0}, true},  {{3, 0}, {15, 0}, false},
      {{3, 10.4f}, {3, 10}, true},   {{3, 10.6f}, {3, 10}, false}, {{4, 10}, {3, 10}, false},
      {{12.5f, 5}, {0.2f, 5}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.a.SameAs(c.b), c.same) << c.a.ToString() << " vs " << c.b.ToString();
  }
}

TEST_F(ClockTest, ADialHandLingersAtEachStepAndNeverGoesBack) {
  EXPECT_FLOAT_EQ(ClockHand::Shown(30, 12), 30);
  EXPECT_FLOAT_EQ(ClockHand::Shown(45, 12), 45);
  // Twelve divisions make steps of 30 degrees. A quarter of the way from 30 to 60 the hand has
  // moved about 2 degrees instead of 7.5; at three quarters it lacks the same 2.
  EXPECT_NEAR(ClockHand::Shown(37.5f, 12), 31.97f, 0.01f);
  EXPECT_NEAR(ClockHand::Shown(52.5f, 12), 58.03f, 0.01f);
  // Zero divisions turn the lingering off and show the plain angle.
  EXPECT_FLOAT_EQ(ClockHand::Shown(37.5f, 0), 37.5f);
  float last = -1;
  // Two full turns in quarter degrees, so the crossing from one step to the next is tested at 360
  // as well.
  for (float a = 0; a < 720; a += 0.25f) {
    float shown = ClockHand::Shown(a, 12);
    EXPECT_GE(shown, last) << a;
    last = shown;
  }
}

// Moves the clock in Update; the displays must show this frame's angle.
class Turner : public engine::Component {
 public:
  engine::Ref<Clock> clock;
  // A quarter of an hour per frame.
  void Update() override { clock->minuteAngle += 90; }
};

TEST_F(ClockTest, DisplaysPoseTheirHandsLateInTheFrame) {
  engine::GameObject* displays = Make("Displays");
  Clock* clock = MakeClock(0);
  engine::Transform* hour = Make("Hour")->transform();
  engine::Transform* minute = Make("Minute")->transform();
  engine::Transform* shopHour = Make("ShopHour")->transform();
  engine::Transform* wheel = Make("Wheel")->transform();
  // Made before the turner: the late pose must still see the turn.
  auto* handles = displays->AddComponent<ClockHandles>();
  handles->clock = clock;
  handles->hourHandle.transform = hour;
  handles->minuteHandle.transform = minute;
  auto* shop = displays->AddComponent<ClockshopClocks>();
  shop->clock = clock;
  shop->hourHandle.transform = shopHour;
  auto* move = displays->AddComponent<wheelMove>();
  move->clock = clock;
  move->minuteHandle.transform = wheel;
  move->minuteHandle.divisions = 12;
  Make("Turner")->AddComponent<Turner>()->clock = clock;

  StepFrames(1);
  // The angle is 90 after one frame: the minute hand shows all of it, the hour hand a twelfth,
  // 7.5.
  EXPECT_NEAR(ZOf(minute), -90, 1e-3f);
  EXPECT_NEAR(ZOf(hour), -7.5f, 1e-3f);
  EXPECT_NEAR(ZOf(shopHour), -7.5f, 1e-3f);
  EXPECT_NEAR(ZOf(wheel), -90, 1e-3f) << "a step boundary shows exactly";

  // A display with no clock must get through its frame and name its object in the log.
  Make("NoClock")->AddComponent<ClockHandles>();
  StepFrames(1);
  EXPECT_TRUE(LogContains("ClockHandles on NoClock: no clock set"));
}

TEST_F(ClockTest, SetClockTimeStartsAtTheSistersTime) {
  for (bool brenna : {true, false}) {
    SisterSet::SetBrenna(brenna);
    engine::GameObject* go = Make("Clock");
    // Kept inactive until the start times are filled in, because activation applies them to the
    // clock.
    go->SetActive(false);
    Clock* clock = go->AddComponent<Clock>();
    auto* set = go->AddComponent<SetClockTime>();
    set->brennaStartTime = {3, 15};
    set->isoldeStartTime = {9, 40};
    go->SetActive(true);
    // 3:15 is 3 x 360 + 15 x 6 = 1170, and 9:40 is 3240 + 240 = 3480.
    EXPECT_FLOAT_EQ(clock->minuteAngle, brenna ? 1170 : 3480);
  }
}

TEST_F(ClockTest, DigitalClockShowsTheDeviceDate) {
  struct Case {
    engine::DeviceDateTime now;
    const char* year;
    const char* date;
    const char* day;
    // Counts from Monday as 1, which makes Sunday 7 and not 0.
    int weekDay;
  };
  const Case cases[] = {
      {*engine::DeviceDateTime::Make(2023, 12, 31, 23, 59), "2023", "12/31", "Sunday", 7},
      {*engine::DeviceDateTime::Make(2024, 3, 7, 8), "2024", "3/7", "Thursday", 4},
      {*engine::DeviceDateTime::Make(2024, 1, 1), "2024", "1/1", "Monday", 1},
  };
  for (const Case& c : cases) {
    // Set before the component exists, so its first reading already sees the case's date.
    engine::DeviceClock::Set(c.now);
    engine::GameObject* go = Make("Digital");
    auto* digital = go->AddComponent<DigitalClockTime>();
    digital->typesetYear = Make("Year")->AddComponent<engine::Typeset>();
    digital->typesetDate = Make("Date")->AddComponent<engine::Typeset>();
    // Despite its name, this text receives the weekday; the date has month before day and no
    // leading zeros.
    digital->typesetTime = Make("Day")->AddComponent<engine::Typeset>();
    StepFrames(1);
    EXPECT_EQ(digital->typesetYear->text(), c.year);
    EXPECT_EQ(digital->typesetDate->text(), c.date);
    EXPECT_EQ(digital->typesetTime->text(), c.day);
    EXPECT_EQ(digital->weekDay, c.weekDay);
    engine::DestroyImmediate(go);
  }
}

// A clock at the origin facing the camera, its minute hand pointing up, posed from the
// clock every frame, and a pointer that the test moves.
class ClockHandDragTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Screen::SetResolution(800, 600);
    engine::GameObject* camObject = Make("Camera");
    camObject->SetTag("MainCamera");
    auto* cam = camObject->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    // Half the view's height in world units: 600 pixels cover 10 units, 60 pixels each, which is
    // the scale Screen() relies on.
    cam->SetOrthographicSize(5);
    camObject->transform()->SetPosition({0, 0, -10});

    engine::GameObject* clockObject = Make("Clock");
    clockObject->SetActive(false);  // wired up first, enabled after
    clock = clockObject->AddComponent<Clock>();
    engine::GameObject* hand = Make("Minute", clockObject);
    handCollider = hand->AddComponent<engine::BoxCollider>();
    other = Make("Other")->AddComponent<engine::BoxCollider>();
    auto* handles = clockObject->AddComponent<ClockHandles>();
    // Without this display the hand would keep pointing up, and the drag would add the same turn
    // again each frame.
    handles->clock = clock;
    handles->minuteHandle.transform = hand->transform();
    drag = clockObject->AddComponent<ClockHandDrag>();
    drag->minuteHand = hand->transform();
    clockObject->SetActive(true);
  }
  // Pointer at this world point of the clock's plane (5 world units = 300 pixels).
  static engine::Vector2 Screen(float x, float y) { return {400 + x * 60, 300 + y * 60}; }

  Clock* clock = nullptr;
  ClockHandDrag* drag = nullptr;
  engine::Collider* handCollider = nullptr;
  engine::Collider* other = nullptr;
};

TEST_F(ClockHandDragTest, OnlyAPressOnTheHandStartsTheDrag) {
  engine::InputDriver::Press(Screen(3, 0));
  StepFrames(1);
  // Neither event may start a drag: the first names another collider, the second has the right one
  // but passes false. The pointer is held at 3 o'clock, so a drag begun by mistake would turn the
  // clock to 90.
  Controll::onTappedCollider.Invoke(other, true);
  Controll::onTappedCollider.Invoke(handCollider, false);
  StepFrames(2);
  EXPECT_FALSE(drag->draggingHand);
  EXPECT_EQ(clock->minuteAngle, 0);
}

TEST_F(ClockHandDragTest, TheHandFollowsTheFingerByWholeMinutes) {
  engine::InputDriver::Press(Screen(3, 0));
  StepFrames(1);
  Controll::onTappedCollider.Invoke(handCollider, true);
  StepFrames(1);
  EXPECT_FLOAT_EQ(clock->minuteAngle, 90) << "a quarter turn toward the finger at 3 o'clock";
  // The hand now points at the finger, so these frames find less than 6 degrees to add and must
  // not creep.
  StepFrames(2);
  EXPECT_FLOAT_EQ(clock->minuteAngle, 90) << "less than a minute remains";

  // At 170 degrees, 80 past the hand: it moves 78, the last whole minute short of it.
  float a = 170.0f * 3.14159265f / 180.0f;
  // The angle runs clockwise from 12 o'clock, hence sine for x and cosine for y.
  engine::InputDriver::Move(Screen(3 * std::sin(a), 3 * std::cos(a)));
  StepFrames(1);
  // 80 / 6 is cut down to 13 minutes, 78 degrees, and 90 + 78 = 168. The remaining 2 degrees wait
  // until the finger has moved on far enough.
  EXPECT_FLOAT_EQ(clock->minuteAngle, 168);

  engine::InputDriver::Release();
  StepFrames(1);
  EXPECT_FALSE(drag->draggingHand);
  engine::InputDriver::Move(Screen(-3, 0));
  StepFrames(2);
  EXPECT_FLOAT_EQ(clock->minuteAngle, 168) << "after the release the finger is not followed";
}

TEST_F(ClockHandDragTest, AFingerStraightBehindTurnsTheHandBackHalfADial) {
  engine::InputDriver::Press(Screen(0, -3));
  StepFrames(1);
  Controll::onTappedCollider.Invoke(handCollider, true);
  StepFrames(1);
  // Both ways round are 180 degrees, so the side has to be decided by rule: it goes backward, and
  // 0 - 180 wraps to 4140.
  EXPECT_FLOAT_EQ(clock->minuteAngle, 4140) << "a zero dot product counts as -1";
}

}  // namespace
}  // namespace game
