/*
 * Checks a ribbon mesh that winds round the z axis: its shape, colours, scrolling texture and
 * turning, and how it copes with too few points or no mesh filter. The shape is built at load;
 * each frame then refreshes colours, texture offset and rotation, and rebuilds the shape only
 * while liveUpdate is on. Each point along the ribbon owns three vertices in a row, inner edge,
 * middle and outer edge, so point k starts at index 3k, and the tests pick vertices by that
 * layout.
 */
#include <gtest/gtest.h>

#include <vector>

#include "effects/meshes/spiral.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "tests/effects/meshes/generated_mesh_fixture.h"

namespace game::testing {
namespace {

using engine::AnimationCurve;
using engine::Color32;
using engine::Vector2;
using engine::Vector3;

TEST_F(GeneratedMeshTest, SpiralGeometryHasThreeVerticesAPointAndTwoQuadsAGap) {
  struct Case {
    const char* what;
    int points;
    float depth, twist, radius, width;
    std::vector<Vector3> some;  // the first vertices, in order
    Vector3 min, max;
  };
  // Radius and width both grow with b, the place along the ribbon from 0 to 1, so the first point
  // collapses onto the origin. In the flat case the last point has its vertices at y = 3 - 1, 3
  // and 3 + 1. In the twisted one the middle point, at b = 0.5, has radius 1 and width 0.5, which
  // gives x = -0.5, -1 and -1.5.
  const std::vector<Case> cases = {
      {"flat, 2 points",
       2,
       0,
       0,
       3,
       1,
       {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 2, 0}, {0, 3, 0}},
       {0, 0, 0},
       {0, 4, 0}},
      // Half a turn over 4 units: the middle point sits a quarter turn round at z 2.
      {"twisted, 3 points",
       3,
       4,
       180,
       2,
       1,
       {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {-0.5f, 0, 2}, {-1, 0, 2}, {-1.5f, 0, 2}, {0, -1, 4}},
       {-1.5f, -3, 0},
       {0, 0, 4}},
  };
  for (const Case& c : cases) {
    Spiral* spiral = nullptr;
    Load([&](SceneBuilder& b) {
      spiral = AddSpiral(b, "Spiral", nullptr, [&](Spiral& s) {
        s.pointsCount = c.points;
        s.depth = c.depth;
        s.twist = c.twist;
        s.radius = c.radius;
        s.width = c.width;
      });
    });
    const engine::Mesh& mesh = *spiral->GetComponent<engine::MeshFilter>()->sharedMesh();
    ASSERT_EQ(mesh.vertexCount(), 3 * c.points) << c.what;
    // Each gap between points has an inner and an outer quad, which is four triangles or 12
    // indices; three points make 24.
    EXPECT_EQ(mesh.indexCount(), 12 * (c.points - 1)) << c.what;
    // The list may be shorter than the mesh. The bounds check below covers the vertices it leaves
    // out.
    for (std::size_t i = 0; i < c.some.size(); ++i) {
      ExpectNear(mesh.vertices()[i], c.some[i], 1e-5f);
    }
    ExpectBounds(mesh, c.min, c.max);
  }
}

TEST_F(GeneratedMeshTest, TwoPointSpiralJoinsItsEdgesWithFourTriangles) {
  Spiral* spiral = nullptr;
  Load([&](SceneBuilder& b) { spiral = AddSpiral(b, "Spiral", nullptr, [](Spiral&) {}); });
  // Vertices 0 to 2 belong to the first point and 3 to 5 to the second. The first two triangles
  // fill the inner quad 0, 3, 4, 1 and the last two the outer quad 1, 4, 5, 2.
  EXPECT_EQ(spiral->mesh->triangles(), (std::vector<int>{0, 3, 1, 3, 4, 1, 1, 4, 2, 4, 5, 2}));
}

// Five points at b = 0, 0.25, 0.5, 0.75, 1; the fade runs 0.25 .. 1.
class SpiralColourTest : public GeneratedMeshTest {
 protected:
  void LoadSpiral(float alpha, float finish, AnimationCurve tex) {
    Load([&](SceneBuilder& b) {
      spiral = AddSpiral(b, "Spiral", nullptr, [&](Spiral& s) {
        s.pointsCount = 5;
        s.alpha = alpha;
        s.finish = finish;
        s.fade = AnimationCurve::Linear(0, 0.25f, 1, 1);
        s.tex = std::move(tex);
        s.uvSpread = 2;
        s.uvSpeed = 0.5f;
      });
    });
    // Colours are read after this frame. It also scrolls the texture once, which the expected
    // offsets have to include.
    StepFrames(1);
  }
  // Each point's colour, checked to be the same on its three vertices.
  std::vector<Color32> PointColours() const {
    const std::vector<Color32>& all = spiral->mesh->colors32();
    std::vector<Color32> points;
    // Steps by whole points; the i + 2 test keeps the two comparisons inside the array and lets an
    // empty mesh give an empty list.
    for (std::size_t i = 0; i + 2 < all.size(); i += 3) {
      EXPECT_EQ(all[i], all[i + 1]);
      EXPECT_EQ(all[i], all[i + 2]);
      points.push_back(all[i]);
    }
    return points;
  }
  Spiral* spiral = nullptr;
};

TEST_F(SpiralColourTest, TheFadeRunsOverTheFinishAndChannelsTruncate) {
  struct Case {
    const char* what;
    float alpha, finish;
    std::vector<std::uint8_t> alphas;
  };
  // e says how far b lies into the last part of the ribbon, whose length is finish, and is 0
  // before it. With finish 0.5, b = 0.75 gives (0.75 - 0.5) / 0.5 = 0.5, where the fade is 0.625,
  // and 0.625 x 0.5 x 255 = 79.6875. With finish 0 there is no such part, so e stays 0 instead of
  // becoming a division by zero.
  for (const Case& c : {
           // fade(e) x 0.5 x 255 at e = 0, 0, 0, 0.5, 1: 31.875, 79.6875, 127.5 truncated.
           Case{"finish 0.5", 0.5f, 0.5f, {31, 31, 31, 79, 127}},
           Case{"finish 0: fade(0) everywhere", 1, 0, {63, 63, 63, 63, 63}},
           Case{"finish 1: the whole ribbon", 1, 1, {63, 111, 159, 207, 255}},
       }) {
    LoadSpiral(c.alpha, c.finish, AnimationCurve::Linear(0, 0, 1, 1));
    const std::vector<Color32> points = PointColours();
    ASSERT_EQ(points.size(), 5u) << c.what;
    for (std::size_t k = 0; k < points.size(); ++k) {
      EXPECT_EQ(points[k].a, c.alphas[k]) << c.what << " point " << k;
      EXPECT_EQ(points[k].g, 255);
      EXPECT_EQ(points[k].b, 255);
    }
    // tex(b) x 255: 0, 63.75, 127.5, 191.25, 255.
    EXPECT_EQ(points[1].r, 63) << c.what;
    EXPECT_EQ(points[2].r, 127) << c.what;
    EXPECT_EQ(points[4].r, 255) << c.what;
  }
}

TEST_F(SpiralColourTest, ChannelsOutOfRangeSaturateInsteadOfWrapping) {
  // tex runs -0.5 .. 1.5; alpha 3 pushes the opacity past 255.
  LoadSpiral(3, 1, AnimationCurve::Linear(0, -0.5f, 1, 1.5f));
  const std::vector<Color32> points = PointColours();
  ASSERT_EQ(points.size(), 5u);
  EXPECT_EQ(points[0].r, 0) << "below 0";
  // An in-range value between the two saturated ends: tex(0.5) = 0.5 gives 127.5, cut to 127.
  EXPECT_EQ(points[2].r, 127);
  // 1.5 x 255 is 382 when truncated, and 382 - 256 is the 126 that wrapping would leave.
  EXPECT_EQ(points[4].r, 255) << "1.5 keeps 255, not the low byte 126";
  EXPECT_EQ(points[4].a, 255);
  EXPECT_EQ(points[0].a, 191) << "0.25 x 3 x 255";
}

TEST_F(SpiralColourTest, TextureScrollsAcrossTheRibbonAndTheSpiralTurns) {
  LoadSpiral(1, 0.5f, AnimationCurve::Linear(0, 0, 1, 1));
  const std::vector<Vector2>& uv = spiral->mesh->uv();
  ASSERT_EQ(uv.size(), 15u);
  // v = b x 2 + (1/32 s x 0.5) after the first frame.
  const float offset = 1.0f / 64.0f;
  EXPECT_FLOAT_EQ(spiral->uvOffset, offset);
  EXPECT_EQ(uv[0], Vector2(0, offset));
  // Index 7 is the middle vertex of the third point: u is halfway across the ribbon, and v = 0.5 x
  // 2 plus the scroll.
  EXPECT_EQ(uv[7], Vector2(0.5f, 1 + offset));
  EXPECT_EQ(uv[14], Vector2(1, 2 + offset));

  spiral->turnSpeed = 90;
  spiral->offset = 10;
  StepSeconds(1);
  EXPECT_NEAR(spiral->angle, 90, 1e-3f);
  // The rotation is the running angle plus the fixed offset, 90 + 10. The offset does not enter
  // angle itself.
  EXPECT_NEAR(spiral->transform()->localEulerAngles().z, 100, 1e-3f);
}

TEST_F(GeneratedMeshTest, SpiralRebuildsOnlyWhileLiveUpdating) {
  Spiral* spiral = nullptr;
  Load([&](SceneBuilder& b) {
    spiral = AddSpiral(b, "Spiral", nullptr, [](Spiral& s) { s.pointsCount = 6; });
  });
  StepFrames(1);
  spiral->pointsCount = 3;
  StepFrames(1);
  EXPECT_EQ(spiral->mesh->vertexCount(), 18) << "kept while not live";
  // Colours are written every frame, live or not, so their number must follow the 6 points built
  // into the mesh and not the new pointsCount of 3.
  EXPECT_EQ(spiral->mesh->colors32().size(), 18u);

  spiral->liveUpdate = true;
  spiral->radius = 4;
  // The mesh shrinks here, so vertices, indices and colours have to change together: 3 x 3 = 9
  // vertices and 12 x 2 = 24 indices, with no index left pointing at a vertex that is gone.
  StepFrames(1);
  EXPECT_EQ(spiral->mesh->vertexCount(), 9);
  EXPECT_EQ(spiral->mesh->indexCount(), 24);
  EXPECT_EQ(spiral->mesh->colors32().size(), 9u);
  EXPECT_NEAR(spiral->mesh->bounds().max().y, 4.5f, 1e-5f);
  EXPECT_TRUE(LogLines(engine::LogType::Warning).empty());
  EXPECT_TRUE(LogLines(engine::LogType::Error).empty());
}

TEST_F(GeneratedMeshTest, SpiralWithTooFewPointsOrNoFilterWarnsAndStillRuns) {
  Spiral* shortOne = nullptr;
  Spiral* bare = nullptr;
  Load([&](SceneBuilder& b) {
    shortOne = AddSpiral(b, "Short", nullptr, [](Spiral& s) { s.pointsCount = 1; });
    // Added directly instead of through AddSpiral, so the object has no mesh filter.
    bare = b.Object("Bare").Add<Spiral>();
  });
  // Two frames, so that a warning repeated each frame would push the counts past 1.
  StepFrames(2);
  // A ribbon needs two points to have a gap to fill, so a count of 1 is built as 2, giving 6
  // vertices.
  EXPECT_EQ(shortOne->mesh->vertexCount(), 6);
  EXPECT_EQ(LogCount("Spiral on Short: 1 points"), 1u);
  EXPECT_EQ(LogCount("Spiral on Bare: no mesh filter"), 1u);
  // Without a filter the spiral still keeps a mesh of its own and colours it.
  EXPECT_EQ(bare->mesh->colors32().size(), 6u);
}

}  // namespace
}  // namespace game::testing
