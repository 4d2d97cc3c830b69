/*
 * Plays the combination locks of the post boxes from end to end. The pointer rolls wheels, the
 * wheels carry needles into zones, the zones count into the lock's combNo, and at four the lock
 * arms its button. A press and release on the armed button then sets the box's static DoorOpen
 * flag, swings the door, frees the item and removes the lock. Two boxes share the scene so that
 * the tests can show one lock leaving the other's button, flag and item alone. The frames stepped
 * between actions matter, because wheels need time to settle and the lock needs a frame to act.
 */
#include "puzzles/combination_manager.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/physics/sphere_collider.h"
#include "framework/input/cut_scene.h"
#include "puzzles/click_mail_button.h"
#include "puzzles/combination_wheel.h"
#include "puzzles/drag_calendar_door.h"
#include "puzzles/trigger_combination.h"
#include "scenes/pieces/post_box_lock_piece.h"
#include "tests/puzzles/turn_fixture.h"

namespace game::testing {
namespace {

// Two post boxes side by side, as the level-3 post office has them: B (code 1 9 2 7) on
// the left and C (code 5 0 0 8) on the right, every wheel showing 0.
class CombinationLockTest : public TurnTest {
 protected:
  void Build() {
    BuildPiece([this](SceneBuilder& b) {
      boxB = BuildPostBoxLock(b, {"BoxB", {-3.6f, 0, 0}, DoorIdentifier::PostBoxB, {1, 9, 2, 7}});
      boxC = BuildPostBoxLock(b, {"BoxC", {3.6f, 0, 0}, DoorIdentifier::PostBoxC, {5, 0, 0, 8}});
      lockB = boxB.lock;
      lockC = boxC.lock;
    });
  }
  Vector2 On(const GameObject* go) const { return ScreenOf(go->transform()->position()); }
  Vector2 On(const Component* c) const { return On(c->gameObject()); }

  // Rolls a wheel by whole digits (upward strokes count up), lets go and waits for it to
  // settle and for the zones to notice.
  void Roll(CombinationWheel* wheel, int digits) {
    Press(On(wheel));
    // One digit is 36 degrees of wheel, and 150 degrees take 1080 pixels, so a digit is 36 * 7.2 =
    // 259.2 pixels, dealt out as four moves of 64.8. A negative count rolls the wheel back.
    Stroke(static_cast<float>(digits) * 36 * 1080.0f / 150.0f / 4, 4);
    Release();
    StepFrames(8);
  }
  void Dial(PostBoxLock& box, const std::array<int, 4>& digits) {
    for (int i = 0; i < 4; ++i) {
      // Rolls are relative, so this dials the right code only on wheels that still show 0, and a
      // wanted 0 needs no stroke. {5, 0, 0, 8} turns just the first and last wheel.
      if (digits[i] != 0) Roll(box.wheels[i], digits[i]);
    }
  }
  // Press and release on a box's button, `drift` pixels apart.
  void PushButton(const PostBoxLock& box, float drift = 0) {
    Press(On(box.button));
    Hold(1, On(box.button) + Vector2(drift, 0));
    Release();
  }
  static bool ItemTappable(const PostBoxLock& box) {
    return box.item->GetComponent<Collider>()->enabled();
  }

