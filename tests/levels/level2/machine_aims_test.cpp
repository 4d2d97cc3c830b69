// The reporters of the clock machine's aims: the needle that follows the magnet, the
// triggers and the flag, each told to the manager on a change only.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "levels/level2/clock_shop_clock_manager.h"
#include "levels/level2/follow_magnet.h"
#include "levels/level2/move_gems.h"
#include "levels/level2/trigger_magnet.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

class MachineAimsTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // IsSolved is static and outlives a test, so it is cleared before the manager is made. The
    // frame stepped afterwards lets the manager start before a reporter talks to it.
    ClockShopClockManager::IsSolved = false;
    man = Make("Manager")->AddComponent<ClockShopClockManager>();
    StepFrames(1);
  }
  ClockShopClockManager* man = nullptr;
};

TEST_F(MachineAimsTest, TheNeedleMeetsItsAimWithinAboutSixDegreesAndReportsOnlyTheChanges) {
  GameObject* needle = Make("Needle");
  GameObject* aim = Make("NeedleAim");
  // Straight left is where atan2 jumps from 180 to -180 degrees, so the steps on either side of
  // the aim also cross that wrap.
  aim->transform()->SetPosition({-1, 0, 0});  // straight left
  GameObject* magnetAim = Make("MagnetAim");
  GameObject* gear = Make("MiniGear");
  auto* follow = needle->AddComponent<FollowMagnet>();
  follow->magnetAim = magnetAim->transform();
  follow->needleAim = aim->transform();
  follow->miniGear = gear->transform();
  follow->clockMan = man;
  // Degrees off the aim, in turn, and the count the manager holds after each.
  struct Step {
    float off;
    int count;
  };
  // The count goes 0, 1, 1, 1, 0, 1, 0. Starting from 0 that makes four changes: in at 5 degrees,
  // out at 7, in at -2 and out at -20. Steps that stay inside the aim, such as 5 to -5, must leave
  // the count alone.
  for (const Step& s :
       {Step{30, 0}, Step{5, 1}, Step{-5, 1}, Step{0, 1}, Step{7, 0}, Step{-2, 1}, Step{-20, 0}}) {
    SCOPED_TRACE(s.off);
    const float r = (180 + s.off) * Mathf::Deg2Rad;
    // The magnet's aim sits on a circle of radius 2 around the needle, so only its direction
    // changes from step to step.
    magnetAim->transform()->SetPosition({2 * std::cos(r), 2 * std::sin(r), 0});
    StepFrames(2);
    EXPECT_EQ(man->count, s.count);
    EXPECT_EQ(follow->entered, s.count == 1);
    const Vector3 up = needle->transform()->up();
    // DeltaAngle is needed because the two angles may differ by a full turn: at 5 degrees off,
    // atan2 gives -175 where the expected value is 185, and the difference has to come out as 0.
    EXPECT_NEAR(Mathf::DeltaAngle(std::atan2(up.y, up.x) * Mathf::Rad2Deg, 180 + s.off), 0, 0.01f)
        << "the needle points at the magnet";
    EXPECT_LT(Vector3::Distance(gear->transform()->up(), up), 1e-4f) << "its gear turns with it";
  }
  EXPECT_EQ(LogCount("ClockShopClockManager: count"), 4u) << "one line per change";
}

// The trigger keeps one aim at most, whatever number of colliders is inside. With two inside, the
// first exit takes the aim back and the second finds nothing to take; a new enter then counts
// again.
TEST_F(MachineAimsTest, ATriggerTakesBackOnlyTheAimItCounted) {
  auto* trigger = Make("Aim")->AddComponent<TriggerMagnet>();
  trigger->clockMan = man;
  Collider* tip = Make("Tip")->AddComponent<BoxCollider>();
  Collider* other = Make("Other")->AddComponent<BoxCollider>();
  trigger->OnTriggerExit(tip);
  EXPECT_EQ(man->count, 0) << "no enter counted: the exit takes nothing";
  trigger->OnTriggerEnter(tip);
  trigger->OnTriggerEnter(other);
  EXPECT_EQ(man->count, 1) << "a second collider inside is no second aim";
  trigger->OnTriggerExit(other);
  EXPECT_EQ(man->count, 0);
  trigger->OnTriggerExit(tip);
  EXPECT_EQ(man->count, 0) << "the count never drops below what was met";
  trigger->OnTriggerEnter(tip);
  EXPECT_EQ(man->count, 1);
}

TEST_F(MachineAimsTest, AHeldGemFlagIsOneAimNotOneAFrame) {
  auto* gems = Make("Gems")->AddComponent<MoveGems>();
  gems->clockMan = man;
  StepFrames(3);
  EXPECT_EQ(man->count, 0);
  gems->isRight = true;
  // Ten frames with the flag up would bring the count to 10 if it were reported each frame rather
  // than when it changes.
  StepFrames(10);
  EXPECT_EQ(man->count, 1);
  gems->isRight = false;
  StepFrames(3);
  EXPECT_EQ(man->count, 0);
}

}  // namespace
}  // namespace game::testing
