/*
 * Checks how a wing is given its materials, sorted and posed, on a rig of three nested segments
 * with fingers at the tip and one stray sprite. Build wires it all on an inactive object and
 * enables it last, which is when materials and sorting signs are settled. In a frame, open selects
 * the blend between the folded and the open pose, and the wing adds its swing, tilt and turn on
 * top and sets the spread and jitter of the fingers. Tests set open, flap, turn and time
 * themselves and compare rotations with quaternions built by hand.
 */
#include "effects/raven/raven_wing.h"

#include <gtest/gtest.h>

#include <memory>

#include "effects/raven/raven_fingers.h"
#include "effects/sorting/sprite_sort_help.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/engine_test.h"

namespace game {
namespace {

using engine::AnimationCurve;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// Local z angles in degrees for the three segments at UnFold 0. The folded clip is keyed from this
// table and the tests compare against it.
constexpr float kFolded[3] = {150, -140, 120};

std::shared_ptr<engine::AnimatorController> FoldController() {
  // Constant curves make the pose depend on the blend parameter alone, not on how long the state
  // has played. The paths start below the object that holds the Animator and name each parent on
  // the way.
  auto pose = [](const char* name, const float(&z)[3]) {
    auto clip = std::make_shared<engine::AnimationClip>(name);
    clip->SetCurve("Shoulder/Seg0", "localEulerAngles.z", AnimationCurve::Constant(0, 1, z[0]));
    clip->SetCurve("Shoulder/Seg0/Seg1", "localEulerAngles.z",
                   AnimationCurve::Constant(0, 1, z[1]));
    clip->SetCurve("Shoulder/Seg0/Seg1/Seg2", "localEulerAngles.z",
                   AnimationCurve::Constant(0, 1, z[2]));
    return clip;
  };
  constexpr float open[3] = {10, -5, 5};
  auto c = std::make_shared<engine::AnimatorController>("Wing");
  c->AddFloat("UnFold");
  // The state has no clip of its own; the blend tree assigned below supplies the motion, with the
  // folded pose at 0 and the open one at 1.
  engine::AnimatorState& s = c->AddState("Fold", nullptr);
  s.loop = true;
  s.blendTree =
      engine::BlendTree1D{"UnFold", {{pose("Folded", kFolded), 0}, {pose("Open", open), 1}}};
  return c;
}

class RavenWingTest : public test::EngineTest {
 protected:
  // Each call overwrites the fixture's pointers, so a test that builds again destroys the previous
  // wing first.
  void Build(bool left, bool dontTint) {
    go = Make("Wing");
    go->SetActive(false);
    Transform* shoulder = Make("Shoulder", go)->transform();
    GameObject* parent = shoulder->gameObject();
    for (int i = 0; i < 3; ++i) {
      GameObject* seg = Make("Seg" + std::to_string(i), parent);
      seg->transform()->SetLocalPosition({i == 0 ? 0.0f : 1.0f, 0, 0});
      segs[i] = seg->transform();
      sprites[i] = seg->AddComponent<engine::SpriteRenderer>();
      // The orders start negative and the helper offsets have mixed signs, so the results show
      // that the wing sets each sign by its side and does not keep what it finds.
      sprites[i]->SetSortingOrder(-(20 + i));
      helps[i] = seg->AddComponent<SpriteSortHelp>();
      helps[i]->orderOffset = i == 1 ? -2 : 2;
      parent = seg;
    }
    // A sprite without a helper, ahead of the others in the hierarchy.
    bare = Make("Bare", go)->AddComponent<engine::SpriteRenderer>();
    bare->SetSortingOrder(-5);
    go->transform()->Find("Bare")->SetSiblingIndex(0);
    engine::GameObject* hand = Make("Hand", segs[2]->gameObject());
    fingers = hand->AddComponent<Raven_Fingers>();
    fingers->spreadAmount = 10;
    for (int i = 0; i < 2; ++i) {
      fingers->fingers.emplace_back(Make("Finger" + std::to_string(i), hand)->transform());
      fingers->feathers.emplace_back(Make("Covert" + std::to_string(i), hand)->transform());
      // Closed angles of -30 and -40 for the feathers; being different, they would reveal a
      // mixed-up index.
      fingers->closedAngles.push_back(-30.0f - 10.0f * static_cast<float>(i));
    }
    animator = go->AddComponent<engine::Animator>();
    animator->SetController(FoldController());
    wing = go->AddComponent<Raven_Wing>();
    wing->left = left;
    wing->dontTint = dontTint;
    wing->animator = animator;
    // The second value is the part's tilt at the peak of the flap: 20, 25 and 30 degrees. The flap
    // test relies on the 20 of the first part.
    for (int i = 0; i < 3; ++i)
      wing->parts.push_back({segs[i], 20.0f + 5.0f * static_cast<float>(i), 0.5f});
    wing->fingers = fingers;
    wing->shoulder = shoulder;
    wing->closedShoulder = {0, 0};
    wing->openShoulder = {0.5f, 0.25f};
    wing->defaultSprite =
        std::make_shared<engine::Material>(engine::Shader::Register("Test/Front"));
    wing->backWingMat = std::make_shared<engine::Material>(engine::Shader::Register("Test/Back"));
    go->SetActive(true);
  }
  using GameObject = engine::GameObject;

