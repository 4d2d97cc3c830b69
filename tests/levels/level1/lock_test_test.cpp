#include "levels/level1/lock_test.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/aurix.h"
#include "engine/core/transform.h"
#include "framework/sound/audio_manager.h"
#include "levels/level1/jack_box.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

// One pin on top of an axle (its up points out, its right along the hands' way round) and
// a crank arm whose down axis is the arm, turned by hand to a direction in degrees
// counterclockwise from right.
class LockTestTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    AudioManager::Instance();
    GameObject* boxObject = Make("Box");
    box = boxObject->AddComponent<JackBox>();
    box->combination = {true, false, true};
    arm = Make("Arm")->transform();
    Point(180);
    GameObject* pivot = Make("Pivot");
    GameObject* pin = Make("Pin", pivot);
    pin->transform()->SetLocalPosition({0, 0.35f, 0});
    lock = pin->AddComponent<LockTest>();
    lock->handle = arm;
    lock->jackBox = box;
    lock->movementRange = 0.1f;
    lock->reactionRange = 0.15f;  // a cone of about 32 degrees each side
    StepFrames(1);
    Aurix::ClearCalls();
  }
  void Point(float degrees) {
    // The arm is the down axis: turn up to the opposite side.
    arm->SetRotation(Quaternion::Euler(0, 0, degrees + 90));
  }
  // Turns the arm from one direction to another in 2 degree frames.
  void Sweep(float from, float to) {
    const int steps = static_cast<int>(std::fabs(to - from) / 2);
    for (int i = 1; i <= steps; ++i) {
      Point(from + (to - from) * static_cast<float>(i) / static_cast<float>(steps));
      StepFrames(1);
    }
  }
  int Ticks() const {
    int n = 0;
    for (const AurixCall& c : Aurix::calls())
      n += c.op == AurixOp::PostEvent && c.name == "jib_handle_tick";
    return n;
  }

  JackBox* box = nullptr;
  Transform* arm = nullptr;
  LockTest* lock = nullptr;
};

TEST_F(LockTestTest, APassThroughTheConeIsAMoveFromTheSideTheArmCameFrom) {
  struct Case {
    std::string what;
    std::vector<float> path;  // arm directions, swept in turn
    int pick;
    int ticks;
  };
  const std::vector<Case> cases{
      // Over the top from the left: with the hands, the move the box hears as true.
      {"with the hands", {150, 30}, 1, 1},
      {"against the hands", {30, 150}, 0, 1},
      {"in and back out on the left", {150, 95, 150}, 0, 1},
      {"in and back out on the right", {30, 85, 30}, 0, 1},
      {"with, then against", {150, 30, 150}, 2, 2},
      {"outside the cone", {180, 125}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    box->HandleInteraction();
    Point(c.path.front());
    StepFrames(2);
    Aurix::ClearCalls();
    for (std::size_t i = 1; i < c.path.size(); ++i) Sweep(c.path[i - 1], c.path[i]);
    EXPECT_EQ(box->pick, c.pick);
    EXPECT_EQ(Ticks(), c.ticks) << "one tick as the arm comes in";
    EXPECT_FALSE(lock->movingUp());
  }
}

TEST_F(LockTestTest, ThePinRisesToItsRestAsTheArmComesOverIt) {
  struct Case {
    float arm;
    float y;
  };
  // Sunk 0.1 below its rest outside the cone, at rest straight under the arm.
  for (Case c : {Case{180, 0.25f}, Case{90, 0.35f}, Case{135, 0.25f}}) {
    SCOPED_TRACE(c.arm);
    Point(c.arm);
    StepFrames(1);
    EXPECT_NEAR(lock->transform()->localPosition().y, c.y, 1e-5f);
  }
  Point(100);
  StepFrames(1);
  const float y = lock->transform()->localPosition().y;
  EXPECT_GT(y, 0.25f);
  EXPECT_LT(y, 0.35f);
}

}  // namespace
}  // namespace game::testing
