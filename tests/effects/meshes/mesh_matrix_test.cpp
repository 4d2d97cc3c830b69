/*
 * Checks a deformer that fixes its mapping when it wakes and gives the children warped meshes of
 * their own. ToFlatPos and ToWorldPos are tested as a pair of inverse point mappings, and the mesh
 * tests compare vertices with Expected, which sends the original corners through the same mapping.
 * Children must exist before Deformer activates the set. After that, a frame rewrites a child only
 * while its transform's changed flag is up.
 */
#include "effects/meshes/mesh_matrix.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/effects/meshes/mesh_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class MeshMatrixTest : public StageSetTest {
 protected:
  // Scale and skew have to be in place before the activation, since the mapping is built then and
  // later changes to them do not reach it.
  MeshMatrix* Deformer(Vector3 scale, float skew) {
    MeshMatrix* deformer = set->AddComponent<MeshMatrix>();
    deformer->scale = scale;
    deformer->skew = skew;
    set->SetActive(true);
    return deformer;
  }
  // Where the deformation puts a child's vertex, in the child's own space.
  static Vector3 Expected(const MeshMatrix* d, const engine::GameObject* child, Vector3 v) {
    const engine::Transform* t = child->transform();
    return t->InverseTransformPoint(d->ToFlatPos(t->TransformPoint(v)));
  }
};

TEST_F(MeshMatrixTest, NeutralSettingsChangeNothing) {
  engine::GameObject* box = MeshChild("Box", {0, 1, 2});
  MeshMatrix* deformer = Deformer({1, 1, 1}, 0);
  // With scale 1 and skew 0 the mapping is the identity in the set's space, so world points come
  // back unchanged although the set is moved and turned.
  for (const Vector3& p : kProbes) {
    ExpectNear(deformer->ToFlatPos(p), p, 1e-5f);
    ExpectNear(deformer->ToWorldPos(p), p, 1e-5f);
  }
  StepFrames(1);
  const std::vector<Vector3>& v = MeshOf(box)->vertices();
  for (std::size_t i = 0; i < v.size(); ++i) ExpectNear(v[i], kCorners[i], 1e-5f);
}

// In the set's own space: x' = 0.5 x, y' = 2 y + 0.75 z, z' = 0.25 z.
TEST_F(MeshMatrixTest, ToFlatPosShearsHeightByDepthInTheSetsSpace) {
  MeshMatrix* deformer = Deformer({0.5f, 2, 0.25f}, 0.75f);
  const engine::Transform* s = set->transform();
  // Worked through: x = 0.5 x 2 = 1, y = 2 x 1 + 0.75 x 4 = 5, z = 0.25 x 4 = 1. The mapping takes
  // world points, so the local point goes out to world space first and the result comes back.
  const Vector3 local(2, 1, 4);
  ExpectNear(s->InverseTransformPoint(deformer->ToFlatPos(s->TransformPoint(local))), {1, 2 + 3, 1},
             1e-5f);
  // The set's origin stays put.
  ExpectNear(deformer->ToFlatPos({1, 2, 3}), {1, 2, 3}, 1e-5f);
}

TEST_F(MeshMatrixTest, ToWorldPosUndoesToFlatPos) {
  MeshMatrix* deformer = Deformer({0.5f, 2, 0.25f}, 0.75f);
  for (const Vector3& p : kProbes) {
    SCOPED_TRACE(p.x);
    ExpectNear(deformer->ToWorldPos(deformer->ToFlatPos(p)), p, 1e-4f);
    // The reverse order matters too: each function has to undo the other, whichever runs first.
    ExpectNear(deformer->ToFlatPos(deformer->ToWorldPos(p)), p, 1e-4f);
  }
}

TEST_F(MeshMatrixTest, WarpsChildrenIncludingInactiveOnesButNotFinishTagged) {
  engine::GameObject* box = MeshChild("Box", {0, 1, 2});
  engine::GameObject* hidden = MeshChild("Hidden", {3, 0, -1});
  hidden->SetActive(false);
  engine::GameObject* kept = MeshChild("Kept", {-2, 0, 4});
  kept->SetTag("Finish");
  MeshMatrix* deformer = Deformer({1, 0.5f, 0.5f}, 0.5f);
  // Box and Hidden are taken, Kept is left out by its tag.
  ASSERT_EQ(deformer->meshTransform.size(), 2u);
  StepFrames(1);
  for (engine::GameObject* child : {box, hidden}) {
    SCOPED_TRACE(child->name());
    const std::vector<Vector3>& v = MeshOf(child)->vertices();
    for (std::size_t i = 0; i < v.size(); ++i) {
      ExpectNear(v[i], Expected(deformer, child, kCorners[i]), 1e-5f);
    }
    // A warped child must have left the shared asset for a mesh of its own, or its siblings would
    // be warped along with it.
    EXPECT_NE(MeshOf(child), asset);
  }
  EXPECT_EQ(MeshOf(kept), asset);
  EXPECT_EQ(asset->vertices(), kCorners);  // the shared asset is never written
}

// The changed flag says which children are rewritten; the deformer never lowers it.
TEST_F(MeshMatrixTest, RewritesAChildOnlyWhileItsChangedFlagIsUp) {
  engine::GameObject* box = MeshChild("Box", {0, 1, 2});
  MeshMatrix* deformer = Deformer({1, 0.5f, 0.5f}, 0.5f);
  engine::Transform* t = box->transform();
  StepFrames(1);
  EXPECT_TRUE(t->hasChanged);

  // The flag is still up after the rewrite, so it is lowered by hand here to get frames in which
  // the child counts as unchanged.
  t->hasChanged = false;
  // The warp does not give these values for the corners, so a rewrite in the next two frames would
  // show.
  const std::vector<Vector3> marker(4, Vector3(9, 9, 9));
  MeshOf(box)->SetVertices(marker);
  StepFrames(2);
  EXPECT_EQ(MeshOf(box)->vertices(), marker);

  // Moving the child raises the flag again. The next frame must then start from the original
  // corners, not from the marker values now in the mesh.
  t->SetLocalPosition({0, 3, 5});
  StepFrames(1);
  EXPECT_TRUE(t->hasChanged);
  for (std::size_t i = 0; i < kCorners.size(); ++i) {
    ExpectNear(MeshOf(box)->vertices()[i], Expected(deformer, box, kCorners[i]), 1e-5f);
  }
  // The corners lie symmetrically about the child's origin and the mapping is affine, so the
  // centre of the bounds is the image of that origin. Bounds left over from before the rewrite
  // would miss it.
  EXPECT_NEAR(MeshOf(box)->bounds().center.y, Expected(deformer, box, {0, 0, 0}).y, 1e-5f);
}

TEST_F(MeshMatrixTest, MatricesAreFixedWhenCreated) {
  MeshMatrix* deformer = Deformer({1, 1, 1}, 0.5f);
  const Vector3 before = deformer->ToFlatPos({0, 0, 10});
  deformer->skew = 3;
  deformer->scale = {2, 2, 2};
  // The mapping also keeps the pose the set had on waking, so moving the set afterwards makes no
  // difference.
  set->transform()->SetPosition({50, 0, 0});
  ExpectNear(deformer->ToFlatPos({0, 0, 10}), before, 1e-5f);
}

}  // namespace
}  // namespace game::testing
