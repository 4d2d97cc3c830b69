#include "puzzles/rot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/cameras/swipe_lake_grav.h"
#include "framework/input/cut_scene.h"
#include "puzzles/rot_minute.h"
#include "puzzles/rot_wheel.h"
#include "scenes/pieces/wheel_piece.h"
#include "tests/puzzles/turn_fixture.h"

namespace game::testing {
namespace {

// A clock hand at the origin, right under the screen's centre; both handle classes
// behave alike, steps and speed included.
template <typename Handle>
class RotTest : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    BuildPiece([this](SceneBuilder& b) {
      hand = BuildWheel<Handle>(b, "Hand", nullptr, {0, 0, 0});
    });
  }
  Handle* hand = nullptr;
};

using Handles = ::testing::Types<Rot, RotMinute>;
TYPED_TEST_SUITE(RotTest, Handles);

TYPED_TEST(RotTest, TheHandPointsAtTheFingerLessEightySevenAndSnapsToSevenAndAHalf) {
  struct Case {
    float finger;  // degrees around the hand on screen, counter-clockwise from right
    float held;    // local z while held
    float rest;
  };
  const std::vector<Case> cases{
      {90, 3, 0},  // straight above
      {0, 273, 270}, {180, 93, 90}, {270, 183, 180}, {50, 323, 322.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.finger);
    this->Press(this->kCenter);
    this->Hold(1, this->Around({0, 0, 0}, c.finger));
    EXPECT_TRUE(this->hand->isActive);
    EXPECT_NEAR(TurnTest::LocalZ(this->hand), c.held, 0.01f);
    this->Release();
    EXPECT_FALSE(this->hand->isActive);
    this->StepFrames(3);  // 0.1 s: four steps from the release frame on
    EXPECT_FLOAT_EQ(this->hand->angle, c.rest);
    EXPECT_NEAR(Mathf::DeltaAngle(TurnTest::LocalZ(this->hand), c.rest), 0, 1e-3f);
  }
}

TYPED_TEST(RotTest, AHandLetGoOnAHalfStepRestsOnTheEvenOneAndNeverWraps) {
  struct Case {
    float at;
    float rest;
  };
  for (Case c : {Case{3.75f, 0}, Case{11.25f, 15}, Case{359, 360}, Case{350, 352.5f}}) {
    SCOPED_TRACE(c.at);
    this->hand->transform()->SetLocalEulerAngles({0, 0, c.at});
    // Grabbed and let go at once: it never follows the finger (which would point it at
    // 273 from the centre) and eases from where it stands.
    this->TapInOneFrame(this->kCenter);
    EXPECT_FALSE(this->hand->isActive);
    this->StepFrames(4);
    EXPECT_FLOAT_EQ(this->hand->angle, c.rest);
  }
}

TYPED_TEST(RotTest, AHeldHandIsOneUnitNearerTheCameraAndGoesBackToWhereItWasRecorded) {
  this->Press(this->kCenter);
  EXPECT_EQ(this->hand->transform()->position(), Vector3(0, 0, -1)) << "from the grab frame on";
  this->hand->transform()->SetPosition({3, 4, 5});  // something else moves it meanwhile
  this->Hold(1, this->Around({0, 0, 0}, 90));
  EXPECT_EQ(this->hand->transform()->position(), Vector3(0, 0, -1));
  this->hand->transform()->SetPosition({3, 4, 5});
  this->Release();
  EXPECT_EQ(this->hand->transform()->position(), Vector3(0, 0, 0));
}

TYPED_TEST(RotTest, OnlyTheNearestColliderGrabsAndNoScriptedSequenceStopsIt) {
  CutScene::IsPlaying = true;
  this->Press(this->kCenter);
  EXPECT_TRUE(this->hand->isActive) << "the hand reads the pointer itself";
  this->Release();
  CutScene::IsPlaying = false;

  this->Box("Cover", "CastOrder1", {0, 0, -3});
  this->Press(this->kCenter);
  EXPECT_FALSE(this->hand->isActive) << "hidden by a nearer collider";
  this->Release();
}

