/*
 * Covers three components that switch colliders off: one for good, one for 0.4 seconds, and one
 * that does the latter for six lights together. The tests call the switch, then step frames of
 * 1/32 second to find the exact frame in which the colliders return. A light that cannot be
 * switched is named in the log and does not stop the rest.
 */
#include "puzzles/collider_switches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

class ColliderSwitchTest : public test::EngineTest {
 protected:
  Collider* Lit(std::string name) { return Make(std::move(name))->AddComponent<BoxCollider>(); }
  void SetUp() override {
    EngineTest::SetUp();
    StepFrames(1);
  }
};

TEST_F(ColliderSwitchTest, VanishIntoTheNightSwitchesItsColliderOffForGood) {
  Collider* c = Lit("Moth");
  c->gameObject()->AddComponent<DisableCollider>()->VanishIntoTheNight();
  EXPECT_FALSE(c->enabled());
  StepSeconds(2);
  EXPECT_FALSE(c->enabled());
}

TEST_F(ColliderSwitchTest, NoMoreLightComesBackFourTenthsAfterTheFirstCallNotTheLast) {
  // 0.4 s is 12.8 frames of 1/32 s: the collider is back in the 13th.
  Collider* c = Lit("Lamp");
  auto* lamp = c->gameObject()->AddComponent<DisableColliderForSec>();
  lamp->NoMoreLight();
  EXPECT_FALSE(c->enabled());
  StepFrames(6);
  // By now 6 of the 12.8 frames have passed. If this call restarted the wait, the collider would
  // still be off after 6 + 6 + 1 = 13 frames and the check below would fail.
  lamp->NoMoreLight();
  StepFrames(6);
  EXPECT_FALSE(c->enabled());
  StepFrames(1);
  EXPECT_TRUE(c->enabled()) << "not put off by the second call";
  StepFrames(6);
  EXPECT_TRUE(c->enabled());
}

TEST_F(ColliderSwitchTest, TheSixLightsGoOffTogetherAndComeBackTogether) {
  auto* all = Make("Lights")->AddComponent<DisableLightColliders>();
  std::vector<Collider*> lights;
  for (Ref<GameObject>* slot :
       {&all->light1, &all->light2, &all->light3, &all->light4, &all->light5, &all->light6}) {
    lights.push_back(Lit("Light" + std::to_string(lights.size() + 1)));
    *slot = lights.back()->gameObject();
  }
  all->NoMoreLight();
  for (Collider* c : lights) EXPECT_FALSE(c->enabled());
  // 12 frames are 0.375 s, just short of 0.4 s; the 13th reaches 0.406 s.
  StepFrames(12);
  for (Collider* c : lights) EXPECT_FALSE(c->enabled());
  StepFrames(1);
  for (Collider* c : lights) EXPECT_TRUE(c->enabled());
}

TEST_F(ColliderSwitchTest, AMissingLightIsNamedAndTheOthersStillSwitch) {
  auto* all = Make("Lights")->AddComponent<DisableLightColliders>();
  Collider* one = Lit("Light1");
  all->light1 = one->gameObject();
  // Bare exists but has no collider, while light3 to light6 stay unset, so one call draws out both
  // kinds of message.
  all->light2 = Make("Bare");
  all->NoMoreLight();
  EXPECT_FALSE(one->enabled());
  EXPECT_TRUE(LogContains("DisableLightColliders on Lights: Bare has no collider to switch"));
  EXPECT_TRUE(LogContains("DisableLightColliders on Lights: a missing light has no collider"));
}

}  // namespace
}  // namespace game::testing