  GameObject* go = nullptr;
  Transform* segs[3] = {};
  engine::SpriteRenderer* sprites[3] = {};
  SpriteSortHelp* helps[3] = {};
  engine::SpriteRenderer* bare = nullptr;
  Raven_Fingers* fingers = nullptr;
  engine::Animator* animator = nullptr;
  Raven_Wing* wing = nullptr;
};

TEST_F(RavenWingTest, MaterialAndSortingSignsFollowTheSideAndTheTint) {
  struct Case {
    bool left, dontTint, back;
    int sign;
  };
  // Left gives positive orders and right gives negative ones. Only a right wing that may be tinted
  // gets backWingMat; dontTint changes the material but not the sign.
  for (const Case c :
       {Case{false, false, true, -1}, Case{true, false, false, 1}, Case{false, true, false, -1}}) {
    Build(c.left, c.dontTint);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(sprites[i]->sharedMaterial(), c.back ? wing->backWingMat : wing->defaultSprite);
      EXPECT_EQ(sprites[i]->sortingOrder(), c.sign * (20 + i));
      // The size is kept and the sign replaced: the middle offset of -2 becomes 2 on the left and
      // stays -2 on the right, the same as its neighbours.
      EXPECT_EQ(helps[i]->orderOffset, c.sign * 2);
    }
    engine::DestroyImmediate(go);
  }
}

TEST_F(RavenWingTest, EachSpriteIsPairedWithTheHelperOnItsOwnObject) {
  Build(true, false);
  // The bare sprite comes first: paired by index it would take the first helper.
  EXPECT_EQ(bare->sortingOrder(), -5);
  // A sprite without a helper is passed over entirely, keeping its order and material, and is
  // named in the log.
  EXPECT_NE(bare->sharedMaterial(), wing->defaultSprite);
  EXPECT_EQ(sprites[0]->sortingOrder(), 20);
  EXPECT_EQ(helps[1]->orderOffset, 2);
  EXPECT_TRUE(LogContains("sprite Bare has no SpriteSortHelp"));
}

TEST_F(RavenWingTest, AFoldedWingTakesItsAnimatedPoseWithNoFlapAndClosedFingers) {
  Build(true, false);
  EXPECT_EQ(animator->updateMode, engine::AnimatorUpdateMode::AnimatePhysics);
  wing->open = 0;
  // Flap is at full strength and at its peak, but open scales it, so a folded wing must show none
  // of it.
  wing->flap = 1;
  wing->time = 0.25f;
  StepFrames(3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(Quaternion::Angle(segs[i]->localRotation(), Quaternion::Euler(0, 0, kFolded[i])), 0,
                0.01f)
        << i;
  }
  EXPECT_EQ(wing->shoulder->localPosition(), Vector3(0, 0, 0));
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(fingers->fingers[i]->localEulerAngles().z, 0, 1e-3f);
    EXPECT_NEAR(fingers->fingers[i]->localEulerAngles().x, 0, 1e-3f);  // no jitter
    // The feathers rest at their closed angles while the fingers lie at 0. DeltaAngle is used
    // because -30 may read back as 330.
    EXPECT_NEAR(engine::Mathf::DeltaAngle(fingers->feathers[i]->localEulerAngles().z,
                                          fingers->closedAngles[i]),
                0, 1e-3f);
  }
}

