/*
 * Checks that the flip flag of PuppetGlobalControl is plain stored data: Instantiate carries it
 * over to the copy, and setting it does not mirror the object by changing its scale.
 */
#include <gtest/gtest.h>

#include "engine/puppet/puppet_global_control.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

class SmallStandInsTest : public test::EngineTest {};

TEST_F(SmallStandInsTest, TheFlipFlagIsStoredAndCopied) {
  GameObject* raven = Make("Raven");
  PuppetGlobalControl* control = raven->AddComponent<PuppetGlobalControl>();
  control->flip = true;
  GameObject* copy = Instantiate(raven);
  EXPECT_TRUE(copy->GetComponent<PuppetGlobalControl>()->flip);
  EXPECT_FLOAT_EQ(raven->transform()->localScale().x, 1) << "the transform is not touched";
}

}  // namespace
