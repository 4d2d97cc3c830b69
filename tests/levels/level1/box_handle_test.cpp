/*
 * Plays the dial crank with a simulated finger and checks when its turns set off the scare.
 * Circling the crank moves the clock's minute angle, and a crossing of the seam while the
 * transform's changed flag is up alters the manager's signed count and raises its total. The scare
 * needs the whole series in one grab, because a release zeroes both counts and snaps the dial to a
 * minute. OpenCrank has to run before the other helpers, which use the centre it stores.
 */
#include "levels/level1/box_handle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "framework/clock/clock.h"
#include "levels/level1/box_handle_move.h"
#include "levels/level1/jack_in_box_manager.h"
#include "tests/levels/level1/house_fixture.h"

namespace game::testing {
namespace {

// The first sister's dial crank in the house. The finger goes round the crank's point on
// screen 60 pixels out (inside its collider); a whole turn is a crossing of the seam straight
// left of it.
class BoxHandleTest : public HouseTest {
 protected:
  // Looks the crank, its parts and the manager up again at each call, so a test that reopens the
  // house in a loop keeps no pointers into the earlier scene.
  void OpenCrank() {
    Open(true);
    crank = InHouse("Brenna/DialCrank");
    handle = crank->GetComponent<BoxHandle>();
    clock = crank->GetComponent<Clock>();
    manager = InHouse("Brenna/DialScare")->GetComponent<JackInBoxManager>();
    centre = crank->transform()->position();
  }
  void Grab(float degrees = 0) { Press(Around(centre, degrees, kPixels)); }
  // Turns (counterclockwise positive) in one grab, starting at the right of the crank.
  void TurnInOneGrab(const std::vector<float>& turns) {
    Grab();
    float at = 0;
    // Each leg starts at the angle where the last one ended, so the finger never jumps. For
    // kSequence the angle runs 0, 1080, 360, 720, -1800.
    for (float t : turns) {
      Circle(centre, at, at + 360 * t, kPixels, 10, 1);
      at += 360 * t;
    }
    Release();
  }
  bool Scared() const { return Count("bre_gunshot") > 0; }

  static constexpr float kPixels = 60;
  // Three back, two on, one back, seven on: counterclockwise is back.
  const std::vector<float> kSequence{3, -2, 1, -7};

