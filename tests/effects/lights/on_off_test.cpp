/*
 * Checks that a light component hides its sprite renderer on the first frame, switches it on
 * request, and logs one warning when its object has no renderer.
 */
#include <gtest/gtest.h>

#include "effects/lights/on_off.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "tests/effects/scene_test_fixture.h"

namespace game::testing {
namespace {

TEST_F(SceneTest, OnOffStartsDarkAndFollowsItsBindings) {
  engine::SpriteRenderer* sprite = nullptr;
  OnOff* onOff = nullptr;
  Load([&](SceneBuilder& b) {
    SceneNode node = b.Object("Bulb");
    sprite = node.Add<engine::SpriteRenderer>();
    onOff = node.Add<OnOff>();
  });
  // Loading alone leaves the renderer enabled, so the dark reading after one step is known to come
  // from the first frame.
  EXPECT_TRUE(sprite->enabled());
  StepFrames(1);
  EXPECT_FALSE(sprite->enabled());
  onOff->LightOn();
  EXPECT_TRUE(sprite->enabled());
  onOff->LightOff();
  EXPECT_FALSE(sprite->enabled());
}

TEST_F(SceneTest, OnOffWithoutARendererWarns) {
  OnOff* onOff = nullptr;
  Load([&](SceneBuilder& b) { onOff = b.Object("Bare").Add<OnOff>(); });
  StepFrames(1);
  onOff->LightOn();
  EXPECT_EQ(LogCount("OnOff on Bare: no renderer"), 1u);
}

}  // namespace
}  // namespace game::testing
