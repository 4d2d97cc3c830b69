#include "puzzles/turn_control.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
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
  cover->transform()->SetPosition({0, 0, -2});
  cover->AddComponent<BoxCollider>();
  PointAt({0, 0, 0});
  EXPECT_FALSE(TurnControl::IveBeenTapped(own)) << "hidden behind a nearer collider";
  EXPECT_FALSE(TurnControl::IveBeenTapped(nullptr));
}

}  // namespace
}  // namespace game::testing
