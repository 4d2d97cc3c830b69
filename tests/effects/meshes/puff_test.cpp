/*
 * Checks when a puff removes itself: halfway through its animation, or when it is deactivated
 * while playing, but not when it is hidden before its first frame or has no animator. Each test
 * loads a room with the puff as its child, steps time and asks PuffAlive. Switching the room off
 * deactivates the puff with it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "effects/meshes/puff.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "tests/effects/meshes/generated_mesh_fixture.h"

namespace game::testing {
namespace {

// A puff in a room, animated by a one-second clip.
class PuffTest : public GeneratedMeshTest {
 protected:
  void LoadPuff(bool withAnimator = true) {
    Load([&, withAnimator](SceneBuilder& b) {
      room = b.Object("Room");
      SceneNode node = b.Object("Puff", room);
      if (withAnimator) {
        auto clip = std::make_shared<engine::AnimationClip>("Poof");
        clip->SetCurve("", "localPosition.x", engine::AnimationCurve::Linear(0, 0, 1, 1));
        auto controller = std::make_shared<engine::AnimatorController>("Puff");
        controller->AddState("Poof", clip);
        node.Add<engine::Animator>()->SetController(controller);
      }
      puff = node.Add<Puff>();
    });
    puffObject = puff->gameObject();
  }
  bool PuffAlive() const { return static_cast<bool>(puffObject); }

  engine::GameObject* room = nullptr;
  Puff* puff = nullptr;
  // Turns false once the object is destroyed. The raw puff pointer gives no such sign and must not
  // be used after a removal.
  engine::Ref<engine::GameObject> puffObject;
};

TEST_F(PuffTest, APuffLivesForHalfItsAnimation) {
  LoadPuff();
  // 0.4 s stops short of the halfway mark at 0.5 s; the further 0.2 s below makes 0.6 s and passes
  // it.
  StepSeconds(0.4f);
  ASSERT_TRUE(PuffAlive());
  EXPECT_TRUE(puff->playing);
  EXPECT_TRUE(puffObject->activeSelf());
  StepSeconds(0.2f);
  EXPECT_FALSE(PuffAlive()) << "switched off past half its animation, then removed";
}

TEST_F(PuffTest, LeavingTheRoomMidAnimationRemovesThePuff) {
  LoadPuff();
  StepSeconds(0.25f);
  room->SetActive(false);
  StepFrames(1);
  EXPECT_FALSE(PuffAlive());
}

TEST_F(PuffTest, APuffHiddenBeforeItsFirstFrameIsKeptForLater) {
  LoadPuff();
  // No frame has been stepped since the load, so this must not count as leaving in mid-animation.
  room->SetActive(false);
  StepFrames(1);
  ASSERT_TRUE(PuffAlive());
  room->SetActive(true);
  StepSeconds(0.6f);
  EXPECT_FALSE(PuffAlive());
}

TEST_F(PuffTest, APuffWithoutAnAnimatorWarnsOnceAndStays) {
  LoadPuff(false);
  // Twice as long as an animated puff lives, and many frames in which a repeated warning would be
  // counted.
  StepSeconds(1);
  EXPECT_TRUE(PuffAlive());
  EXPECT_EQ(LogCount("Puff on Puff: no animator"), 1u);
}

}  // namespace
}  // namespace game::testing