TEST_F(RavenWingTest, AnOpenFlappingWingSwingsOutAndTiltsOnTopOfTheAnimatedPoseEveryFrameAlike) {
  for (bool left : {true, false}) {
    Build(left, false);
    // The right wing mirrors the turns about the right axis, while the -40 about forward is the
    // same on both sides.
    const float side = left ? 1.0f : -1.0f;
    wing->open = 1;
    wing->flap = 1;
    wing->time = 0.25f;  // the flap phase at its peak for the first part
    StepFrames(1);
    const Quaternion animated = Quaternion::Euler(0, 0, 10);
    // The product applies from right to left: the animated 10 degrees first, then the flap tilt of
    // 20, then 110 about the same axis, and the -40 about forward last. Moving the forward turns
    // would give another pose. World rotation can be compared because the parents are not rotated.
    const Quaternion expected = Quaternion::AngleAxis(-40, Vector3::forward) *
                                Quaternion::AngleAxis(110 * side, Vector3::right) *
                                Quaternion::AngleAxis(20 * side, Vector3::right) * animated;
    EXPECT_NEAR(Quaternion::Angle(segs[0]->rotation(), expected), 0, 0.05f) << left;
    // Nothing advances time here, so later frames must repeat the pose. A drift would mean that
    // the wing added to its own last result and not to the animated pose.
    const Quaternion first[3] = {segs[0]->rotation(), segs[1]->rotation(), segs[2]->rotation()};
    StepFrames(3);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(Quaternion::Angle(segs[i]->rotation(), first[i]), 0, 0.05f) << i;
    EXPECT_EQ(wing->shoulder->localPosition(), Vector3(0.5f, 0.25f, 0));
    EXPECT_FLOAT_EQ(fingers->spread, 1);
    EXPECT_FLOAT_EQ(fingers->random, 0.5f);
    // Outer fingers spread by twice spreadAmount, inner by 2/n of it.
    EXPECT_NEAR(fingers->fingers[0]->localEulerAngles().z, 10, 1e-3f);
    // Finger i gets spreadAmount * 2 * (i + 1) / n: the first 10 * 2 * 1 / 2 = 10 and the second
    // 10 * 2 * 2 / 2 = 20.
    EXPECT_NEAR(fingers->fingers[1]->localEulerAngles().z, 20, 1e-3f);
    EXPECT_NEAR(fingers->feathers[1]->localEulerAngles().z, 0, 1e-3f);
    engine::DestroyImmediate(go);
  }
}

TEST_F(RavenWingTest, TheTurnAloneTurnsAClosedWing) {
  Build(true, false);
  wing->open = 0;
  // Unlike flap, turn is not scaled by open. Both rotations are about z, so the first segment ends
  // at 150 + 30 = 180 degrees.
  wing->turn = 30;
  StepFrames(1);
  const Quaternion expected =
      Quaternion::AngleAxis(30, Vector3::forward) * Quaternion::Euler(0, 0, kFolded[0]);
  EXPECT_NEAR(Quaternion::Angle(segs[0]->rotation(), expected), 0, 0.05f);
}

}  // namespace
}  // namespace game
