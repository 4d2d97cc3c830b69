/*
 * Finds the renderer, asks the sprite asset for the version that suits the current world position,
 * and assigns it.
 */
#include "effects/lod/sprite_lod_update.h"

#include "effects/lod/sprite_lod.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void SpriteLODUpdate::CheckSpriterRenderer() {
  if (!spriteRenderer) spriteRenderer = GetComponent<engine::SpriteRenderer>();
}

void SpriteLODUpdate::UpdateSprite() {
  // Tested before the renderer, so an object without an asset gives no warning.
  if (!lod) return;
  engine::SpriteRenderer* renderer = spriteRenderer.get();
  if (!renderer) {
    saidNoRenderer_.Warn("SpriteLODUpdate on {0}: no sprite renderer to update",
                         gameObject()->name());
    return;
  }
  std::shared_ptr<engine::Sprite> wanted = lod->GetSprite(transform()->position());
  if (renderer->sprite != wanted) renderer->sprite = std::move(wanted);
}

void SpriteLODUpdate::OnEnable() {
  // Must come first: UpdateSprite only reads the reference and would warn if it were still unset.
  CheckSpriterRenderer();
  UpdateSprite();
}

}  // namespace game
