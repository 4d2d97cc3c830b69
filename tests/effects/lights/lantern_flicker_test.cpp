/*
 * Checks that lantern glows change their alpha over time while keeping their colour, and that a
 * lantern without a sprite gives one warning.
 */
#include <gtest/gtest.h>

#include "effects/lights/lantern_flicker.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

TEST_F(SceneTest, LanternGlowsWaverBetweenHalfAndFullOutOfStep) {
  engine::SpriteRenderer* a = nullptr;
  engine::SpriteRenderer* b = nullptr;
  Load([&](SceneBuilder& sb) {
    // Both glows are built alike, so any difference between them comes from the flicker itself.
    for (engine::SpriteRenderer** s : {&a, &b}) {
      SceneNode node = sb.Object("Glow");
      *s = node.Add<engine::SpriteRenderer>(
          [](engine::SpriteRenderer& r) { r.color = engine::Color(1, 0.5f, 0.25f, 0.8f); });
      node.Add<LanternFlicker>();
    }
  });
  float low = 1, high = 0;
  int apart = 0;
  // Ten seconds at 32 frames a second, enough for the alpha to cover a good part of its range.
  for (int f = 0; f < 320; ++f) {
    StepFrames(1);
    low = std::min(low, a->color.a);
    high = std::max(high, a->color.a);
    apart += a->color.a != b->color.a ? 1 : 0;
    ASSERT_EQ(a->color.g, 0.5f) << "the colour is kept";
  }
  // The alpha should stay between 0.55 and 1, with 0.05 of slack at each end; the starting 0.8
  // does not limit it.
  EXPECT_GE(low, 0.55f - 0.05f);
  EXPECT_LE(high, 1.0f + 0.05f);
  EXPECT_GT(high - low, 0.1f);
  EXPECT_GT(apart, 300);
}

TEST_F(SceneTest, LanternFlickerWithoutASpriteWarns) {
  Load([&](SceneBuilder& b) { b.Object("Bare").Add<LanternFlicker>(); });
  StepFrames(3);
  EXPECT_EQ(LogCount("LanternFlicker on Bare: no sprite renderer"), 1u);
}

}  // namespace
}  // namespace game::testing
