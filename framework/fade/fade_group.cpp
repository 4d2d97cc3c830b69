/*
 * Gives one alpha to a mixed list of renderers. Sprites have their colour field written directly,
 * images and texts share a template that reads, changes and sets the colour, and meshes get a
 * material float. vis is passed on unclamped, and nothing is remembered between calls.
 */
#include "framework/fade/fade_group.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/typeset.h"
#include "engine/text/typeset_ui.h"
#include "engine/ui/image.h"

namespace game {

namespace {
constexpr int kAlpha = engine::Shader::PropertyToID("_Alpha");

// G needs only color() and SetColor().
template <typename G>
void SetGraphicAlpha(const std::vector<engine::Ref<G>>& list, float vis) {
  for (const engine::Ref<G>& ref : list) {
    if (G* g = ref.get()) {
      engine::Color c = g->color();
      c.a = vis;
      g->SetColor(c);
    }
  }
}
}  // namespace

void FadeGroup::SetVisibility(float vis) const {
  for (const auto& ref : spriteRenderers) {
    if (engine::SpriteRenderer* sr = ref.get()) sr->color.a = vis;
  }
  SetGraphicAlpha(images, vis);
  SetGraphicAlpha(uiTexts, vis);
  SetGraphicAlpha(textMeshes, vis);
  for (const auto& ref : meshRenderers) {
    if (engine::MeshRenderer* mr = ref.get()) mr->material()->SetFloat(kAlpha, vis);
  }
}

}  // namespace game
