/*
 * Recomputes the pose and tint that TextAnimation should give each letter and compares them with
 * the live mesh. Every letter turns and bobs about its rest centre, with its index added to the
 * time, so neighbours are one second apart in phase. The expected values start from the cached
 * rest quads, since the live ones are already moved.
 */
#include "interface/text_anim/text_animation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/render/mesh.h"
#include "tests/interface/text_anim/text_anim_fixture.h"

namespace game::testing {
namespace {

using engine::Quaternion;
using engine::Vector3;

TEST_F(TextAnimTest, TextAnimationSpinsBobsAndTintsEveryDrawnLetter) {
  engine::Typeset* t = MakeText("ab cd");
  auto* anim = t->gameObject()->AddComponent<TextAnimation>();
  anim->typeset = t;
  t->gameObject()->SetActive(true);
  StepFrames(3);

  EXPECT_EQ(t->colorGradient().topLeft, engine::Color(0, 0, 0, 0));
  ASSERT_EQ(anim->characterCount, 5);
  // Read after the last step; the comparison holds because the clock still shows the time that
  // frame used.
  const float time = engine::Time::realtimeSinceStartup();
  const engine::MeshInfo& live = t->textInfo().meshInfo[0];
  ASSERT_EQ(live.vertices.size(), 16u) << "the blank has no quad to move";
  for (int i : {0, 1, 3, 4}) {
    SCOPED_TRACE(i);
    const auto v = static_cast<std::size_t>(anim->vertIndex[static_cast<std::size_t>(i)]);
    const std::vector<Vector3>& rest = anim->cachedMeshInfo[0].vertices;
    const Vector3 c = (rest[v] + rest[v + 2]) * 0.5f;
    const float phase = time + static_cast<float>(i);
    const Quaternion q = Quaternion::AngleAxis(phase * 40, Vector3::forward);
    const Vector3 offset = (q * Vector3::up) * (std::sin(phase) * 0.2f);
    // The centre rides on the bob; the left edge turns with the spin.
    ExpectNear((live.vertices[v] + live.vertices[v + 2]) * 0.5f, c + offset);
    // Subtracting two corners cancels the bob and leaves the turn alone.
    ExpectNear(live.vertices[v + 1] - live.vertices[v], q * (rest[v + 1] - rest[v]));
    const float u = engine::Mathf::PingPong(static_cast<float>(i) * 0.05f + time, 1);
    // The blend is eased: u = 0.25 gives 0.0625 * 2.5 = 0.156 of the way to cyan.
    const engine::Color32 tint(
        engine::Color::Lerp(engine::Color::red, engine::Color::cyan, u * u * (3 - 2 * u)));
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(live.colors32[v + k], tint);
  }
  EXPECT_EQ(t->textInfo().meshInfo[0].mesh->colors32(), live.colors32) << "colours pushed";
}

}  // namespace
}  // namespace game::testing
