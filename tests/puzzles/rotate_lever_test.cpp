/*
 * Checks a lever that points at the finger within its limits and springs back to 56 degrees when
 * let go. Each test opens a scene with its own limits, presses on the lever's centre and holds the
 * pointer at a chosen angle around it. Two values are compared: ang, the clamped aim, and local z,
 * the pose shown, which can differ while the spring-back runs.
 */
#include "puzzles/rotate_lever.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "framework/input/cut_scene.h"
#include "scenes/pieces/lever_piece.h"
#include "tests/puzzles/puzzle_rig.h"

namespace game::testing {
namespace {

using engine::Mathf;
using engine::Vector2;

// A lever at the origin, facing the camera, whose spring-back lasts half a second.
class RotateLeverTest : public PuzzleRigTest {
 protected:
  void OpenLever(float min, float max) {
    Open([this, min, max](SceneBuilder& b) {
      LeverPieceSettings s;
      s.min = min;
      s.max = max;
      lever = BuildLeverPiece(b, s);
    });
  }
  float Z() const { return lever->transform()->localEulerAngles().z; }
  // The pointer 300 pixels from the lever's centre in the direction `degrees`.
  Vector2 Toward(float degrees) const {
    const Vector2 c = At({0, 0, 0});
    const float r = degrees * Mathf::Deg2Rad;
    return {c.x + 300 * std::cos(r), c.y + 300 * std::sin(r)};
  }

  RotateLever* lever = nullptr;
};

TEST_F(RotateLeverTest, ItFollowsTheFingerWithinItsLimitsAndSpringsToFiftySix) {
  struct Case {
    float min, max;
    float finger;  // degrees
    float held;    // local z while held
  };
  // A finger at -80 is clamped to -30, which local z reports as 330 while ang stays -30. The rest
  // angle is not clamped: 56 lies outside both -30..10 and 100..170, and the lever still goes
  // there.
  for (Case c : {Case{0, 90, 30, 30}, Case{0, 90, 120, 90}, Case{-30, 10, -80, 330},
                 Case{100, 170, 135, 135}}) {
    SCOPED_TRACE(c.finger);
    OpenLever(c.min, c.max);
    Press(At({0, 0, 0}));
    ASSERT_TRUE(lever->isActive);
    Hold(2, Toward(c.finger));
    EXPECT_NEAR(Mathf::DeltaAngle(Z(), c.held), 0, 1e-3f);
    EXPECT_NEAR(lever->ang, Mathf::Clamp(c.finger, c.min, c.max), 1e-3f);
    Release();
    EXPECT_FALSE(lever->isActive);
    // Half of the half-second spring-back; the 0.3 seconds below take it past the end.
    StepSeconds(0.25f);
    EXPECT_GT(std::abs(Mathf::DeltaAngle(Z(), 56)), 0.5f) << "still springing";
    StepSeconds(0.3f);
    EXPECT_NEAR(Z(), 56.0f, 1e-3f);
    EXPECT_TRUE(Events().empty()) << "a lever makes no sound";
  }
}

TEST_F(RotateLeverTest, AGrabDuringTheSpringBackFollowsOnlyOnceItEnds) {
  OpenLever(0, 90);
  Press(At({0, 0, 0}));
  Hold(1, Toward(90));
  Release();
  StepSeconds(0.125f);
  Press(At({0, 0, 0}));
  ASSERT_TRUE(lever->isActive);
  Hold(1, Toward(10));
  // The spring-back started at 90 and is still above 56, whereas following the finger would show
  // 10. ang takes the new aim at once all the same.
  EXPECT_GT(Z(), 56.5f) << "the spring-back's pose is the one shown";
  EXPECT_NEAR(lever->ang, 10, 1e-3f);
  StepSeconds(0.5f);
  Hold(1, Toward(10));
  EXPECT_NEAR(Z(), 10.0f, 1e-3f);
  Release();
}

TEST_F(RotateLeverTest, ThePressObeysTheInputServicesBlocking) {
  OpenLever(0, 90);
  CutScene::IsPlaying = true;
  Press(At({0, 0, 0}));
  EXPECT_FALSE(lever->isActive);
  Hold(1, Toward(30));
  EXPECT_NEAR(Z(), 56.0f, 1e-3f);
  Release();
}

}  // namespace
}  // namespace game::testing
