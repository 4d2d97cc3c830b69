/*
 * Checks the helpers that turning controls share: rounding an angle to a step, testing whether the
 * pointer is on a collider, easing a value to its step, and measuring the angle between two
 * rotations. The rounding and angle tests are plain calls on tables of cases. The tap test needs a
 * main camera and a collider, and the easing tests need a component to run the routine. That
 * routine works through pointers to the component's value and held flag, so the tests steer and
 * watch it through those fields.
 */
#include "puzzles/turn_control.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/physics/box_collider.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

TEST(TurnControlTest, SnapAngleRoundsHalvesToTheEvenStepAndNeverWraps) {
  struct Case {
    float angle;
    int steps;
    float snapped;
  };
  // With 48 steps a step is 7.5 degrees: 3.75 is half a step and goes to 0, while 11.25 is one and
  // a half and goes to 2 steps, or 15. An angle of 359 becomes 360, not 0. With 0 steps the angle
  // comes back unchanged.
  const std::vector<Case> cases{
      {3.75f, 48, 0}, {11.25f, 48, 15},     {-11.25f, 48, -15}, {350, 48, 352.5f},
      {359, 48, 360}, {100, 29, 99.31035f}, {45, 0, 45},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(TurnControl::SnapAngle(c.angle, c.steps), c.snapped, 1e-4f)
        << c.angle << " in " << c.steps << " steps";
  }
}

class IveBeenTappedTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GameObject* cam = Make("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    own = Make("Wheel")->AddComponent<BoxCollider>();
  }
  // Projects the world point to the screen and steps a frame, so that the new pointer position is
  // in force before the test asks about it.
  void PointAt(const Vector3& world) {
    Vector3 p = Camera::main()->WorldToScreenPoint(world);
    InputDriver::Move({p.x, p.y});
    StepFrames(1);
  }
  BoxCollider* own = nullptr;
};

TEST_F(IveBeenTappedTest, OnlyTheNearestColliderUnderThePointerCounts) {
  PointAt({0, 0, 0});
  EXPECT_TRUE(TurnControl::IveBeenTapped(own));
  PointAt({5, 0, 0});
  EXPECT_FALSE(TurnControl::IveBeenTapped(own)) << "beside it";
  GameObject* cover = Make("Cover");
  // Between the camera at z -10 and the wheel at z 0, so the ray from the pointer meets the cover
  // first.
  cover->transform()->SetPosition({0, 0, -2});
  cover->AddComponent<BoxCollider>();
  PointAt({0, 0, 0});
  EXPECT_FALSE(TurnControl::IveBeenTapped(own)) << "hidden behind a nearer collider";
  EXPECT_FALSE(TurnControl::IveBeenTapped(nullptr));
}

// What a control hands the snap easing: its value, its held flag and the part it turns.
class Snapped final : public Component {
 public:
  float value = 0;
  bool held = false;
};

class SnapAnimationTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    part = Make("Part");
    part->transform()->SetLocalEulerAngles({20, 30, 0});
    snapped = part->AddComponent<Snapped>();
    StepFrames(1);  // the easing's first step reads this frame's time, as in a release frame
  }
  // The routine keeps the addresses of the component's fields, so the component has to outlive it.
  // Its first step has already run when this returns.
  RoutineHandle Snap(float from, int steps, float speed, Transform* turn) {
    snapped->value = from;
    return snapped->StartRoutine(
        TurnControl::SnapAnimation(&snapped->value, &snapped->held, turn, steps, speed));
  }
  GameObject* part = nullptr;
  Snapped* snapped = nullptr;
};

TEST_F(SnapAnimationTest, EachSpeedLastsItsFramesAndLandsExactlyOnTheStep) {
  // At 1/32 s a frame: speed 10 (0.1 s) takes 4 steps, 5 (0.2 s) 7, 2 (0.5 s) 16; the
  // first step is in the frame of the release.
  struct Case {
    float from;
    int steps;
    float speed;
    float to;
    int stepsToLand;
  };
  const std::vector<Case> cases{
      {3.5f, 48, 10, 0, 4},
      {100, 29, 5, 99.31035f, 7},
      {200, 4, 2, 180, 16},
      {-20, 10, 5, -36, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    RoutineHandle run = Snap(c.from, c.steps, c.speed, nullptr);
    // The easing is linear in time: from 200 to 180 at speed 2, one frame covers 2/32 of the way,
    // giving 198.75.
    const float firstStep = c.from + (c.to - c.from) * kFrame * c.speed;
    EXPECT_NEAR(snapped->value, firstStep, 1e-3f) << "moved in the frame it started";
    // Snap has already taken one step, so this leaves the easing one short. At speed 10 a step
    // covers 0.3125 of the way: three reach 0.9375 and the fourth lands.
    StepFrames(c.stepsToLand - 2);
    EXPECT_NE(snapped->value, c.to) << "one step short";
    StepFrames(1);
    EXPECT_FLOAT_EQ(snapped->value, TurnControl::SnapAngle(c.from, c.steps));
    EXPECT_NEAR(snapped->value, c.to, 1e-4f);
    // The value has landed, but the routine is given one more frame to finish.
    StepFrames(1);
    EXPECT_FALSE(run.IsRunning());
  }
}

TEST_F(SnapAnimationTest, ItTurnsThePartFlatAboutZAndStopsWhereAGrabFindsIt) {
  RoutineHandle run = Snap(10, 48, 5, part->transform());
  const float firstStep = snapped->value;
  Vector3 euler = part->transform()->localEulerAngles();
  EXPECT_NEAR(euler.x, 0, 1e-3f) << "the tilt is lost";
  EXPECT_NEAR(euler.y, 0, 1e-3f);
  EXPECT_NEAR(euler.z, firstStep, 1e-3f);
  // The routine sees the flag on its next step and ends without writing, so the value keeps what
  // the first step gave it.
  snapped->held = true;
  StepFrames(1);
  EXPECT_EQ(snapped->value, firstStep) << "a grab leaves the value where it was";
  EXPECT_FALSE(run.IsRunning());
  snapped->held = false;
  StepFrames(3);
  EXPECT_EQ(snapped->value, firstStep) << "letting go again needs a new easing";
}

TEST(TurnControlTest, TurnedAngleIsTheShortWayRoundWhicheverWay) {
  struct Case {
    float fromZ;
    float toZ;
    float turned;
  };
  // The result is unsigned and at most 180: 350 to 10 crosses zero and counts 20, and 0 to 200
  // counts 360 - 200 = 160.
  const std::vector<Case> cases{{0, 10, 10},   {10, 0, 10},   {350, 10, 20},
                                {10, 350, 20}, {0, 200, 160}, {30, 30, 0}};
  for (const Case& c : cases) {
    EXPECT_NEAR(
        TurnControl::TurnedAngle(Quaternion::Euler(0, 0, c.fromZ), Quaternion::Euler(0, 0, c.toZ)),
        c.turned, 1e-3f)
        << c.fromZ << " to " << c.toZ;
  }
}

}  // namespace
}  // namespace game::testing
