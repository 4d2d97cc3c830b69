/*
 * Checks a timed show that drives alpha, finish and blobAlpha on the funnel, and the hand-over of
 * these values to the linked spirals and blob each frame. LoadFunnel builds the hierarchy, links
 * the parts and steps one frame, so a test starts after the funnel's first update. ShowAnim takes
 * its first step within the call, and the tests then step time and read the values along the
 * schedule.
 */
#include <gtest/gtest.h>

#include "effects/meshes/spiral.h"
#include "effects/meshes/spiral_funnel.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_renderer.h"
#include "tests/effects/meshes/generated_mesh_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// The clock's funnel: two spirals and a blob at scale 2 under "Funnel".
class SpiralFunnelTest : public GeneratedMeshTest {
 protected:
  // spirals has two slots, so spiralCount must not exceed 2. With fewer, the remaining slots stay
  // null.
  void LoadFunnel(bool withBlob = true, int spiralCount = 2) {
    Load([&, withBlob, spiralCount](SceneBuilder& b) {
      SceneNode root = b.Object("Funnel");
      funnel = root.Add<SpiralFunnel>();
      for (int i = 0; i < spiralCount; ++i) {
        const std::string name = "Spiral" + std::to_string(i);
        spirals[i] = AddSpiral(b, name, root, [](Spiral& s) {
          s.pointsCount = 4;
          s.fade = engine::AnimationCurve::Constant(0, 1, 1);
        });
        b.Link(funnel, funnel->spirals, "spirals", "Funnel/" + name);
      }
      if (withBlob) {
        // The scale the blob loads with is its full size, which the funnel multiplies by
        // blobAlpha.
        blob = b.Object("Blob", root).Scaled({2, 2, 2}).Add<engine::SpriteRenderer>();
        SCENE_LINK(b, funnel, blob, "Funnel/Blob");
      }
    });
    StepFrames(1);
  }
  // Frames until the funnel's alpha first differs from `from` (at most `limit`).
  int FramesWhile(float from, int limit) {
    // A result equal to limit means that alpha never moved, so callers must check for a smaller
    // count. The exact comparison works because alpha rests at exactly 1 during the hold.
    int frames = 0;
    while (frames < limit && funnel->alpha == from) {
      StepFrames(1);
      ++frames;
    }
    return frames;
  }

  SpiralFunnel* funnel = nullptr;
  Spiral* spirals[2] = {nullptr, nullptr};
  engine::SpriteRenderer* blob = nullptr;
};

TEST_F(SpiralFunnelTest, AShowFadesInHoldsAndFadesOutInAboutSevenSeconds) {
  LoadFunnel();
  funnel->ShowAnim();
  // The first step runs inside the call.
  EXPECT_NEAR(funnel->alpha, engine::Mathf::SmoothStep(0, 1, kFrame * 0.55f), 1e-6f);
  // finish starts from 0.55, not 0, and advances by 0.4 a second, so it is done after 1 / 0.4 =
  // 2.5 s. For alpha the rate of 0.55 gives 1 / 0.55, about 1.82 s.
  EXPECT_NEAR(funnel->finish, engine::Mathf::SmoothStep(0.55f, 1, kFrame * 0.4f), 1e-6f);
  EXPECT_EQ(funnel->blobAlpha, 0);

  StepSeconds(0.9f);
  EXPECT_EQ(funnel->blobAlpha, 0) << "the blob waits a second";
  EXPECT_GT(funnel->alpha, 0.3f);
  EXPECT_LT(funnel->alpha, 1);
  StepSeconds(1.0f);  // 1.9 s
  EXPECT_EQ(funnel->alpha, 1) << "in after about 1.82 s";
  EXPECT_GT(funnel->blobAlpha, 0.5f);
  StepSeconds(0.75f);  // 2.65 s
  EXPECT_EQ(funnel->blobAlpha, 1);
  EXPECT_EQ(funnel->finish, 1) << "finished after about 2.5 s";

  // The hold begins at about 1.82 s and lasts 3.5 s, so it ends at about 5.32 s, just after this
  // point. The 32 frames allowed below leave room for that.
  StepSeconds(2.65f);  // 5.3 s: the 3.5 s hold still runs
  EXPECT_EQ(funnel->alpha, 1);
  // The fade in's overshoot carries over: the first value out is past one plain step.
  const int holdFrames = FramesWhile(1, 32);
  EXPECT_LT(holdFrames, 32);
  EXPECT_LT(funnel->alpha, engine::Mathf::SmoothStep(1, 0, kFrame * 0.6f));
  // On the way out the blob has no delay of its own and shares the funnel's alpha.
  EXPECT_EQ(funnel->blobAlpha, funnel->alpha);

  // The fade out advances by 0.6 a second and needs about 1.67 s, so this step covers all of it.
  StepSeconds(1.75f);
  EXPECT_EQ(funnel->alpha, 0);
  EXPECT_EQ(funnel->blobAlpha, 0);
  EXPECT_EQ(funnel->finish, 1);
}

TEST_F(SpiralFunnelTest, EveryFrameTheSpiralsAndTheBlobFollowTheFunnel) {
  LoadFunnel();
  // No show is running, so these values stay as set and the frame only passes them on.
  funnel->alpha = 0.25f;
  funnel->finish = 0.75f;
  funnel->blobAlpha = 0.5f;
  StepFrames(1);
  for (Spiral* spiral : spirals) {
    EXPECT_EQ(spiral->alpha, 0.25f);
    EXPECT_EQ(spiral->finish, 0.75f);
  }
  EXPECT_EQ(blob->color, engine::Color(1, 1, 1, 0.5f));
  EXPECT_EQ(blob->transform()->localScale(), Vector3(1, 1, 1)) << "2 x 0.5";
  // The spirals draw what the funnel gave them in the same frame.
  EXPECT_EQ(spirals[0]->mesh->colors32().back().a, 63) << "0.25 x 255";
}

TEST_F(SpiralFunnelTest, TwoOverlappingShowsEndLikeOne) {
  LoadFunnel();
  funnel->ShowAnim();
  StepSeconds(1);
  // Starts while the first show is still fading in, so both are in progress at once and alpha must
  // still keep within 0 to 1.
  funnel->ShowAnim();
  // Nine seconds of frames, enough for the second show's seven or so to run out.
  for (int frame = 0; frame < 32 * 9; ++frame) {
    StepFrames(1);
    ASSERT_GE(funnel->alpha, 0);
    ASSERT_LE(funnel->alpha, 1);
  }
  EXPECT_EQ(funnel->alpha, 0);
  EXPECT_EQ(funnel->blobAlpha, 0);
  EXPECT_EQ(funnel->finish, 1);
}

TEST_F(SpiralFunnelTest, WithoutABlobOrASpiralItWarnsAndTheShowStillRuns) {
  LoadFunnel(false, 1);
  EXPECT_EQ(LogCount("SpiralFunnel on Funnel: no blob sprite"), 1u);
  EXPECT_EQ(LogCount("SpiralFunnel on Funnel: 1 spirals set of the 2"), 1u);
  funnel->ShowAnim();
  // Longer than a whole show, so the remaining spiral must have been faded out again.
  StepSeconds(7.5f);
  EXPECT_EQ(funnel->alpha, 0);
  EXPECT_EQ(spirals[0]->alpha, 0);
}

}  // namespace
}  // namespace game::testing