  PostBoxLock boxB, boxC;
  Ref<CombinationManager> lockB, lockC;  // a lock may be gone by the end of the build
};

TEST_F(CombinationLockTest, FourRightWheelsAndAPressOpenTheBoxWrongSoundingBeforeWin) {
  Build();
  Dial(boxB, {1, 9, 2, 7});
  EXPECT_EQ(boxB.lock->combNo, 4);
  EXPECT_TRUE(boxB.button->isSolved);
  EXPECT_FALSE(ItemTappable(boxB));
  // Drops the sounds made while dialling, so the list below holds the press, the release and the
  // win alone.
  engine::Aurix::ClearCalls();

  Press(On(boxB.button));
  EXPECT_FALSE(boxB.button->buttonOn->activeSelf());
  EXPECT_TRUE(boxB.button->buttonOff->activeSelf());
  Release();
  EXPECT_TRUE(boxB.button->buttonOn->activeSelf());
  EXPECT_FALSE(boxB.button->buttonOff->activeSelf());
  StepFrames(1);
  EXPECT_EQ(soundtest::PostedEvents(),
            (std::vector<std::string>{"intr_press_bre@Button", "pb_button_release_wrong@Button",
                                      "pb_button_release_win@Lock"}));
  EXPECT_TRUE(CombinationManager::DoorOpenB);
  EXPECT_FALSE(CombinationManager::DoorOpenC);
  EXPECT_FALSE(CombinationManager::DoorOpenA);
  EXPECT_FALSE(lockB) << "the lock removed itself";
  EXPECT_TRUE(ItemTappable(boxB));
  EXPECT_TRUE(boxB.key->activeSelf());
  EXPECT_TRUE(boxB.door->isAnimating);
  StepSeconds(2.1f);
  EXPECT_NEAR(boxB.door->transform()->localEulerAngles().y, DragCalendarDoor::kOpenAngle, 1e-3f);

  EXPECT_TRUE(lockC) << "the other box keeps its lock";
  EXPECT_FALSE(ItemTappable(boxC));
  EXPECT_FALSE(boxC.key->activeSelf());
}

TEST_F(CombinationLockTest, APressWithThreeRightWheelsDoesNotCountOnceTheFourthIsRight) {
  Build();
  // The last wheel stays at 0 where 7 is wanted, so three needles count and the button is not
  // armed.
  Dial(boxB, {1, 9, 2, 0});
  EXPECT_EQ(boxB.lock->combNo, 3);
  EXPECT_FALSE(boxB.button->isSolved);
  PushButton(boxB);
  Roll(boxB.wheels[3], 7);
  StepFrames(3);
  EXPECT_TRUE(boxB.button->isSolved);
  EXPECT_FALSE(CombinationManager::DoorOpenB) << "the earlier press was not live";
  EXPECT_TRUE(lockB);

  // Holding a wheel pulls its needle out: the button goes dead until the wheel rests right.
  Press(On(boxB.wheels[0]));
  StepFrames(1);
  EXPECT_EQ(boxB.lock->combNo, 3);
  EXPECT_FALSE(boxB.button->isSolved);
  Release();
  StepFrames(8);
  EXPECT_TRUE(boxB.button->isSolved);
  Roll(boxB.wheels[0], 1);  // 2: wrong
  EXPECT_FALSE(boxB.button->isSolved);
  PushButton(boxB);
  StepFrames(2);
  EXPECT_FALSE(CombinationManager::DoorOpenB);

  // Back from 2 to 1, the right digit. It still takes a new press to open the box, as neither of
  // the dead presses above is made good.
  Roll(boxB.wheels[0], -1);
  PushButton(boxB);
  StepFrames(1);
  EXPECT_TRUE(CombinationManager::DoorOpenB);
}

TEST_F(CombinationLockTest, EachLockDrivesOnlyItsOwnButtonAndTwoRightLocksBothOpen) {
  Build();
  Dial(boxB, {1, 9, 2, 7});
  StepFrames(3);
  EXPECT_TRUE(boxB.button->isSolved);
  EXPECT_FALSE(boxC.button->isSolved) << "C's needles are not right";
  // B is ready and C is not, so a lock tied to the wrong button would show itself here.
  PushButton(boxC);
  StepFrames(2);
  EXPECT_FALSE(CombinationManager::DoorOpenC);

  Dial(boxC, {5, 0, 0, 8});
  StepFrames(3);
  EXPECT_TRUE(boxB.button->isSolved) << "a second right lock takes nothing from the first";
  EXPECT_TRUE(boxC.button->isSolved);
  PushButton(boxC);
  StepFrames(1);
  PushButton(boxB);
  StepFrames(1);
  EXPECT_TRUE(CombinationManager::DoorOpenC);
  EXPECT_TRUE(CombinationManager::DoorOpenB);
  EXPECT_TRUE(ItemTappable(boxB));
  EXPECT_TRUE(ItemTappable(boxC));
}

TEST_F(CombinationLockTest, ALockDestroyedWhileReadyLeavesItsButtonDeadAndNoFlagSet) {
  Build();
  Dial(boxB, {1, 9, 2, 7});
  StepFrames(1);
  ASSERT_TRUE(boxB.button->isSolved);
  // Destroying the lock while its button is armed has to disarm the button, or it would stay ready
  // with no lock to answer the press.
  Destroy(boxB.lock->gameObject());
  StepFrames(1);
  EXPECT_FALSE(boxB.button->isSolved);
  engine::Aurix::ClearCalls();
  PushButton(boxB);
  StepFrames(2);
  EXPECT_EQ(SoundsOf("Button"),
            (std::vector<std::string>{"intr_press_bre@Button", "pb_button_release_wrong@Button"}));
  EXPECT_FALSE(CombinationManager::DoorOpenB);
  EXPECT_FALSE(ItemTappable(boxB));
  // Takes the needle out of its zone and brings it back, so the zone meets both a leave and an
  // entry after the lock is gone.
  Roll(boxB.wheels[0], 1);
  Roll(boxB.wheels[0], -1);
  EXPECT_EQ(LogCount("TriggerCombination"), 0u) << "the zones go on without their lock";
}

TEST_F(CombinationLockTest, AReleaseFifteenPixelsAwayOnlyRestoresTheButton) {
  Build();
  Dial(boxB, {1, 9, 2, 7});
  struct Case {
    float drift;
    bool opens;
  };
  // The drift that fails comes first, because the one that passes opens the box and uses up the
  // lock. At 15 pixels the release is already a move, at 14 still a tap.
  for (const Case& c : {Case{15, false}, Case{14, true}}) {
    SCOPED_TRACE(c.drift);
    engine::Aurix::ClearCalls();
    PushButton(boxB, c.drift);
    StepFrames(1);
    EXPECT_TRUE(boxB.button->buttonOn->activeSelf());
    EXPECT_FALSE(boxB.button->buttonOff->activeSelf());
    EXPECT_FALSE(boxB.button->isActive);
    EXPECT_EQ(CombinationManager::DoorOpenB, c.opens);
    const std::vector<std::string> moved{"intr_press_bre@Button"};
    const std::vector<std::string> tapped{"intr_press_bre@Button",
                                          "pb_button_release_wrong@Button"};
    EXPECT_EQ(SoundsOf("Button"), c.opens ? tapped : moved);
  }
}

TEST_F(CombinationLockTest, ABlockedPressDoesNothing) {
  Build();
  Dial(boxB, {1, 9, 2, 7});
  engine::Aurix::ClearCalls();
  CutScene::IsPlaying = true;
  PushButton(boxB);
  StepFrames(2);
  EXPECT_FALSE(CombinationManager::DoorOpenB);
  EXPECT_TRUE(soundtest::PostedEvents().empty());
}

TEST_F(CombinationLockTest, ABoxOpenedBeforeStartsOpenWithItsLockGone) {
  // The flag is static, so it can be raised before the scene exists; the box then comes up already
  // opened.
  CombinationManager::DoorOpenC = true;
  Build();
  EXPECT_FALSE(lockC);
  EXPECT_TRUE(ItemTappable(boxC));
  EXPECT_TRUE(boxC.key->activeSelf());
  EXPECT_NEAR(boxC.door->transform()->localEulerAngles().y, DragCalendarDoor::kOpenAngle, 1e-3f);
  EXPECT_FALSE(boxC.door->isAnimating);
  // Works the code of the box that has no lock left. This must neither open B nor log anything
  // about a combination.
  Dial(boxC, {5, 0, 0, 8});
  PushButton(boxC);
  StepFrames(2);
  EXPECT_FALSE(CombinationManager::DoorOpenB);
  EXPECT_TRUE(lockB);
  EXPECT_FALSE(ItemTappable(boxB));
  EXPECT_EQ(LogCount("Combination"), 0u);
}

// One zone that may count two needles, and three needles moved through it in turn.
TEST_F(CombinationLockTest, AZoneCountsAtMostExtraNeedlePlusOneAndTakesThemBackAsTheyLeave) {
  Build();
  // This wheel shows 0 and its code digit is 1, so its own needle is outside the zone and combNo
  // starts from 0.
  TriggerCombination* zone = boxB.zones[0];
  zone->extraNeedle = 1;
  const Vector3 inside = zone->transform()->position();
  std::vector<GameObject*> needles;
  for (int i = 0; i < 3; ++i) {
    GameObject* n = Make("Loose" + std::to_string(i));
    n->transform()->SetPosition({0, 20, 0});
    n->AddComponent<SphereCollider>()->radius = 0.02f;
    needles.push_back(n);
  }
  StepFrames(1);
  std::vector<int> counts;
  for (GameObject* n : needles) {
    n->transform()->SetPosition(inside);
    StepFrames(1);
    counts.push_back(boxB.lock->combNo);
  }
  for (GameObject* n : needles) {
    n->transform()->SetPosition({0, 20, 0});
    StepFrames(1);
    counts.push_back(boxB.lock->combNo);
  }
  // Entering gives 1, 2 and 2 again, as the limit is extraNeedle + 1 = 2. When the first needle
  // leaves, two are still inside, so the count stays 2; then it falls to 1 and 0.
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 2, 2, 1, 0}));
  // Both counters have to come back to zero, or later needles would be counted on top of a stale
  // total.
  EXPECT_EQ(zone->entered, 0);
  EXPECT_EQ(zone->combCounter, 0);
}

}  // namespace
}  // namespace game::testing
