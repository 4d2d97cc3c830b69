/*
 * Checks that two objects sharing one controller and clip stand at different points of the
 * animation after a single frame when each carries an AnimatorOffset, and that the component logs
 * a warning on an object that has no Animator.
 */
#include <gtest/gtest.h>

#include <memory>

#include "effects/motion/animator_offset.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

TEST_F(SceneTest, CopiesOfOneAnimationRunOutOfStep) {
  auto clip = std::make_shared<engine::AnimationClip>("Sway");
  clip->SetCurve("", "localPosition.x", engine::AnimationCurve::Linear(0, 0, 1, 1));
  auto controller = std::make_shared<engine::AnimatorController>("Sway");
  controller->AddState("Sway", clip);
  engine::Animator *a = nullptr, *b2 = nullptr;
  Load([&](SceneBuilder& b) {
    for (engine::Animator** out : {&a, &b2}) {
      SceneNode node = b.Object("Tree");
      *out =
          node.Add<engine::Animator>([&](engine::Animator& an) { an.SetController(controller); });
      node.Add<AnimatorOffset>();
    }
    b.Object("Bare").Add<AnimatorOffset>();
  });
  StepFrames(1);
  // Both animators got the same controller and the same single frame, so without the offset their
  // normalized times would match.
  EXPECT_NE(a->GetCurrentAnimatorStateInfo(0).normalizedTime,
            b2->GetCurrentAnimatorStateInfo(0).normalizedTime);
  EXPECT_EQ(LogCount("AnimatorOffset on Bare: no animator"), 1u);
}

}  // namespace
}  // namespace game::testing
