/*
 * Checks how scenery moves: a tree's chain of pieces bending in the wind, the swinging wind force,
 * objects turning toward the vertical axis, swaying foliage and the cycling of tree sprites. The
 * tests build a small scene through Load, then either call a component directly to compare one
 * exact value or step frames and let the engine drive it. Pointers are filled in by the build
 * callback, so they are usable only after loading. Random values are pinned or merely
 * range-checked, which keeps the other expected numbers exact.
 */
#include <gtest/gtest.h>

#include "effects/trees/background_anim.h"
#include "effects/trees/face_center.h"
#include "effects/trees/foliage_sway.h"
#include "effects/trees/tree_anim.h"
#include "effects/trees/tree_swapper.h"
#include "effects/wind_and_force.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "tests/effects/trees/tree_fixture.h"

namespace game::testing {
namespace {

using engine::Quaternion;
using engine::Vector3;

// A three-piece tree standing free in the scene, bending by the wind alone.
class TreeAnimTest : public TreeSceneTest {
 protected:
  void LoadTree() {
    Load([&](SceneBuilder& b) {
      AddHub(b, false);
      SceneNode root = b.Object("Tree").At({0, 0, 50});
      tree = root.Add<TreeAnim>([](TreeAnim& t) {
        // Equal limits leave no spread in the wind strength, so the expected bends can use exactly
        // 10.
        t.windMin = 10;
        t.windMax = 10;
      });
      for (int i = 0; i < 3; ++i) {
        // The pieces start as siblings under the root, at heights 0, 1 and 2; chaining them is
        // left to the test's own Setup call.
        SceneNode piece = b.Object("Piece" + std::to_string(i), root)
                              .At({0, static_cast<float>(i), 0})
                              .Scaled({2, 2, 2});
        tree->pieces.emplace_back(piece->transform());
      }
    });
    StepFrames(1);  // a frame's time for the easing
  }
  // Points into the loaded scene; null until LoadTree has run.
  TreeAnim* tree = nullptr;
};

TEST_F(TreeAnimTest, SetupChainsThePiecesKeepingTheirWorldPose) {
  LoadTree();
  // Read before Setup, because reparenting must rewrite the local pose: a kept local position
  // would add the offsets and doubled scales of the pieces below.
  const Vector3 top = tree->pieces[2]->position();
  tree->Setup();
  EXPECT_EQ(tree->pieces[1]->parent(), tree->pieces[0].get());
  EXPECT_EQ(tree->pieces[2]->parent(), tree->pieces[1].get());
  EXPECT_LT((tree->pieces[2]->position() - top).magnitude(), 1e-5f);
  EXPECT_EQ(tree->angles.size(), 3u);
  ASSERT_EQ(tree->scale.size(), 3u);
  EXPECT_FLOAT_EQ(tree->scale[0], 2.0f);
  EXPECT_FLOAT_EQ(tree->scale[2], 1.0f) << "local to a piece scaled 2 already";
  EXPECT_GE(tree->randomSeed, 0.0f);
  EXPECT_LE(tree->randomSeed, 1.0f);
}

TEST_F(TreeAnimTest, TheWindBendsAgainstItsDirectionTheUpperPiecesMost) {
  LoadTree();
  tree->Setup();
  for (float wind : {1.0f, -2.0f}) {
    // With true the bend jumps straight to its target, so one call is enough and the second wind
    // does not start from the first one's bend.
    tree->AnimUpdate(3.0f, wind, true);
    // No sway, no noise: the bend is e_i * 10 * wind, e_i = 1 / (0.7 n - 0.3 i).
    for (int i = 0; i < 3; ++i) {
      // The divisors are 2.1, 1.8 and 1.5, so a wind of 1 bends the pieces by about -4.76, -5.56
      // and -6.67 degrees.
      const float e = 1.0f / (3.0f - (0.3f * i + 0.9f));
      EXPECT_NEAR(tree->angles[static_cast<std::size_t>(i)], -e * 10 * wind, 1e-4f)
          << wind << " " << i;
      // Euler angles read back between 0 and 360, so -6.67 appears as 353.33.
      EXPECT_NEAR(tree->pieces[static_cast<std::size_t>(i)]->localEulerAngles().z,
                  engine::Mathf::Repeat(-e * 10 * wind, 360), 1e-3f);
    }
  }
  // Without newSet the bend closes a frame's share (dt x 4) of the gap.
  const float before = tree->angles[2];
  tree->AnimUpdate(3.0f, 0.0f, false);
  EXPECT_NEAR(tree->angles[2], before * (1 - kFrame * 4), 1e-4f);
}

TEST_F(TreeAnimTest, ParkingAndPlacing) {
  LoadTree();
  tree->SetInActive();
  EXPECT_FALSE(tree->active);
  EXPECT_EQ(tree->transform()->position(), TreeAnim::kParked);
  tree->SetActive({30, 0, 40}, 1.5f);
  EXPECT_TRUE(tree->active);
  EXPECT_FLOAT_EQ(tree->placementOffset, 1.5f);
  EXPECT_EQ(tree->transform()->position(), Vector3(30, 0, 40));
  // The 3 is the unextended size; the placement offset of 1.5 does not enter it.
  EXPECT_EQ(tree->transform()->localScale(), Vector3(3, 3, 3))
      << "no tree animator: no extra scale";
}

TEST_F(TreeSceneTest, TreesAndBackgroundTreesFollowTheWindWithTheSameDampedSwing) {
  WindAndForce* wind = nullptr;
  BackgroundAnim* background = nullptr;
  auto pine = MakeSprite("Pine");
  Load([&](SceneBuilder& b) {
    AddHub(b);
    wind = b.Object("Wind").Add<WindAndForce>([](WindAndForce& w) { w.windDir = 1; });
    SCENE_LINK(b, wind, clock, "Hub/HubClock");
    AddAnimator(b, {pine}, {AddTemplate(b, "PineTemplate")});
    background = b.Object("Background").Add<BackgroundAnim>();
  });
  float highest = 0;
  float firstAbove = -1;
  for (int frame = 1; frame <= 32 * 60; ++frame) {
    StepFrames(1);
    // Only the first crossing is kept, since a damped swing may pass 1 several times before it
    // settles.
    if (firstAbove < 0 && animator->myForce > 1) firstAbove = frame * kFrame;
    highest = std::max(highest, animator->myForce);
  }
  EXPECT_GT(firstAbove, 0.5f);
  EXPECT_LT(firstAbove, 1.5f);
  EXPECT_GT(highest, 1.5f) << "it swings past the wind";
  EXPECT_LT(highest, 1.9f);
  EXPECT_NEAR(animator->myForce, 1.0f, 1e-3f) << "and settles on it";
  EXPECT_FLOAT_EQ(background->myForce, animator->myForce);
  EXPECT_FLOAT_EQ(background->animTime, animator->animTime);
  EXPECT_GT(animator->animTime, 60 * 1.5f * 0.9f) << "strong wind runs the wind time faster";
}

TEST_F(TreeSceneTest, FacingTheAxis) {
  FaceCenter* onAxis = nullptr;
  FaceCenter* offAxis = nullptr;
  Load([&](SceneBuilder& b) {
    onAxis = b.Object("OnAxis").At({0, 5, 0}).Add<FaceCenter>([](FaceCenter& f) {
      f.localRot = {0, 30, 0};
    });
    offAxis = b.Object("OffAxis").At({10, 3, 0}).Add<FaceCenter>([](FaceCenter& f) {
      f.localRot = {0, 0, 10};
    });
  });
  // On the axis there is no horizontal direction to face, so localRot alone remains.
  EXPECT_TRUE(onAxis->transform()->rotation() == Quaternion::Euler(0, 30, 0))
      << "faced when enabled";
  const Vector3 forward = offAxis->transform()->forward();
  // From (10, 3, 0) the axis lies along -x; the height of 3 must not tilt the view.
  EXPECT_LT((forward - Vector3(-1, 0, 0)).magnitude(), 1e-5f);
  EXPECT_NEAR(offAxis->transform()->eulerAngles().z, 10, 1e-3f);

  // Unmoved, an unforced facing leaves a turned object alone; moved, it faces again.
  offAxis->transform()->SetRotation(Quaternion::identity);
  offAxis->FaceIt(false);
  EXPECT_TRUE(offAxis->transform()->rotation() == Quaternion::identity);
  offAxis->transform()->SetPosition({0, 3, -10});
  offAxis->FaceIt(false);
  EXPECT_LT((offAxis->transform()->forward() - Vector3(0, 0, 1)).magnitude(), 1e-5f);
  // The rolls add up: 10 from localRot and 20 from the animation.
  offAxis->FaceIt(Quaternion::Euler(0, 0, 20));
  EXPECT_NEAR(offAxis->transform()->eulerAngles().z, 30, 1e-3f)
      << "the animation follows the facing";
}

TEST_F(TreeSceneTest, FoliageSwaysWithinItsRangeFasterInTurbulence) {
  FoliageSway* sway = nullptr;
  Load([&](SceneBuilder& b) {
    SceneNode bush = b.Object("Bush").At({0, 0, 20});
    bush.Add<FaceCenter>();
    sway = bush.Add<FoliageSway>([](FoliageSway& s) { s.range = 12; });
  });
  ASSERT_TRUE(sway->faceCenter) << "found on its object";
  EXPECT_GE(sway->offset, 0.0f);
  EXPECT_LE(sway->offset, 345.0f);
  // The offset is random at the start; zeroing it makes the angle depend on time alone.
  sway->offset = 0;
  EXPECT_NEAR(sway->SwayAngle(0), -12, 1e-4f);
  EXPECT_NEAR(sway->SwayAngle(1 / 1.2f), 0, 1e-4f) << "halfway up the ping-pong";
  EXPECT_NEAR(sway->SwayAngle(1 / 0.6f), 12, 1e-4f);
  WindAndForce::FoliageMulti = 2;
  // Twice the multiplier doubles the rate, so the time that gave 0 now reaches the top.
  EXPECT_NEAR(sway->SwayAngle(1 / 1.2f), 12, 1e-4f);

  StepFrames(3);
  // Computed after the frames, at the clock value the last one used; Repeat matches a negative
  // sway to the 0 to 360 reading.
  const float expected =
      engine::Mathf::Repeat(sway->SwayAngle(engine::Time::realtimeSinceStartup()), 360);
  EXPECT_NEAR(sway->transform()->eulerAngles().z, expected, 1e-2f);
}

TEST_F(TreeSceneTest, TheSwapperCyclesItsSprites) {
  auto a = MakeSprite("A"), b1 = MakeSprite("B"), c = MakeSprite("C"), other = MakeSprite("X");
  EXPECT_EQ(TreeSwapper::GetNextSprite(a), a) << "no swapper: the sprite itself";
  TreeSwapper* swapper = nullptr;
  Load([&](SceneBuilder& b) {
    swapper = b.Object("Swapper").Add<TreeSwapper>([&](TreeSwapper& s) {
      s.treeSprites = {a, b1, c};
    });
  });
  EXPECT_EQ(TreeSwapper::GetNextSprite(a), b1);
  // The last of three wraps round to the first.
  EXPECT_EQ(TreeSwapper::GetNextSprite(c), a);
  // A sprite outside the list steps as if it were the first entry; with a single entry, below,
  // that step wraps back onto it.
  EXPECT_EQ(TreeSwapper::GetNextSprite(other), b1);
  swapper->treeSprites = {a};
  EXPECT_EQ(TreeSwapper::GetNextSprite(other), a);
  EXPECT_EQ(TreeSwapper::GetNextSprite(a), a);
}

}  // namespace
}  // namespace game::testing
