/*
 * These tests check the vignette's ring mesh, the bones that move its rings and the flicker that
 * scales the inner one. The mesh is built in the first stepped frame, so tests that change the
 * rig's inputs do so before stepping. From then on the bones are placed and scaled from the view's
 * half size of 10 by 5, the room's sizes, the fade's factor and the flicker. The last tests cover
 * index wrapping and a missing effect camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/render/mesh.h"
#include "tests/framework/fade/effect_rig.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

class VignetteTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneManager::ClearRegistry();
    SceneManager::Register("VignetteScene", [this](Scene&) {
      rig.Build();
      // The near plane is moved while the scene is built, before the vignette's first frame, so
      // the offset of 0.51 checked later follows from this 0.5.
      rig.cam->SetNearClipPlane(0.5f);
    });
    LoadSceneNow("VignetteScene");
  }
  Transform* Bone(int i) const { return rig.vignette->radii[i].get(); }

  EffectRig rig;
};

TEST_F(VignetteTest, StartBuildsTheThreeRingMeshBoundToTheRadii) {
  StepFrames(1);
  const std::shared_ptr<Mesh>& mesh = rig.skin->sharedMesh;
  ASSERT_TRUE(mesh);
  EXPECT_EQ(mesh->name, "VignetteMesh");
  EXPECT_EQ(rig.vignette->GetComponent<MeshFilter>()->sharedMesh(), mesh);
  // Three rings of 40 points give 120 vertices. The two bands between them have 40 quads each, so
  // 80 quads x 6 indices make 480.
  ASSERT_EQ(mesh->vertexCount(), 120);
  ASSERT_EQ(mesh->indexCount(), 480);

  // Point p of every ring is the up vector turned by p x 9 degrees about forward.
  for (int ring = 0; ring < 3; ++ring) {
    ExpectNear(mesh->vertices()[40 * ring], {0, 1, 0}, "p 0");
    ExpectNear(mesh->vertices()[40 * ring + 20], {0, -1, 0}, "p 20");
    EXPECT_EQ(mesh->vertices()[40 * ring + 10], mesh->vertices()[10]);
    // Only the innermost ring carries u = 1; the other two have 0, so u falls from 1 to 0 across
    // the inner band and stays 0 across the outer one.
    EXPECT_EQ(mesh->uv()[40 * ring], ring == 0 ? Vector2(1, 0) : Vector2(0, 0));
    EXPECT_EQ(mesh->boneWeights()[40 * ring + 7].boneIndex0, ring);
    EXPECT_EQ(mesh->boneWeights()[40 * ring + 7].weight0, 1.0f);
  }
  ExpectNear(mesh->vertices()[10], Quaternion::AngleAxis(90, Vector3::forward) * Vector3::up,
             "p 10: a quarter turn");
  EXPECT_NEAR(std::abs(mesh->vertices()[10].x), 1.0f, 1e-4f);

  // Point 39 wraps to point 0 of the same ring; nothing fills ring 0's inside.
  const std::vector<int>& tris = mesh->GetTriangles(0);
  // The last 12 indices are point 39's two quads, one per band. Its neighbour wraps to 0, 40 and
  // 80; a plain p + 1 would give 40, 80 and 120, reaching into the next ring and then past the
  // last vertex.
  std::vector<int> last(tris.end() - 12, tris.end());
  EXPECT_EQ(last, (std::vector<int>{39, 0, 40, 39, 40, 79, 79, 40, 80, 79, 80, 119}));
  EXPECT_EQ(std::vector<int>(tris.begin(), tris.begin() + 6),
            (std::vector<int>{0, 1, 41, 0, 41, 40}));

  ASSERT_EQ(rig.skin->bones.size(), 3u);
  ASSERT_EQ(mesh->bindposes().size(), 3u);
  Vector3 p{0.3f, -0.2f, 0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rig.skin->bones[i].get(), Bone(i));
    // A bind pose takes the vignette's space into its bone's as the bones stood when
    // built: bone i at (0, 0, i), unscaled.
    ExpectNear(mesh->bindposes()[i].MultiplyPoint(p), p - Vector3(0, 0, static_cast<float>(i)),
               "bind pose");
  }
  EXPECT_EQ(rig.vignette->transform()->localPosition(), Vector3(0, 0, 0.51f))
      << "just in front of the near plane";
}

TEST_F(VignetteTest, RingsFollowViewRoomSizesAndFade) {
  rig.vignette->center = {0, 0};
  Vignette::SetSettings({2.0f, 3.0f});
  EXPECT_EQ(rig.vignette->centerSize, 2.0f);
  EXPECT_EQ(rig.vignette->edgeSize, 3.0f);
  StepFrames(1);
  // The start-up fade in runs the visibility backwards: the inner ring opens wide first.
  ExpectNear(Bone(0)->localScale(), Vector3(10, 5, 0) * (2.0f * Fade::VignetteFactor()), "opening");
  EXPECT_GT(Fade::VignetteFactor(), 0.99f);

  // One frame has run already, so 4.1 seconds more take the four-second start-up fade beyond its
  // end and the factor rests at 0.35.
  StepSeconds(4.1f);
  ASSERT_FLOAT_EQ(Fade::VignetteFactor(), 0.35f);
  const Vector3 s{10, 5, 0};
  ExpectNear(Bone(0)->localPosition(), {-10, -5, 0}, "centre at the lower left");
  ExpectNear(Bone(0)->localScale(), s * (2.0f * 0.35f), "inner ring");
  // The edge ring feels only a tenth of the fade: 0.1 x 0.35 + 0.9 = 0.935, times 3 gives 2.805,
  // so its x scale is 28.05. The inner ring takes the whole factor: 2 x 0.35 = 0.7, an x scale of
  // 7.
  ExpectNear(Bone(1)->localScale(), s * (3.0f * (0.1f * 0.35f + 0.9f)), "edge ring");
  ExpectNear(Bone(2)->localScale(), s * 6.0f, "outer ring");
  EXPECT_EQ(Bone(1)->localPosition(), Vector3(0, 0, 1)) << "the scene's positions stay";

  rig.vignette->center = {0.5f, 0.5f};
  EffectCam::SetGradientColor(Color::blue);
  StepFrames(1);
  ExpectNear(Bone(0)->localPosition(), {0, 0, 0}, "centre in the middle");
  EXPECT_EQ(rig.skin->sharedMaterial()->GetColor(Vignette::GradientColor), Color::blue);
}

TEST_F(VignetteTest, FlickerBreathesWithRealTimeNotGameTime) {
  rig.anim->flicker = 0;
  rig.anim->flickerSpeed = 0.7f;
  StepFrames(3, 0.25f);
  EXPECT_EQ(rig.anim->Flicker(), 1.0f) << "no depth, no breathing";

  rig.anim->flicker = 0.4f;
  for (int i = 0; i < 6; ++i) {
    engine_->Step(kFrame, 0.37f);  // real time runs apart from game time
    float real = Time::realtimeSinceStartup();
    // Noise of 1 leaves the factor at 1 and noise of 0 lowers it by the whole depth, to 0.6. The
    // bounds below allow a little slack because Perlin noise can slightly overshoot 0..1.
    float expected = (Mathf::PerlinNoise(real * 0.7f, 0.2f) - 1.0f) * 0.4f + 1.0f;
    EXPECT_FLOAT_EQ(rig.anim->Flicker(), expected);
    EXPECT_GE(rig.anim->Flicker(), 0.6f - 1e-3f);
    EXPECT_LE(rig.anim->Flicker(), 1.0f + 1e-3f);
    float inner = 10.0f * rig.vignette->centerSize * expected * Fade::VignetteFactor();
    EXPECT_NEAR(Bone(0)->localScale().x, inner, 1e-4f) << "the inner ring breathes";
  }
}

TEST_F(VignetteTest, WrapRingWrapsPointsIntoTheirRing) {
  struct Case {
    int point, ring, index;
  };
  // The point is reduced to 0..39 first and the ring's offset of 40 x ring added after. So -41
  // becomes 39, and in ring 1 that is 79. A bare C++ remainder would give -1 for it and land in
  // the ring before.
  for (Case c :
       {Case{40, 1, 40}, Case{-1, 0, 39}, Case{0, 2, 80}, Case{-41, 1, 79}, Case{85, 0, 5}}) {
    EXPECT_EQ(Vignette::WrapRing(c.point, c.ring), c.index) << c.point << "," << c.ring;
  }
}

TEST_F(VignetteTest, WithoutEffectCameraNothingIsBuiltOrMoved) {
  rig.vignette->effectCam = nullptr;
  // The mesh is cleared before the first frame, so finding it still empty shows that nothing was
  // built. Two frames with a single log line show that the warning is not repeated.
  rig.skin->sharedMesh = nullptr;
  StepFrames(2);
  EXPECT_FALSE(rig.skin->sharedMesh);
  EXPECT_EQ(Bone(0)->localScale(), Vector3(1, 1, 1));
  EXPECT_EQ(LogCount("effect camera or ring bones missing"), 1u);
}

}  // namespace
}  // namespace game::testing
