/*
 * Checks that TextMap moves a flat text onto a sphere, letter by letter, and does so a single
 * time. Each quad's centre is passed through MapThis, and the quad is placed at the resulting
 * position and turned by its rotation. The quads stay flat and keep their size of 0.5 by 1.
 */
#include "interface/text_anim/text_map.h"

#include <gtest/gtest.h>

#include "effects/meshes/map_to_sphere.h"
#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "tests/interface/text_anim/text_anim_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

TEST_F(TextAnimTest, TextMapWrapsEachLetterOntoTheSphereOnce) {
  engine::GameObject* ball = Make("Ball");
  ball->transform()->SetLocalScale(Vector3(4, 4, 4));  // radius 2
  auto* sphere = ball->AddComponent<MapToSphere>();
  engine::Typeset* t = MakeText("ab c");
  auto* map = t->gameObject()->AddComponent<TextMap>();
  map->typeset = t;
  map->sphereMap = sphere;
  t->gameObject()->SetActive(true);
  StepFrames(1);

  const engine::MeshInfo& live = t->textInfo().meshInfo[0];
  ASSERT_EQ(live.vertices.size(), 12u);
  // Centres on the line: a -0.75, b -0.25, c 0.75.
  const float centres[] = {-0.75f, -0.25f, 0.75f};
  for (int q = 0; q < 3; ++q) {
    SCOPED_TRACE(q);
    const Placement p = sphere->MapThis(engine::Vector2(centres[q], 0));
    // The blank has no quad, so c is the third quad and starts at vertex 8.
    const auto v = static_cast<std::size_t>(q * 4);
    ExpectNear((live.vertices[v] + live.vertices[v + 2]) * 0.5f, p.pos);
    ExpectNear(live.vertices[v + 1] - live.vertices[v], p.rot * Vector3(0, 1, 0));
    ExpectNear(live.vertices[v + 2] - live.vertices[v + 1], p.rot * Vector3(0.5f, 0, 0));
  }
  EXPECT_NE(live.vertices[0].z, 0.0f) << "off the plane, onto the surface";
  // Copied before more frames run, since mapping the wrapped vertices again would move them.
  const std::vector<Vector3> wrapped = live.vertices;
  EXPECT_EQ(live.mesh->vertices(), wrapped);
  StepFrames(3);
  EXPECT_EQ(t->textInfo().meshInfo[0].vertices, wrapped) << "nothing runs later";
}

}  // namespace
}  // namespace game::testing
