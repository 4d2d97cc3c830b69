/*
 * Checks the cage's name lock, from turning a single wheel to waking the bird. A press on a wheel
 * becomes a tap or a drag by how far it moves, and either way the wheel comes to rest on a letter.
 * Each window adds to the manager's nameNo while its right letter stands in it, and three right
 * letters solve the cage, save it and start the wake-up clip. The tests enter through OpenCage,
 * and one sets IsSolved before it to see the cage already open.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/animator.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/screen/screen.h"
#include "engine/text/typeset_base.h"
#include "framework/save/save_system.h"
#include "interface/main_menu.h"
#include "levels/level3/gear_turn.h"
#include "levels/level3/mech_neck.h"
#include "levels/level3/wheel_letter.h"
#include "tests/levels/level3/cage_fixture.h"

namespace game::testing {
namespace {

// Folds an angle into -180 to 180, so that 350 reads as -10 and angles a whole turn apart compare
// equal.
float Wrapped(float a) { return std::remainder(a, 360.0f); }

TEST(RotateNameWheelSnap, RoundsToTheNearestLetterAndHalvesToTheEvenOne) {
  struct Case {
    float in;
    int divider;
    float out;
  };
  // One letter spans 360 / divider degrees, and exact halves go to the even multiple. With 6, 90
  // is 1.5 letters and becomes 2, or 120, while 150 is 2.5 and also becomes 2. With 4, 135 is 1.5
  // of 90 and gives 180.
  for (const Case& c : {Case{29.9f, 6, 0}, Case{30.1f, 6, 60}, Case{30, 6, 0}, Case{90, 6, 120},
                        Case{150, 6, 120}, Case{210, 6, 240}, Case{-30, 6, 0}, Case{-90, 6, -120},
                        Case{-61, 6, -60}, Case{45, 4, 0}, Case{135, 4, 180}}) {
    EXPECT_FLOAT_EQ(RotateNameWheel::SnapAngle(c.in, c.divider), c.out)
        << c.in << " over " << c.divider;
  }
}

TEST_F(CageTest, ADragTurnsAHundredFiftyDegreesPerScreenHeightAndSnapsOnRelease) {
  OpenCage();
  const float h = static_cast<float>(engine::Screen::height());
  // Half a screen height at 150 degrees per height is 75. That is 1.25 letters of 60, so the
  // release snaps it to 60.
  Drag(0, -h * 0.5f);  // downward: the positive way
  EXPECT_NEAR(Wheel(0)->angle, 75, 0.01f);
  EXPECT_NEAR(Wrapped(Turn(0)), 75, 0.01f);
  Release();
  StepSeconds(0.3f);
  EXPECT_NEAR(Wheel(0)->angle, 60, 1e-4f);
  // A fifth of the height upward is -30 degrees, exactly half a letter, which snaps to 0 and not
  // to -60.
  Drag(1, h * 0.2f);
  EXPECT_NEAR(Wheel(1)->angle, -30, 0.01f);
  Release();
  StepSeconds(0.3f);
  EXPECT_NEAR(Wheel(1)->angle, 0, 1e-4f) << "-30 is half way: to the even letter";
}

TEST_F(CageTest, FourteenPixelsAreATapThatStepsOneLetterAndFifteenADrag) {
  OpenCage();
  struct Case {
    float dy;
    float after;
  };
  // Under 15 pixels the release counts as a tap and steps by -60. At 15 it is a drag, whose small
  // turn snaps back to 0.
  for (const Case& c : {Case{14, -60}, Case{15, 0}, Case{0, -60}}) {
    SCOPED_TRACE(c.dy);
    // The angle is put back to 0 so that each case starts from the same letter.
    Wheel(2)->angle = 0;
    Drag(2, c.dy);
    Release();
    StepSeconds(0.3f);
    EXPECT_NEAR(Wheel(2)->angle, c.after, 1e-4f);
  }
  // A tap steps from the snapped letter, however far the wheel stood off it.
  Drag(2, -30);
  Release();
  StepSeconds(0.3f);
  // The resting angle is read after the snap, so the next check measures the step of the tap
  // alone.
  const float snapped = Wheel(2)->angle;
  TapWheel(2);
  EXPECT_NEAR(Wheel(2)->angle, snapped - 60, 1e-4f);
}

TEST_F(CageTest, TheWindowsCountTheirRightLettersAndLookAwayWhileTheirWheelTurns) {
  OpenCage();
  WheelNameManager* m = cage.manager;
  TapWheel(0, 2);
  EXPECT_EQ(m->nameNo, 1) << "I in the first window";
  TapWheel(0);
  EXPECT_EQ(m->nameNo, 0) << "O is not the first wheel's letter";
  // Five more taps make eight in all, one full round of six and two further, so the wheel is back
  // at the letter that two taps reached.
  TapWheel(0, 5);
  EXPECT_EQ(m->nameNo, 1) << "round again to I";
  // Two pixels are below the drag limit, and the wheel is still held, so the window must move
  // aside on the press itself.
  Drag(0, 2);
  EXPECT_EQ(m->nameNo, 0) << "the window is moved aside while the wheel is held";
  EXPECT_NEAR(cage.windows[0]->transform()->position().x, Wheel(0)->triggerPos.x - 2, 1e-4f);
  // Moving the pointer back to where it was pressed makes the release a tap, which steps the wheel
  // off its right letter.
  engine::InputDriver::Move(WheelAt(0));
  Release();
  StepSeconds(0.5f);
  EXPECT_EQ(m->nameNo, 0) << "the tap stepped past I";
  EXPECT_FALSE(WheelNameManager::IsSolved);
}

TEST_F(CageTest, LeavingAndEnteringTheRoomKeepsTheCountExact) {
  OpenCage();
  TapWheel(0, 2);
  TapWheel(1, 4);
  ASSERT_EQ(cage.manager->nameNo, 2);
  // Several rounds are run so that a count gaining or losing one at each exit or entry would be
  // seen to drift from 2.
  for (int round = 0; round < 3; ++round) {
    room->SetActive(false);
    StepFrames(2);
    room->SetActive(true);
    StepFrames(2);
    EXPECT_EQ(cage.manager->nameNo, 2) << "round " << round;
  }
  // The third right letter solves the cage only if the count is still exactly 2 after the rounds.
  TapWheel(2, 2);
  StepFrames(2);
  EXPECT_TRUE(WheelNameManager::IsSolved);
}

TEST_F(CageTest, TheNameOpensTheCageAndTheWakeUpClipStartsTheBirdWithoutAReload) {
  MainMenu::Load = true;
  OpenCage();
  engine::Animator* anim = bird.animator;
  EXPECT_FALSE(anim->enabled()) << "asleep: the clip holds its first pose";
  EXPECT_FALSE(bird.wake->activeAnim);
  SolveByTaps();
  EXPECT_TRUE(WheelNameManager::IsSolved);
  EXPECT_TRUE(SaveSystem::GetBool("03.Cage", false));
  EXPECT_EQ(Count("event_chimes@Cage"), 1);
  EXPECT_EQ(Count("_01clockshop_calendar_wheel_half@Cage"), 1);
  EXPECT_EQ(Count("bird_assemble@Cage"), 1);
  EXPECT_TRUE(anim->enabled()) << "the wake-up plays";
  // The clip plays first, and the parts move by themselves only after its last event, so both must
  // not be on together here.
  EXPECT_FALSE(bird.wake->activeAnim);
  StepSeconds(kBirdWakeSeconds + 0.2f);
  EXPECT_TRUE(bird.wake->activeAnim) << "the clip's last event woke the parts";
  EXPECT_EQ(Count("bird_movement_start@Bird"), 1);
  // The animator is off again after the clip, which leaves the parts to their own components.
  EXPECT_FALSE(anim->enabled());
  EXPECT_TRUE(bird.neck->activeAnim);
  for (GearTurn* g : bird.gears) EXPECT_TRUE(g->activeAnim);
  // The gear's time is compared before and after a second, because activeAnim alone would not
  // prove that it turns.
  const float before = bird.gears[0]->time;
  StepSeconds(1);
  EXPECT_NE(bird.gears[0]->time, before) << "the gears turn";
  // Once solved the wheels take no presses.
  const float turned = Wheel(0)->angle;
  TapWheel(0);
  EXPECT_EQ(Wheel(0)->angle, turned);
}

TEST_F(CageTest, ASolvedCageStandsAtItsNameAndTheBirdMovesFromTheFirstFrame) {
  // The flag is set before the cage is built, so the wheels start at their solved angles without a
  // tap.
  WheelNameManager::IsSolved = true;
  OpenCage();
  for (int w = 0; w < 3; ++w) {
    // Both sides are wrapped because the transform may report an angle a whole turn away from
    // solvedAngle.
    EXPECT_NEAR(Wrapped(Turn(w)), Wrapped(Wheel(w)->solvedAngle), 1e-3f);
    EXPECT_FALSE(Wheel(w)->GetComponent<engine::Collider>()->enabled());
    EXPECT_FALSE(Wheel(w)->enabled());
  }
  EXPECT_TRUE(bird.wake->activeAnim);
  EXPECT_FALSE(bird.animator->enabled());
}

TEST_F(CageTest, ALetterTurnedAwayFromTheViewerIsHidden) {
  OpenCage();
  // Letter k stands k sixths round the drum: only the one in the window faces the viewer.
  WheelLetter* front = Wheel(0)->transform()->GetChild(0)->GetComponent<WheelLetter>();
  WheelLetter* next = Wheel(0)->transform()->GetChild(1)->GetComponent<WheelLetter>();
  // The letters need a frame to update their visibility from the wheel's pose.
  StepFrames(1);
  EXPECT_TRUE(front->visible);
  EXPECT_FALSE(next->visible);
  EXPECT_FALSE(next->tmp->enabled());
  struct Case {
    float angle;
    bool shown;
  };
  // The limit lies between 15 and 17 degrees from facing the viewer, on both sides alike.
  for (const Case& c : {Case{15, true}, Case{17, false}, Case{-15, true}, Case{-17, false}}) {
    // The transform is turned directly, since drags and taps come to rest on whole letters and
    // would not hold these angles.
    Wheel(0)->transform()->SetLocalRotation(
        engine::Quaternion::AngleAxis(c.angle, engine::Vector3::forward));
    StepFrames(1);
    EXPECT_EQ(front->visible, c.shown) << c.angle;
    EXPECT_EQ(front->tmp->enabled(), c.shown) << c.angle;
  }
}

}  // namespace
}  // namespace game::testing
