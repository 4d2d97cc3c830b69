/*
 * Checks that the component deletes its object, child included, in the sixteenth frame after the
 * one that starts it: 16 frames of 1/32 s are 0.5 s.
 */
#include "puzzles/destroy_me.h"

#include <gtest/gtest.h>

#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

using DestroyMeTest = test::EngineTest;

TEST_F(DestroyMeTest, ItRemovesItsObjectHalfASecondAfterItStarts) {
  Ref<GameObject> prop = Make("Crumb");
  Make("Child", prop.get());
  prop->AddComponent<DestroyMe>();
  StepFrames(1);  // starts
  StepFrames(15);
  EXPECT_TRUE(prop);
  StepFrames(1);
  EXPECT_FALSE(prop);
  EXPECT_EQ(GameObject::Find("Child"), nullptr);
}

}  // namespace
}  // namespace game::testing
