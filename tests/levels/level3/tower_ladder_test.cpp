/*
 * Drives the ladder chain through real presses and checks what a tap sets off: a sound, a text, a
 * block on input, then the next ladder and a higher camera limit. The static LadderMoving flag
 * marks the wait between the tap and that result. Time is stepped by hand, so the checks before
 * and after the wait depend on the order of the steps.
 */
#include "levels/level3/tower_ladder.h"

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "framework/input/controll.h"
#include "tests/levels/level3/tower_fixture.h"

namespace game::testing {
namespace {

TEST_F(TowerTest, ATapBlocksInputWhileTheLadderComesDownThenWakesTheNext) {
  OpenTower();
  TowerLadder* first = chain.ladders[0];
  engine::GameObject* second = chain.ladders[1]->gameObject();
  EXPECT_FLOAT_EQ(cam->max, 0);
  EXPECT_FALSE(second->activeSelf());

  TapLadder(0);
  EXPECT_TRUE(TowerLadder::LadderMoving);
  EXPECT_TRUE(Controll::IsBlocked());
  EXPECT_EQ(Count("ladder_down@Ladder1"), 1);
  EXPECT_TRUE(chain.texts[0]->showingText);
  EXPECT_FALSE(first->GetComponent<engine::Collider>()->enabled());

  // The wait ends between 1.2 s and 1.6 s after the tap, so these two steps look at it from either
  // side.
  StepSeconds(1.2f);
  EXPECT_TRUE(TowerLadder::LadderMoving);
  EXPECT_FALSE(second->activeSelf());
  EXPECT_FLOAT_EQ(cam->max, 0);

  StepSeconds(0.4f);
  EXPECT_FALSE(TowerLadder::LadderMoving);
  EXPECT_TRUE(first->isOld);
  EXPECT_TRUE(second->activeSelf());
  EXPECT_FLOAT_EQ(cam->max, TowerHeights::kFloor);

  // Each ladder comes down once.
  TapLadder(0);
  // Longer than a whole descent, so a second one would have shown itself by now.
  StepSeconds(2);
  EXPECT_EQ(Count("ladder_down@Ladder1"), 1);
}

TEST_F(TowerTest, TheChainEndsAtTheLastLadderWithTheCameraFreeToTheTop) {
  OpenTower();
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    // Raises the camera one floor per ladder, so that ladder i is in view when the tap is aimed at
    // its screen point.
    cam->transform()->SetLocalPosition({0, TowerHeights::kFloor * static_cast<float>(i), -10});
    StepFrames(1);
    TapLadder(i);
    EXPECT_EQ(Count("ladder_down@Ladder" + std::to_string(i + 1)), 1);
    StepSeconds(1.6f);
  }
  EXPECT_TRUE(chain.ladders[3]->isLast);
  EXPECT_FLOAT_EQ(cam->max, TowerHeights::kTop);
  EXPECT_FALSE(TowerLadder::LadderMoving);
}

TEST_F(TowerTest, APressThatMovesFifteenPixelsLowersNothing) {
  OpenTower();
  const engine::Vector2 p = At(chain.ladders[0]->transform()->position());
  Press(p);
  // The drift equals kTapPixels exactly, which already counts as a drag: the limit itself is
  // outside the tap.
  Hold(2, p + engine::Vector2(TowerLadder::kTapPixels, 0));
  Release();
  StepSeconds(2);
  EXPECT_EQ(Count("ladder_down@Ladder1"), 0);
  EXPECT_FALSE(chain.ladders[0]->isOld);
  EXPECT_TRUE(chain.ladders[0]->GetComponent<engine::Collider>()->enabled());
}

TEST_F(TowerTest, LeavingTheTowerMidWaitLetsInputThroughAndKeepsTheLadderDown) {
  OpenTower();
  TapLadder(0);
  StepSeconds(0.5f);
  // Switching the room off cuts the wait short at 0.5 s. The result must still arrive at once, or
  // input would stay blocked with no ladder left to release it.
  room->SetActive(false);
  EXPECT_FALSE(TowerLadder::LadderMoving);
  EXPECT_FALSE(Ladder::MovingDown);
  EXPECT_FALSE(Controll::IsBlocked());
  EXPECT_TRUE(chain.ladders[0]->isOld);
  EXPECT_FLOAT_EQ(cam->max, TowerHeights::kFloor);

  // Back in the tower the ladder's text plays again and the next ladder waits.
  room->SetActive(true);
  StepFrames(1);
  EXPECT_TRUE(chain.texts[0]->Animating());
  EXPECT_TRUE(chain.ladders[1]->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace game::testing
