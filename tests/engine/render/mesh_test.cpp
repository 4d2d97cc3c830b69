/*
 * Checks mesh building, bounds, normals, validation, combining and the record of immediate draws.
 * Most tests start from Ribbon, whose size and corner positions are easy to work out by hand.
 * Invalid data is refused with a log entry and leaves the mesh as it was, while MeshFilter gives
 * each object its own mesh copy on first access. Immediate draws are listed in RenderState under
 * the material last made current, until the frame ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_state.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;

class MeshTest : public test::EngineTest {};

// A ribbon of n points along +z, each with an inner, middle and outer vertex, as the
// spiral effect builds it (without the twist).
std::shared_ptr<Mesh> Ribbon(int n, float radius, float width, float depth) {
  std::vector<Vector3> v;
  std::vector<int> t;
  for (int k = 0; k < n; ++k) {
    // Runs from 0 at the first point to 1 at the last, so n must be at least 2; with one point
    // this would be 0 / 0. At 0 the radius and width vanish too, and the first three vertices
    // coincide.
    const float b = static_cast<float>(k) / static_cast<float>(n - 1);
    const Vector3 c(0, 0, b * depth);
    const float r = radius * b, w = width * b;
    v.push_back(c + Vector3(0, r - w, 0));
    v.push_back(c + Vector3(0, r, 0));
    v.push_back(c + Vector3(0, r + w, 0));
  }
  for (int k = 0; k + 1 < n; ++k) {
    const int i = 3 * k;
    // Four triangles join each point to the next. For i = 0 they are 0 3 1, 3 4 1, 1 4 2 and 4 5
    // 2: two between the inner and middle edges, two between the middle and outer ones.
    for (int idx : {i, i + 3, i + 1, i + 3, i + 4, i + 1, i + 1, i + 4, i + 2, i + 4, i + 5, i + 2})
      t.push_back(idx);
  }
  auto mesh = std::make_shared<Mesh>("Ribbon");
  mesh->SetVertices(v);
  mesh->SetTriangles(t, 0);
  mesh->RecalculateBounds();
  return mesh;
}

TEST_F(MeshTest, GeneratedMeshBoundsEncloseEveryVertex) {
  auto mesh = Ribbon(2, 3.0f, 0.5f, 4.0f);
  EXPECT_EQ(mesh->vertexCount(), 6);
  EXPECT_EQ(mesh->indexCount(), 12);
  EXPECT_EQ(mesh->bounds().min(), Vector3(0.0f, 0.0f, 0.0f));
  // The second point has radius 3 and width 0.5, so its vertices lie at y 2.5, 3 and 3.5 with z 4.
  // The minimum comes from the first point at the origin.
  EXPECT_EQ(mesh->bounds().max(), Vector3(0.0f, 3.5f, 4.0f));

  // A renderer's world bounds follow its object.
  GameObject* go = Make("Spiral");
  go->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
  auto* r = go->AddComponent<MeshRenderer>();
  go->transform()->SetPosition(Vector3(10, 0, 0));
  go->transform()->SetLocalScale(Vector3(2, 2, 2));
  // Scaled first and moved after: y 3.5 * 2 = 7 and z 4 * 2 = 8, while x is 0 * 2 + 10 for every
  // vertex.
  EXPECT_EQ(r->bounds().min(), Vector3(10.0f, 0.0f, 0.0f));
  EXPECT_EQ(r->bounds().max(), Vector3(10.0f, 7.0f, 8.0f));

  // With no vertices left, the bounds must shrink to zero size and not keep the old box.
  mesh->Clear();
  mesh->RecalculateBounds();
  EXPECT_EQ(mesh->bounds().size(), Vector3());
}

TEST_F(MeshTest, NormalsFaceTheViewerOfClockwiseTriangles) {
  Mesh quad("Quad");
  const std::vector<Vector3> v = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
  quad.SetVertices(v);
  // Seen from -z, the corners 0, 1, 2 go up and then right, which is clockwise. The edges (0, 1,
  // 0) and (1, 1, 0) have the cross product (0, 0, -1), pointing back at that viewer.
  quad.SetTriangles(std::vector<int>{0, 1, 2, 2, 3, 0}, 0);
  quad.RecalculateNormals();
  ASSERT_EQ(quad.normals().size(), 4u);
  for (const Vector3& n : quad.normals()) EXPECT_EQ(n, Vector3(0, 0, -1));
}

TEST_F(MeshTest, MismatchedChannelsAndIndicesAreRefused) {
  auto mesh = Ribbon(2, 1.0f, 0.5f, 1.0f);
  const std::vector<int> before = mesh->GetTriangles(0);

  // Six vertices allow indices 0 to 5. One bad index refuses the whole list, so the triangles set
  // before stay.
  mesh->SetTriangles(std::vector<int>{0, 1, 6}, 0);
  EXPECT_EQ(mesh->GetTriangles(0), before);
  EXPECT_TRUE(LogContains("triangle index 6 is outside its 6 vertices"));

  mesh->SetTriangles(std::vector<int>{0, 1}, 0);
  EXPECT_EQ(mesh->GetTriangles(0), before);
  EXPECT_TRUE(LogContains("not a multiple of 3"));

  mesh->SetUVs(std::vector<Vector2>(5));
  EXPECT_TRUE(mesh->uv().empty());
  EXPECT_TRUE(LogContains("Mesh 'Ribbon': uv has 5 entries for 6 vertices"));

  mesh->SetTriangles(std::vector<int>{0, 1, 2}, 1);
  EXPECT_TRUE(LogContains("sub-mesh 1 does not exist"));
  // The sub-mesh has to exist before it can take triangles. The count is then the ribbon's 12
  // indices plus these 3.
  mesh->SetSubMeshCount(2);
  mesh->SetTriangles(std::vector<int>{0, 1, 2}, 1);
  EXPECT_EQ(mesh->indexCount(), 15);

  // Fewer vertices than the triangles use: the triangles go, with a warning.
  mesh->SetVertices(std::vector<Vector3>(3));
  // The indices of both sub-meshes go, not just those that point past the third vertex.
  EXPECT_EQ(mesh->indexCount(), 0);
  EXPECT_TRUE(LogContains("the triangles are cleared"));
}

TEST_F(MeshTest, FilterCopiesTheSharedMeshOnFirstAccess) {
  auto asset = Ribbon(3, 1.0f, 0.5f, 1.0f);
  auto* filter = Make("Mist")->AddComponent<MeshFilter>();
  filter->SetSharedMesh(asset);

  std::shared_ptr<Mesh> own = filter->mesh();
  // Ribbon(3, ...) has nine vertices, so replacing them with nine keeps its triangles valid. The
  // asset's first vertex must stay at the origin.
  own->SetVertices(std::vector<Vector3>(9, Vector3(5, 5, 5)));

  EXPECT_NE(own, asset);
  EXPECT_EQ(filter->mesh(), own);
  EXPECT_EQ(filter->sharedMesh(), own);
  EXPECT_EQ(own->name, "Ribbon Instance");
  EXPECT_EQ(asset->vertices()[0], Vector3(0, 0, 0));

  auto made = std::make_shared<Mesh>("Made");
  filter->SetMesh(made);
  EXPECT_EQ(filter->mesh(), made) << "a mesh given as the object's own is not copied";
}

TEST_F(MeshTest, CombineMeshesPlacesPartsAndDrawsAreRecordedForTheFrame) {
  auto a = Ribbon(2, 1.0f, 0.5f, 1.0f);
  auto b = Ribbon(2, 1.0f, 0.5f, 1.0f);
  const CombineInstance parts[] = {{a, 0, Matrix4x4::identity},
                                   {nullptr, 0, Matrix4x4::identity},
                                   {b, 0, Matrix4x4::Translate(Vector3(0, 10, 0))}};
  Mesh combined("Combined");
  // The part without a mesh is skipped and adds no vertices: 6 + 6 = 12.
  combined.CombineMeshes(parts, true, true);
  EXPECT_EQ(combined.vertexCount(), 12);
  EXPECT_EQ(combined.subMeshCount(), 1);
  // The first part fills index slots 0 to 11. Slot 12 is the second part's index 0, raised by the
  // 6 vertices before it.
  EXPECT_EQ(combined.GetTriangles(0)[12], 6) << "the second part's indices follow the first's";
  // The second ribbon reaches y 1 + 0.5 = 1.5 and is moved up by 10.
  EXPECT_EQ(combined.bounds().max(), Vector3(0.0f, 11.5f, 1.0f));

  Material line(Shader::Find("Hidden/Internal-Colored"));
  line.name = "Line";
  // Makes this material current. DrawMeshNow takes no material, so the draw is recorded under the
  // one whose pass was set last.
  line.SetPass(0);
  Graphics::DrawMeshNow(combined, Matrix4x4::identity);
  const auto& draws = RenderState::Get().meshDraws;
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].mesh, "Combined");
  EXPECT_EQ(draws[0].indexCount, 24);
  EXPECT_EQ(draws[0].material, "Line");
  StepFrames(1);
  EXPECT_TRUE(RenderState::Get().meshDraws.empty());
}

}  // namespace
