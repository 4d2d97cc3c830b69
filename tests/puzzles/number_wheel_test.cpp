/*
 * Drives two rows of number wheels with simulated presses, strokes and releases and checks where
 * the wheels come to rest. SetUp builds both rows afresh for each test, and On turns a wheel's
 * position into the point to press. A stroke turns the wheel frame by frame while the press lasts;
 * the release starts a snap that takes further frames, so the tests step time before they read a
 * resting angle.
 */
#include "puzzles/number_wheel.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/input/cut_scene.h"
#include "puzzles/combination_wheel.h"
#include "scenes/pieces/number_wheel_piece.h"
#include "tests/puzzles/turn_fixture.h"

namespace game::testing {
namespace {

// A row of two number wheels above the centre and a combination lock's two below.
class NumberWheelTest : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    BuildPiece([this](SceneBuilder& b) {
      plain = BuildNumberWheels(b, nullptr, {0, 2, 0}, 2, false, 1.5f, "Plain");
      lock = BuildNumberWheels(b, nullptr, {0, -2, 0}, 2, true, 1.5f, "Lock");
    });
  }
  Vector2 On(const NumberWheel* w) const { return ScreenOf(w->transform()->position()); }
  // Pixels of upward stroke for `degrees` of wheel: 150 a screen height.
  static float Px(float degrees) { return degrees * 1080.0f / 150.0f; }

  NumberWheelRow plain, lock;
};

TEST_F(NumberWheelTest, StrokesRollTheWheelsAndTheySnapToTheirDigitsHalvesToEven) {
  struct Case {
    float from;
    float degreesPerFrame;  // upward strokes roll toward positive angles
    int frames;
    float rest;
  };
  // Digits stand 36 degrees apart and a tie goes to the even digit: 18 is 0.5 steps and rests at
  // 0, 54 is 1.5 steps and rests at 72, 450 is 12.5 steps and rests at 12 x 36 = 432. -20 is no
  // tie, being past half way to -36.
  const std::vector<Case> cases{
      {13, 5, 1, 0},     // 18, a half step
      {49, 5, 1, 72},    // 54
      {0, 15, 30, 432},  // three screen heights up: 450, never wrapped
      {0, -10, 2, -36},  // -20
  };
  for (NumberWheel* wheel : {plain.wheels[0], lock.wheels[1]}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(wheel->gameObject()->name());
      SCOPED_TRACE(c.from + c.degreesPerFrame * static_cast<float>(c.frames));
      wheel->angle = c.from;
      Press(On(wheel));
      EXPECT_TRUE(wheel->isActive);
      Stroke(Px(c.degreesPerFrame), c.frames);
      EXPECT_FLOAT_EQ(wheel->angle, c.from + c.degreesPerFrame * static_cast<float>(c.frames));
      Release();
      StepFrames(6);  // 0.2 s: seven steps from the release frame on
      EXPECT_FLOAT_EQ(wheel->angle, c.rest);
      // The rotation may read back within one turn, 432 as 72, so DeltaAngle compares the two
      // modulo 360.
      EXPECT_NEAR(Mathf::DeltaAngle(LocalZ(wheel), c.rest), 0, 1e-3f);
    }
  }
}

TEST_F(NumberWheelTest, ACombinationWheelsTriggerStandsTwoUnitsNearerExactlyWhileItIsHeld) {
  GameObject* trigger = lock.triggers[0];
  const Vector3 home = trigger->transform()->position();
  EXPECT_EQ(home, Vector3(-0.75f, -2, 1));
  Press(On(lock.wheels[0]));
  EXPECT_EQ(trigger->transform()->position(), home - Vector3(0, 0, 2));
  // Moved away by hand, the trigger can only return if its place is written again while the wheel
  // is held.
  trigger->transform()->SetPosition({9, 9, 9});
  Stroke(Px(10), 2);
  EXPECT_EQ(trigger->transform()->position(), home - Vector3(0, 0, 2)) << "every held frame";
  EXPECT_EQ(lock.triggers[1]->transform()->position(), Vector3(0.75f, -2, 1));
  Release();
  EXPECT_EQ(trigger->transform()->position(), home);
  EXPECT_NE(lock.wheels[0]->angle, 36) << "back before the wheel is on its digit";
}

TEST_F(NumberWheelTest, AfterDisableColNoPressGrabsButARunningSnapEnds) {
  NumberWheel* wheel = plain.wheels[1];
  Press(On(wheel));
  Stroke(Px(10), 1);
  Release();
  wheel->DisableCol();
  // The 10 degrees are under half a step, so the snap already under way goes back to 0.
  StepFrames(6);
  EXPECT_FLOAT_EQ(wheel->angle, 0);
  Press(On(wheel));
  EXPECT_FALSE(wheel->isActive);
  Release();
}

TEST_F(NumberWheelTest, NoScriptedSequenceStopsAWheel) {
  CutScene::IsPlaying = true;
  Press(On(plain.wheels[0]));
  EXPECT_TRUE(plain.wheels[0]->isActive);
  Release();
}

}  // namespace
}  // namespace game::testing
