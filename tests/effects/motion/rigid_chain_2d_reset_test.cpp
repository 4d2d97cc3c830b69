/*
 * Checks that a swung chain of rigid bodies returns to its starting pose when its object is
 * switched off, and is held still after being switched on until the next step has run.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects/motion/rigid_chain_2d_reset.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

TEST_F(SceneTest, AChainSwitchedOffAndOnIsAtRestFromTheNextPhysicsStep) {
  RigidChain2DReset* reset = nullptr;
  std::vector<engine::Rigidbody2D*> links;
  Load([&](SceneBuilder& b) {
    SceneNode chain = b.Object("Chain");
    for (int i = 0; i < 3; ++i) {
      SceneNode link = chain.Child("Link").At({0, -static_cast<float>(i), 0});
      link.Add<engine::CircleCollider2D>();
      links.push_back(link.Add<engine::Rigidbody2D>());
    }
    reset = chain.Add<RigidChain2DReset>();
  });
  // The test never fills this list; the component has collected the three child bodies itself.
  ASSERT_EQ(reset->rigidBodys.size(), 3u);
  StepSeconds(0.5f);
  for (engine::Rigidbody2D* l : links) l->AddForce({30, 0});
  StepSeconds(0.5f);
  // Guards the checks below, which would prove nothing had the chain never left x 0.
  ASSERT_GT(links[2]->transform()->localPosition().x, 0.1f) << "swung away";

  reset->gameObject()->SetActive(false);
  // Read before any frame: switching off alone restores the pose.
  EXPECT_EQ(links[2]->transform()->localPosition().x, 0);
  reset->gameObject()->SetActive(true);
  EXPECT_TRUE(reset->freeze);
  StepFrames(1);
  EXPECT_FALSE(reset->freeze);
  for (int i = 0; i < 3; ++i) {
    // Link i was built at (0, -i), so the last one belongs at (0, -2).
    EXPECT_NEAR(links[i]->transform()->localPosition().x, 0, 1e-4f);
    EXPECT_NEAR(links[i]->transform()->localPosition().y, -i, 1e-4f);
    EXPECT_EQ(links[i]->velocity().x, 0);
    EXPECT_TRUE(links[i]->IsSleeping());
  }
}

}  // namespace
}  // namespace game::testing
