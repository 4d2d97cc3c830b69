/*
 * Checks a curved band mesh generated from a radius, an angle range, a row count and two edge
 * curves. LoadMist builds a scene with a sorter and one band, whose mesh is ready when the load
 * returns, and the tests read the vertices, texture coordinates and triangles straight from it.
 * Settings changed later take effect only once updateMesh is set, at the next late update. Without
 * a mesh filter and renderer the band still builds its mesh and warns once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects/meshes/mist_piece.h"
#include "effects/sorting/sort_renderers.h"
#include "engine/math/mathf.h"
#include "tests/effects/meshes/generated_mesh_fixture.h"

namespace game::testing {
namespace {

using engine::AnimationCurve;
using engine::Vector2;
using engine::Vector3;

class MistPieceTest : public GeneratedMeshTest {
 protected:
  // The caller's set runs after the constant edge curves are assigned, so it can replace them as
  // well as set the other fields.
  template <typename Setter>
  void LoadMist(Setter&& set, Vector3 at = Vector3::zero) {
    Load([&](SceneBuilder& b) {
      AddSorter(b, b.Object("Hub"), kWide, false);
      SceneNode node = b.Object("Mist").At(at);
      node.Add<engine::MeshFilter>();
      renderer = node.Add<engine::MeshRenderer>();
      mist = node.Add<MistPiece>([&](MistPiece& m) {
        m.topCurve = AnimationCurve::Constant(0, 1, 1);
        m.bottomCurve = AnimationCurve::Constant(0, 1, -1);
        set(m);
      });
    });
  }
  // Each LoadMist sets both pointers anew, so they refer to the scene loaded last.
  MistPiece* mist = nullptr;
  engine::MeshRenderer* renderer = nullptr;
};

TEST_F(MistPieceTest, ColumnsComeFromTheSpanAndRowsStayWithinTwoToEight) {
  struct Case {
    float angleRange;
    int rows;
    int columns, keptRows;
  };
  // One column per 4 degrees, with ties going to the even number: 14 / 4 = 3.5 gives 4, while 10 /
  // 4 = 2.5 gives 2.
  for (Case c : {Case{90, 4, 22, 4},   // 22.5 columns round to the even 22
                 Case{90, 12, 22, 8},  // at most 8 rows
                 Case{14, 2, 4, 2},    // 3.5 rounds to 4
                 Case{10, 3, 2, 3},    // 2.5 rounds to 2
                 Case{2, 1, 2, 2},     // a band needs 2 columns and 2 rows
                 Case{0, 0, 2, 2}, Case{-40, -3, 2, 2}}) {
    LoadMist([&](MistPiece& m) {
      m.angleRange = c.angleRange;
      m.rows = c.rows;
    });
    const engine::Mesh& mesh = *mist->mesh;
    EXPECT_EQ(mist->pointCount, c.columns) << c.angleRange;
    // The limit is written back into the field: 12 reads back as 8, and 0 or -3 as 2.
    EXPECT_EQ(mist->rows, c.keptRows) << c.rows;
    EXPECT_EQ(mesh.vertexCount(), c.columns * c.keptRows) << c.angleRange;
    // Each cell between neighbouring columns and rows takes two triangles, so 22 columns by 4 rows
    // give 6 x 21 x 3 = 378 indices.
    EXPECT_EQ(mesh.indexCount(), 6 * (c.columns - 1) * (c.keptRows - 1)) << c.angleRange;
    for (const Vector3& v : mesh.vertices()) {
      ASSERT_FALSE(std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z)) << c.angleRange;
    }
  }
}

TEST_F(MistPieceTest, TheBandWrapsRoundTheAxisBetweenItsEdgeCurves) {
  LoadMist([](MistPiece& m) {
    m.radius = 2;
    m.angleRange = 100;  // 25 columns: the middle one faces +z
    m.rows = 3;
    m.textureRepeat = 2;
    m.textureOffset = 0.5f;
  });
  const engine::Mesh& mesh = *mist->mesh;
  // Half the span is 50 degrees, so the ends lie at x of about 1.532 either side and z of about
  // 1.286, while the middle column reaches z = 2.
  const float x = 2 * std::sin(50 * engine::Mathf::Deg2Rad);
  const float z = 2 * std::cos(50 * engine::Mathf::Deg2Rad);
  ExpectBounds(mesh, {-x, -0.5f, z}, {x, 0.5f, 2});
  // Column 0, row 0: the band's left end on its top edge, facing out.
  ExpectNear(mesh.vertices()[0], {-x, 0.5f, z}, 1e-4f);
  // The position without its height, divided by the radius of 2, is the unit vector pointing away
  // from the axis.
  ExpectNear(mesh.normals()[0], Vector3(-x, 0, z) / 2, 1e-4f);
  // The last vertex: right end, bottom edge.
  ExpectNear(mesh.vertices().back(), {x, -0.5f, z}, 1e-4f);
  // u = 1 - (t x repeat + offset / repeat), v = 1 - row / (rows - 1).
  EXPECT_EQ(mesh.uv()[0], Vector2(0.75f, 1));
  // At the right end t is 1, so u = 1 - (1 x 2 + 0.5 / 2) = -1.25. At the left end t is 0 and u =
  // 1 - 0.25 = 0.75.
  EXPECT_EQ(mesh.uv().back(), Vector2(-1.25f, 0));
  const int p = mist->pointCount;
  const std::vector<int> tris = mesh.triangles();
  // Vertices are stored row by row, so p is the one directly below vertex 0. The first cell is
  // split along the diagonal from 1 to p.
  EXPECT_EQ(std::vector<int>(tris.begin(), tris.begin() + 6),
            (std::vector<int>{0, 1, p, 1, p + 1, p}));
}

TEST_F(MistPieceTest, ItsOrderIsTheSortersForItsRadiusWhereverItStands) {
  // (0, 0, 256) is a quarter of the way in from max: order 16383.
  LoadMist([](MistPiece& m) { m.radius = 256; }, {900, 0, 0});
  EXPECT_EQ(renderer->sortingOrder(), 16383);
}

TEST_F(MistPieceTest, ASetFlagRebuildsTheBandAtTheNextLateUpdate) {
  LoadMist([](MistPiece& m) { m.angleRange = 40; });
  // 40 degrees give 10 columns, which on two rows make 20 vertices; 80 degrees double that.
  EXPECT_EQ(mist->mesh->vertexCount(), 20);
  mist->angleRange = 80;
  StepFrames(1);
  EXPECT_EQ(mist->mesh->vertexCount(), 20) << "not without the flag";
  mist->updateMesh = true;
  StepFrames(1);
  EXPECT_EQ(mist->mesh->vertexCount(), 40);
  // The rebuild lowers the flag, so one request gives one rebuild.
  EXPECT_FALSE(mist->updateMesh);
  EXPECT_TRUE(LogLines(engine::LogType::Warning).empty());
}

TEST_F(GeneratedMeshTest, MistWithoutItsRenderersWarnsOnceAndKeepsItsMesh) {
  MistPiece* mist = nullptr;
  Load([&](SceneBuilder& b) { mist = b.Object("Fog").Add<MistPiece>(); });
  // Asks for another build on top of the one at load, so a warning given per build would be
  // counted more than once.
  mist->updateMesh = true;
  StepFrames(2);
  EXPECT_EQ(LogCount("MistPiece on Fog: no mesh filter or mesh renderer"), 1u);
  EXPECT_GT(mist->mesh->vertexCount(), 0);
}

}  // namespace
}  // namespace game::testing
