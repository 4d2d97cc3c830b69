/*
 * Writes the shared material and the alpha to the sprite renderers below this object, inactive
 * ones included, so parts switched on later already match.
 */
#include "effects/raven/raven.h"

#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void Raven::OnEnable() {
  if (swapMaterial) {
    for (engine::SpriteRenderer* sr :
         gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
      sr->SetSharedMaterial(swapMaterial);
    }
  }
  ApplyAlpha();
}

void Raven::ToggleDebug() {
  debug = !debug;
  ApplyAlpha();
}

void Raven::ApplyAlpha() {
  const float alpha = debug ? 0.5f : 1.0f;
  for (engine::SpriteRenderer* sr :
       gameObject()->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    // Only alpha is written, so a sprite keeps its own tint.
    sr->color.a = alpha;
  }
}

}  // namespace game
