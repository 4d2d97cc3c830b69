/*
 * Checks the smaller parts of the raven rig one at a time, each on a bare hierarchy holding just
 * the transforms it needs. Tests set the inputs, step frames and compare angles, positions or
 * scales with values worked out by hand. Raven_Head is the part that joins others: it adds the
 * static readPose of Raven_Eyes and of Raven_Beak to what the Animator wrote. RavenAnimTest covers
 * values that move at fixed rates and feed an Animator layer and parameter. The expected numbers
 * rely on frames of 1/32 s.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "effects/raven/raven.h"
#include "effects/raven/raven_anim.h"
#include "effects/raven/raven_beak.h"
#include "effects/raven/raven_eyes.h"
#include "effects/raven/raven_head.h"
#include "effects/raven/raven_head_lean.h"
#include "effects/raven/raven_leg_feathers.h"
#include "effects/raven/raven_tail.h"
#include "effects/raven/raven_throat.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::AnimationCurve;
using engine::Transform;

class RavenPartsTest : public test::EngineTest {};

TEST_F(RavenPartsTest, TheHeadAddsBothSharedOffsetsOnTopOfTheKeyedPoseWithoutPilingUp) {
  engine::GameObject* rig = Make("Rig");
  Transform* neck = Make("Neck", rig)->transform();
  Transform* head = Make("Head", neck->gameObject())->transform();
  auto clip = std::make_shared<engine::AnimationClip>("Idle");
  // The clip writes neck and head anew in each frame, which gives the offsets a fresh base.
  // Without it, adding to the previous result would push the head 7 degrees further every frame,
  // which is why several frames are checked.
  clip->SetCurve("Neck", "localEulerAngles.z", AnimationCurve::Constant(0, 1, 10));
  clip->SetCurve("Neck/Head", "localEulerAngles.z", AnimationCurve::Constant(0, 1, 20));
  auto controller = std::make_shared<engine::AnimatorController>("Rig");
  controller->AddState("Idle", clip).loop = true;
  rig->AddComponent<engine::Animator>()->SetController(controller);
  auto* part = rig->AddComponent<Raven_Head>();
  part->head = head;
  part->neck = neck;
  part->headAngle = 1;
  Raven_Eyes::readPose = {2, -2};
  Raven_Beak::readPose = {4, 3};
  for (int frame = 0; frame < 5; ++frame) {
    StepFrames(1);
    EXPECT_NEAR(head->localEulerAngles().z, 27, 1e-3f) << frame;  // 20 + 2 + 4 + 1
    EXPECT_NEAR(neck->localEulerAngles().z, 11, 1e-3f) << frame;  // 10 - 2 + 3
  }
}

TEST_F(RavenPartsTest, TheLeanSlidesItsEntriesAndOpensTheInnerBeak) {
  engine::GameObject* go = Make("Head");
  Transform* top = Make("Top", go)->transform();
  Transform* inner = Make("Inner", go)->transform();
  auto* lean = go->AddComponent<Raven_HeadLean>();
  // The height is 0.25 + angle * angleMulti * 0.5, so an angle of 1 gives 0.25 + 1 * 2 * 0.5 =
  // 1.25. The inner beak maps -1 to 1 onto 0 to innerAngle, which puts an angle of 0 at 10
  // degrees.
  lean->posTransforms.push_back({top, 0.5f, 0.25f});
  lean->angleMulti = 2;
  lean->innerBeak = inner;
  lean->innerAngle = 20;
  struct Case {
    float angle, y, inner;
  };
  for (const Case c : {Case{-1, -0.75f, 0}, Case{0, 0.25f, 10}, Case{1, 1.25f, 20}}) {
    lean->angle = c.angle;
    StepFrames(1);
    EXPECT_FLOAT_EQ(top->localPosition().y, c.y) << c.angle;
    EXPECT_NEAR(inner->localEulerAngles().z, c.inner, 1e-3f) << c.angle;
  }
}

TEST_F(RavenPartsTest, TheThroatRufflesWithTheHeadTiltAndWithTheOpenBeak) {
  engine::GameObject* go = Make("Throat");
  Transform* head = Make("Head")->transform();
  Transform* beak = Make("Beak")->transform();
  Transform* feather = Make("Feather", go)->transform();
  auto* throat = go->AddComponent<Raven_Throat>();
  throat->head = head;
  throat->beakControll = beak;
  throat->feathers.push_back({feather, {0, 40}});
  // Tipping down from -30 to -45 is 15 of these 30 degrees, so 0.5; -90 is twice the range and is
  // capped at 1. Tipping up by 30 to 0 gives 1 * downMulti = 0.5.
  throat->maxAngle = 30;
  throat->downMulti = 0.5f;
  struct Case {
    float head, beak, ruffle;
  };
  // The rest pose is a head at -30; tipping up counts half; the beak ruffles to 0.5 at 40.
  for (const Case c : {Case{-30, 0, 0}, Case{-45, 0, 0.5f}, Case{-90, 0, 1}, Case{0, 0, 0.5f},
                       Case{-30, 40, 0.5f}, Case{-30, 20, 0.25f}}) {
    head->SetLocalEulerAngles({0, 0, c.head});
    beak->SetLocalEulerAngles({0, 0, c.beak});
    // Ruffle works from the current angles, so it can be asked before the frame that applies it.
    // The feather then takes that share of its 0 to 40 range: 0.25 gives 10 degrees.
    EXPECT_NEAR(throat->Ruffle(), c.ruffle, 1e-4f) << c.head << " " << c.beak;
    StepFrames(1);
    EXPECT_NEAR(feather->localEulerAngles().z, 40 * c.ruffle, 1e-2f);
  }
}

TEST_F(RavenPartsTest, TheRootSetsEverySpriteToItsDebugAlphaAndSwapsTheMaterial) {
  engine::GameObject* root = Make("Rig");
  auto* shown = Make("Body", root)->AddComponent<engine::SpriteRenderer>();
  engine::GameObject* hidden = Make("Hidden", root);
  auto* hiddenSprite = hidden->AddComponent<engine::SpriteRenderer>();
  // The sprite on an inactive child must be reached too, or it would show its old alpha and
  // material once switched on.
  hidden->SetActive(false);
  shown->color = {0.2f, 0.3f, 0.4f, 1};
  // The root stays off until debug and swapMaterial are set, because enabling applies them without
  // waiting for a frame.
  root->SetActive(false);
  auto* raven = root->AddComponent<Raven>();
  raven->debug = true;
  raven->swapMaterial = std::make_shared<engine::Material>(engine::Shader::Register("Test/Swap"));
  root->SetActive(true);
  for (engine::SpriteRenderer* sr : {shown, hiddenSprite}) {
    EXPECT_FLOAT_EQ(sr->color.a, 0.5f);
    EXPECT_EQ(sr->sharedMaterial(), raven->swapMaterial);
  }
  // Only the alpha is replaced; the colour itself is kept.
  EXPECT_FLOAT_EQ(shown->color.b, 0.4f);
  raven->ToggleDebug();
  EXPECT_FLOAT_EQ(hiddenSprite->color.a, 1);
}

// Each feather takes the bone's 20 degrees plus a swing between 0 and 2 * 3 = 6. The two swings
// add up to 6 at any moment: when one is at 1.5, the other is at 4.5.
TEST_F(RavenPartsTest,
       TailFeathersSwayFromZeroToTwiceTheRangeOnTopOfTheBoneTheyCopySpreadOverACycle) {
  engine::GameObject* go = Make("Tails");
  go->SetActive(false);
  Transform* base = Make("TailBase")->transform();
  base->SetLocalEulerAngles({0, 0, 20});
  auto* tail = go->AddComponent<Raven_Tail>();
  tail->mimicThis = base;
  tail->speed = 2;
  tail->range = 3;
  for (int i = 0; i < 2; ++i)
    tail->tails.emplace_back(Make("Tail" + std::to_string(i), go)->transform());
  go->SetActive(true);
  // The extremes are tracked because the sum alone would also hold for two feathers resting at 3.
  float lowest = 1e9f, highest = -1e9f;
  for (int frame = 0; frame < 200; ++frame) {
    StepFrames(1);
    const float a = engine::Mathf::DeltaAngle(20, tail->tails[0]->localEulerAngles().z);
    const float b = engine::Mathf::DeltaAngle(20, tail->tails[1]->localEulerAngles().z);
    EXPECT_NEAR(a + b, 6, 1e-3f);  // half a cycle apart: the two swings mirror about the range
    lowest = std::min(lowest, a);
    highest = std::max(highest, a);
  }
  EXPECT_NEAR(lowest, 0, 0.05f);
  EXPECT_NEAR(highest, 6, 0.05f);
}

// The feathers turn by -0.35 times the shortest turn from defaultAngle to the parent's angle. A
// parent at 30 is 20 off, giving -7, and 350 is -20 off, giving 7. Past half a turn the sign
// flips: 190 is 180 off, giving -63, but 200 is -170 off, giving 59.5.
TEST_F(RavenPartsTest, LegFeathersTurnAgainstTheirParentsSwingAndBreathe) {
  Transform* leg = Make("UpperLeg")->transform();
  engine::GameObject* go = Make("Feathers", leg->gameObject());
  auto* feathers = go->AddComponent<Raven_LegFeathers>();
  feathers->defaultAngle = 10;
  struct Case {
    float parent, own;
  };
  for (const Case c : {Case{10, 0}, Case{30, -7}, Case{350, 7}, Case{190, -63}, Case{200, 59.5f}}) {
    leg->SetLocalEulerAngles({0, 0, c.parent});
    StepFrames(1);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(0, go->transform()->localEulerAngles().z), c.own, 1e-3f)
        << c.parent;
    const float s = go->transform()->localScale().x;
    // Breathing changes the size by about one percent at most, equally in x and y.
    EXPECT_NEAR(s, 1, 0.0101f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().y, s);
  }
}

// Gives RavenAnim an Animator with what it writes to: the float parameters and layer 1, which
// starts at weight 0 and takes flying as its weight.
class RavenAnimTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::GameObject* go = Make("Rig");
    auto controller = std::make_shared<engine::AnimatorController>("Rig");
    controller->AddFloat("Landing");
    controller->AddFloat("Picking");
    controller->AddState("Perch", std::make_shared<engine::AnimationClip>("Perch"), 0);
    controller->AddLayer("Flying", 0);
    controller->AddState("Fly", std::make_shared<engine::AnimationClip>("Fly"), 1);
    animator = go->AddComponent<engine::Animator>();
    animator->SetController(controller);
    anim = go->AddComponent<RavenAnim>();
    anim->animator = animator;
  }
  engine::Animator* animator = nullptr;
  RavenAnim* anim = nullptr;
};

TEST_F(RavenAnimTest, FlyingRisesAtTenAndFallsAtTwoAndAHalfPerSecond) {
  anim->IsFlying = true;
  // landing climbs while IsFlying is set as well, but at 0.8 a second: 0.8 / 16 = 0.05, against 10
  // / 16 = 0.625 for flying.
  StepFrames(2);  // 1/16 s
  EXPECT_FLOAT_EQ(anim->flying, 0.625f);
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.625f);
  EXPECT_FLOAT_EQ(anim->landing, 0.05f);
  // Long enough for both values to run past 1 if they were not capped there.
  StepSeconds(2);
  EXPECT_FLOAT_EQ(anim->flying, 1);
  EXPECT_FLOAT_EQ(anim->landing, 1);
  anim->IsFlying = false;
  // landing drops at 3.2 a second, four times as fast as it rose, so it ends at 0.6 while flying
  // is still at 0.6875.
  StepFrames(4);  // 1/8 s
  EXPECT_FLOAT_EQ(anim->flying, 1 - 2.5f / 8);
  EXPECT_FLOAT_EQ(anim->landing, 1 - 3.2f / 8);
}

TEST_F(RavenAnimTest, LandingReachesTheAnimatorDampedAndPickingFollowsTheKey) {
  anim->IsFlying = true;
  StepFrames(1);
  // The parameter trails the field: after one frame landing is 0.025 and the Animator has received
  // only part of that.
  const float first = animator->GetFloat("Landing");
  EXPECT_GT(first, 0);
  EXPECT_LT(first, anim->landing);
  // landing needs 1.25 s to reach 1; the remaining time lets the damped parameter close the gap.
  StepSeconds(3);
  EXPECT_NEAR(animator->GetFloat("Landing"), 1, 1e-2f);

  // picking moves at 10 a second both ways, so two frames with the key held add 0.625 and two
  // frames after its release take it all back.
  engine::InputDriver::KeyDown("P");
  StepFrames(2);
  EXPECT_FLOAT_EQ(anim->picking, 0.625f);
  engine::InputDriver::KeyUp("P");
  StepFrames(2);
  EXPECT_NEAR(anim->picking, 0, 1e-6f);
}

TEST_F(RavenAnimTest, ScriptedValuesAreTakenAsTheStartOfEachStep) {
  // No key is held, so the value heads for 0 and ends at 0.9 - 0.3125 = 0.5875. A component that
  // kept its own copy would lose the written value.
  anim->picking = 0.9f;  // a sequence writes it; the rate still applies on top
  StepFrames(1);
  EXPECT_FLOAT_EQ(anim->picking, 0.9f - 10.0f / 32);
}

}  // namespace
}  // namespace game