  GameObject* crank = nullptr;
  BoxHandle* handle = nullptr;
  Clock* clock = nullptr;
  JackInBoxManager* manager = nullptr;
  Vector3 centre;
};

TEST_F(BoxHandleTest, TheThirteenTurnsInOneGrabSetOffTheScareOnce) {
  OpenCrank();
  GameObject* flash = InHouse("Brenna/DialScare/Flash");
  EXPECT_EQ(flash, nullptr) << "hidden until the scare";
  TurnInOneGrab(kSequence);
  EXPECT_TRUE(manager->hasTriggered());
  EXPECT_EQ(EventsOf("DialScare"), std::vector<std::string>{"bre_gunshot"});
  ASSERT_NE(InHouse("Brenna/DialScare/Flash"), nullptr);
  ASSERT_NE(InHouse("Brenna/DialScare/Map"), nullptr);
  StepSeconds(1.1f);
  EXPECT_EQ(InHouse("Brenna/DialScare/Flash"), nullptr) << "the flash is gone";
  EXPECT_NE(InHouse("Brenna/DialScare/Map"), nullptr) << "the map stays";

  TurnInOneGrab(kSequence);
  EXPECT_EQ(Count("bre_gunshot"), 1) << "once a load of the scene";
}

TEST_F(BoxHandleTest, OffTheSequenceThereIsNoScare) {
  struct Case {
    std::string what;
    std::vector<std::vector<float>> grabs;
  };
  // In the second case -1 + 4 leaves the crank three turns back, just where the right series would
  // stand, but the first turn on has already spoiled it. The last case makes 12 turns, not 13.
  const std::vector<Case> cases{
      {"let go half way", {{3, -2}, {1, -7}}},
      {"one turn on first", {{-1, 4, -2, 1, -7}}},
      // Each release zeroes the counts, yet a wrong turn spoils the scene's sequence.
      {"a wrong grab before the right one", {{-1}, {3, -2, 1, -7}}},
      {"a turn too few", {{3, -2, 1, -6}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    OpenCrank();
    for (const std::vector<float>& grab : c.grabs) {
      TurnInOneGrab(grab);
      StepFrames(5);
    }
    EXPECT_FALSE(Scared());
    EXPECT_EQ(manager->countTurns(), 0) << "the release zeroes the counts";
  }
}

TEST_F(BoxHandleTest, TheFingerTurnsTheDialAndEachSeamCrossingCountsATurnWhileTheFlagIsUp) {
  OpenCrank();
  Grab();
  Circle(centre, 0, -90, kPixels, 10, 1);
  EXPECT_NEAR(clock->minuteAngle, 90, 0.5f) << "clockwise on screen moves the minutes on";
  // The seam at 180 degrees is also -180, so going from -90 to -200 crosses it once clockwise for
  // +1, and -200 to -160 crosses back for -1. The total rises both times, to 2.
  Circle(centre, -90, -200, kPixels, 10, 1);
  EXPECT_EQ(manager->countRot(), 1);
  EXPECT_EQ(manager->countTurns(), 1);
  Circle(centre, -200, -160, kPixels, 10, 1);
  EXPECT_EQ(manager->countRot(), 0) << "back over the seam";
  EXPECT_EQ(manager->countTurns(), 2);

  // Nothing draws the crank now, so its flag stays down after the next count.
  crank->GetComponent<BoxHandleMove>()->SetEnabled(false);
  crank->transform()->hasChanged = false;
  Circle(centre, -160, -200, kPixels, 10, 1);
  EXPECT_EQ(manager->countTurns(), 2) << "the flag is down: no count";
  crank->transform()->hasChanged = true;
  Circle(centre, -200, -160, kPixels, 10, 1);
  Circle(centre, -160, -200, kPixels, 10, 1);
  EXPECT_EQ(manager->countTurns(), 3) << "counted once, and the count lowers the flag";
  EXPECT_FALSE(crank->transform()->hasChanged);
  Release();
}

TEST_F(BoxHandleTest, AGrabAcrossTheSeamFromTheLastReleaseIsNoTurn) {
  OpenCrank();
  Grab(170);
  Circle(centre, 170, 175, kPixels, 10, 1);
  Release();
  // The release at 175 and the grab at 185 lie on either side of the seam. Five frames outlast the
  // snap's eighth of a second, so the dial is at rest again.
  StepFrames(5);
  Grab(185);
  MoveTo(Around(centre, 186, kPixels), 2);
  EXPECT_EQ(manager->countTurns(), 0);
  Release();
}

TEST_F(BoxHandleTest, LetGoTheDialSnapsToTheMinuteHalvesToEvenInAnEighthOfASecond) {
  OpenCrank();
  struct Case {
    float angle, minute;
  };
  // A minute is 6 degrees: 40.2 / 6 = 6.7 rounds to 7, giving 42; 15 / 6 = 2.5 goes to the even 2,
  // giving 12; 21 / 6 = 3.5 goes to 4, giving 24.
  for (Case c : {Case{40.2f, 42}, Case{15, 12}, Case{21, 24}, Case{0, 0}}) {
    SCOPED_TRACE(c.angle);
    clock->minuteAngle = c.angle;
    InputDriver::Press(Around(centre, 0, kPixels));
    InputDriver::Release(Around(centre, 0, kPixels));
    StepFrames(1);
    EXPECT_FALSE(handle->draggingHandle());
    StepFrames(4);
    EXPECT_EQ(clock->minuteAngle, c.minute);
  }

  // A grab during the snap stops it where it is.
  clock->minuteAngle = 40.2f;
  InputDriver::Press(Around(centre, 0, kPixels));
  InputDriver::Release(Around(centre, 0, kPixels));
  StepFrames(2);
  Grab();
  const float held = clock->minuteAngle;
  EXPECT_GT(held, 40.2f);
  EXPECT_LT(held, 42);
  StepFrames(3);
  EXPECT_EQ(clock->minuteAngle, held);
  Release();
}

TEST_F(BoxHandleTest, TheResetZeroesTheCountsKeepsTheSpoilingAndTurnsTheCrankOneFrameBack) {
  OpenCrank();
  crank->GetComponent<BoxHandleMove>()->SetEnabled(false);
  crank->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
  // The signed count goes to -1 and back to 0 while the total reaches 2. The right series opens
  // with three turns back, so two turns into it the signed count is -2.
  manager->RemoveInt();
  manager->AddTurn();
  manager->AddInt();
  manager->AddTurn();
  StepFrames(1);
  EXPECT_FALSE(manager->corRot()) << "+0 after two turns is off the sequence";
  manager->Reset();
  EXPECT_EQ(manager->countRot(), 0);
  EXPECT_EQ(manager->countTurns(), 0);
  EXPECT_FALSE(manager->corRot());
  // 90 degrees a second, one frame of 1/32 s.
  EXPECT_NEAR(Quaternion::Angle(crank->transform()->rotation(), Quaternion::identity),
              90 - 90 * kFrame, 1e-2f);
  StepFrames(3);
  EXPECT_NEAR(Quaternion::Angle(crank->transform()->rotation(), Quaternion::identity),
              90 - 90 * kFrame, 1e-2f)
      << "once, in the frame of the call";
}

// With 12 divisions, 37.5 lies 0.25 into its step. Easing by 3t^2 - 2t^3 gives 0.15625, and a
// second time 0.0656, so the crank is drawn at 30 + 30 * 0.0656 = 31.97. A half stays a half,
// which leaves 45 and 735 unchanged, and zero divisions pass the angle through.
TEST(BoxHandleMoveTest, TheCrankRestsOnEachStepAndEasesToTheNext) {
  struct Case {
    int divisions;
    float angle;
    float drawn;
  };
  // Steps of 30 degrees: a quarter into a step is eased twice, about 2 degrees on.
  const std::vector<Case> cases{
      {0, 37.5f, 37.5f},       {12, 0, 0},      {12, 30, 30},   {12, 45, 45},
      {12, 37.5f, 31.968384f}, {12, 59.9f, 60}, {12, 735, 735},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.divisions << " " << c.angle);
    BoxHandleMove::Handle h;
    h.divisions = c.divisions;
    EXPECT_NEAR(h.DrawnAngle(c.angle), c.drawn, 1e-2f);
  }
}

}  // namespace
}  // namespace game::testing
