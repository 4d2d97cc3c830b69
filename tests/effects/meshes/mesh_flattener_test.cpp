/*
 * Checks the live flattener against the matrix deformer, against its own inverse mapping and
 * against the meshes it writes. The mesh tests add children under the inactive set, call Flattener
 * to configure and wake the component, step a frame and recompute the vertices from kCorners.
 * Settings and poses changed between frames must show in the next one, while the choice of
 * children is settled on waking.
 */
#include "effects/meshes/mesh_flattener.h"

#include <gtest/gtest.h>

#include <vector>

#include "effects/meshes/mesh_matrix.h"
#include "tests/effects/meshes/mesh_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class MeshFlattenerTest : public StageSetTest {
 protected:
  // Activates the set last, so the component wakes with these settings and with the children made
  // so far.
  MeshFlattener* Flattener(Vector3 scale, float yOffset) {
    MeshFlattener* flattener = set->AddComponent<MeshFlattener>();
    flattener->scale = scale;
    flattener->yOffset = yOffset;
    set->SetActive(true);
    return flattener;
  }
  // Takes each original corner to world space, flattens it there and brings it back to the child's
  // space. Starting from kCorners means that a mesh warped twice, from its own earlier output,
  // would not match.
  void ExpectWarped(const MeshFlattener* f, engine::GameObject* child) {
    const engine::Transform* t = child->transform();
    const std::vector<Vector3>& v = MeshOf(child)->vertices();
    // Stops on a size mismatch, because the loop indexes kCorners by the mesh's vertex count.
    ASSERT_EQ(v.size(), kCorners.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      ExpectNear(v[i], t->InverseTransformPoint(f->ToFlatPos(t->TransformPoint(kCorners[i]))),
                 1e-5f);
    }
  }
};

// The live flattener shears by the scaled depth, the matrix deformer by the unscaled one:
// yOffset 0.75 at a depth scale of 0.25 is a skew of 0.1875.
TEST_F(MeshFlattenerTest, MatchesTheMatrixDeformerAndRoundTrips) {
  MeshFlattener* flattener = Flattener({0.5f, 2, 0.25f}, 0.75f);
  engine::GameObject* other = Make("Other");
  other->SetActive(false);
  other->transform()->SetPosition({1, 2, 3});
  // Each mapping works in its own object's space, so the two can agree only when both objects have
  // the same pose.
  other->transform()->SetRotation(set->transform()->rotation());
  MeshMatrix* matrix = other->AddComponent<MeshMatrix>();
  matrix->scale = {0.5f, 2, 0.25f};
  matrix->skew = 0.1875f;
  other->SetActive(true);
  for (const Vector3& p : kProbes) {
    SCOPED_TRACE(p.x);
    ExpectNear(flattener->ToFlatPos(p), matrix->ToFlatPos(p), 1e-4f);
    ExpectNear(flattener->ToWorldPos(flattener->ToFlatPos(p)), p, 1e-4f);
  }
  engine::GameObject* marker = Make("Marker");
  marker->transform()->SetPosition({-4, 0.5f, 7});
  ExpectNear(flattener->FlattenTransfrom(marker->transform()), flattener->ToFlatPos({-4, 0.5f, 7}),
             1e-6f);
}

TEST_F(MeshFlattenerTest, FollowsSettingsAndPosesEveryFrame) {
  engine::GameObject* box = MeshChild("Box", {0, 1, 2});
  MeshFlattener* flattener = Flattener({1, 0.5f, 0.5f}, 0.5f);
  StepFrames(1);
  ExpectWarped(flattener, box);

  flattener->yOffset = 2;
  box->transform()->SetLocalPosition({1, -1, 4});
  set->transform()->SetRotation(engine::Quaternion::Euler(10, 0, 0));
  StepFrames(1);
  ExpectWarped(flattener, box);
  // After the frame these fields hold the offset and the child's world position that the frame
  // used.
  EXPECT_EQ(flattener->checkOffset, 2.0f);
  EXPECT_EQ(flattener->checkPos[0], box->transform()->position());
}

TEST_F(MeshFlattenerTest, TakesOnlyChildrenActiveWhenCreated) {
  engine::GameObject* box = MeshChild("Box", {0, 1, 2});
  engine::GameObject* hidden = MeshChild("Hidden", {3, 0, -1});
  hidden->SetActive(false);
  MeshFlattener* flattener = Flattener({1, 0.5f, 0.5f}, 0.5f);
  // Active again before the first frame, yet still left out: only Box was active when the set
  // woke.
  hidden->SetActive(true);
  StepFrames(1);
  ASSERT_EQ(flattener->meshTransform.size(), 1u);
  ExpectWarped(flattener, box);
  EXPECT_EQ(MeshOf(hidden), asset);
}

}  // namespace
}  // namespace game::testing
