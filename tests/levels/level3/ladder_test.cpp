/*
 * Checks the ladder's descent in the phone scene, once run to its end and once cut short by
 * switching the room off. In both cases the ladder must end at its target with the static
 * MovingDown false.
 */
#include "levels/level3/ladder.h"

#include <gtest/gtest.h>

#include "tests/levels/level3/phone_fixture.h"

namespace game::testing {
namespace {

TEST_F(PhoneTest, TheLadderComesDownAlongItsCurveAndLandsAudiblyOnce) {
  OpenPhone();
  Ladder* l = piece.ladder;
  const engine::Vector3 from = l->ladder->position();
  const engine::Vector3 to = l->target->position();
  EXPECT_EQ(l->startPos, from);
  l->MoveDown();
  EXPECT_TRUE(Ladder::MovingDown);
  EXPECT_EQ(Count("ladder_down@Ladder"), 1);
  // speed is the duration in seconds: this is half of it, and the 0.6 below goes just past the
  // end.
  StepSeconds(l->speed * 0.5f);
  const float halfway = (l->ladder->position() - from).magnitude() / (to - from).magnitude();
  EXPECT_NEAR(halfway, l->curve.Evaluate(0.5f), 0.05f);
  EXPECT_EQ(Count("_01basement_barrel_full@Ladder"), 0);
  StepSeconds(l->speed * 0.6f);
  EXPECT_FALSE(Ladder::MovingDown);
  EXPECT_LT((l->ladder->position() - to).magnitude(), 1e-4f);
  EXPECT_EQ(Count("_01basement_barrel_full@Ladder"), 1);
}

TEST_F(PhoneTest, LeavingWhileTheLadderComesDownLeavesItDownAndNothingWaiting) {
  OpenPhone();
  Ladder* l = piece.ladder;
  l->MoveDown();
  StepSeconds(0.3f);
  // No time passes afterwards, so the ladder must jump to its target at once.
  room->SetActive(false);
  EXPECT_FALSE(Ladder::MovingDown);
  EXPECT_LT((l->ladder->position() - l->target->position()).magnitude(), 1e-4f);
}

}  // namespace
}  // namespace game::testing