TYPED_TEST(RotTest, SetTimeLocksTheHandButAHeldOneStillGoesBackAndSnaps) {
  this->Press(this->kCenter);
  this->Hold(1, this->Around({0, 0, 0}, 90));
  this->hand->SetTime();
  this->Hold(2, this->Around({0, 0, 0}, 0));
  EXPECT_NEAR(TurnTest::LocalZ(this->hand), 3, 0.01f) << "no longer follows";
  EXPECT_EQ(this->hand->transform()->position().z, -1);
  this->Release();
  EXPECT_EQ(this->hand->transform()->position().z, 0);
  this->StepFrames(4);
  EXPECT_FLOAT_EQ(this->hand->angle, 0);

  this->Press(this->kCenter);
  EXPECT_FALSE(this->hand->isActive) << "locked for good";
  this->Release();
}

// A wheel at the origin rolled by vertical strokes, with the room's swipe camera.
class RotWheelTest : public TurnTest {
 protected:
  void SetUp() override {
    TurnTest::SetUp();
    BuildPiece([this](SceneBuilder& b) {
      swipe = b.Object("SwipeCam").Add<SwipeLakeGrav>();
      wheel = BuildRotWheel(b, "Wheel", nullptr, {0, 0, 0}, "SwipeCam");
    });
  }
  // Pixels of vertical stroke for `degrees` of wheel: 150 degrees a screen height, upward
  // strokes toward negative angles.
  static float Px(float degrees) { return degrees * 1080.0f / -150.0f; }

  SwipeLakeGrav* swipe = nullptr;
  RotWheel* wheel = nullptr;
};

TEST_F(RotWheelTest, StrokesTurnItAndItSnapsToTwentyNineStepsFromWhereverItGot) {
  struct Case {
    float from;
    float degreesPerFrame;
    int frames;
    float held;
    float rest;
  };
  const std::vector<Case> cases{
      {0, -15, 1, -15, -12.413794f},  // a short stroke up
      {0, 15, 10, 150, 148.96552f},   // a whole screen height down
      {0, 20, 20, 400, 397.24139f},   // more than a full turn: never wrapped
      {397.24139f, -20, 3, 337.24139f, 335.17242f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.held);
    wheel->angle = c.from;
    Press(kCenter);
    Stroke(Px(c.degreesPerFrame), c.frames);
    EXPECT_NEAR(wheel->angle, c.held, 1e-2f);
    EXPECT_NEAR(Mathf::DeltaAngle(LocalZ(wheel), c.held), 0, 1e-2f);
    Release();
    StepFrames(6);  // 0.2 s: seven steps from the release frame on
    EXPECT_NEAR(wheel->angle, c.rest, 1e-3f);
  }
}

TEST_F(RotWheelTest, TheSwipeCameraIsOffExactlyWhileTheWheelIsHeld) {
  EXPECT_TRUE(swipe->enabled());
  Press(kCenter);
  EXPECT_FALSE(swipe->enabled());
  Stroke(-30, 3);
  EXPECT_FALSE(swipe->enabled());
  Release();
  EXPECT_TRUE(swipe->enabled());
}

TEST_F(RotWheelTest, AfterDisableColNoPressGrabsButARunningSnapEnds) {
  Press(kCenter);
  Stroke(Px(5), 1);
  Release();
  wheel->DisableCol();
  StepFrames(6);
  EXPECT_FLOAT_EQ(wheel->angle, 0) << "the easing ended on its step";
  Press(kCenter);
  EXPECT_FALSE(wheel->isActive);
  Release();
}

TEST_F(RotWheelTest, AWheelWithoutItsSwipeCameraSaysSoAndStillTurns) {
  BuildPiece([](SceneBuilder& b) {
    BuildRotWheel(b, "Lonely", nullptr, {0, 5, 0}, "NoSuchCamera");
  });
  EXPECT_TRUE(LogContains("RotWheel on Lonely: swipeH carries no SwipeLakeGrav"));
  auto* lonely = GameObject::Find("Lonely")->GetComponent<RotWheel>();
  Press(ScreenOf({0, 5, 0}));
  Stroke(Px(30), 2);
  Release();
  StepFrames(6);
  EXPECT_NEAR(lonely->angle, 62.06897f, 1e-3f);
}

}  // namespace
}  // namespace game::testing
