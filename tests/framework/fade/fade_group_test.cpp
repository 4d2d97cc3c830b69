/*
 * This test drives one FadeGroup holding a sprite, an image, a world text, a UI text and a mesh,
 * and checks that a single visibility value reaches them all. For the four coloured kinds only the
 * alpha may change. The mesh takes the value through its material's _Alpha float instead.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "engine/text/typeset_ui.h"
#include "engine/ui/image.h"
#include "framework/fade/fade_group.h"
#include "tests/support/engine_test.h"

namespace game::testing {
namespace {

using namespace engine;

class FadeGroupTest : public test::EngineTest {};

TEST_F(FadeGroupTest, SetVisibilityWritesTheAlphaOfEveryKindAndKeepsTheColours) {
  const Color tint{0.2f, 0.4f, 0.6f, 1.0f};
  FadeGroup group;
  auto* sprite = Make("Sprite")->AddComponent<SpriteRenderer>();
  sprite->color = tint;
  auto* image = Make("Image")->AddComponent<Image>();
  image->SetColor(tint);
  auto* world = Make("WorldText")->AddComponent<Typeset>();
  world->SetColor(tint);
  auto* ui = Make("UiText")->AddComponent<TypesetUI>();
  ui->SetColor(tint);
  GameObject* meshGo = Make("Mesh");
  auto* mesh = meshGo->AddComponent<MeshRenderer>();
  auto shared = std::make_shared<Material>(Shader::Register("Test/Alpha"));
  shared->SetFloat("_Alpha", 1.0f);
  mesh->SetSharedMaterial(shared);

  group.spriteRenderers = {sprite, nullptr};  // an empty entry is skipped
  group.images = {image};
  group.textMeshes = {world};
  group.uiTexts = {ui};
  group.meshRenderers = {mesh};

  // Zero sits between two visible values, so the last pass also shows that the tint's red, green
  // and blue survive a fully transparent step and come back unchanged at alpha 1.
  for (float vis : {0.25f, 0.0f, 1.0f}) {
    group.SetVisibility(vis);
    for (Color c : {sprite->color, image->color(), world->color(), ui->color()}) {
      EXPECT_EQ(c, (Color{tint.r, tint.g, tint.b, vis})) << vis;
    }
    EXPECT_FLOAT_EQ(mesh->material()->GetFloat("_Alpha"), vis);
  }
  EXPECT_FLOAT_EQ(shared->GetFloat("_Alpha"), 1.0f) << "the renderer's own copy, not the asset";
}

}  // namespace
}  // namespace game::testing
