/*
 * Works out the size and local bounds of a drawn sprite. Simple mode takes both from the sprite
 * itself, while the other modes use size_ and keep the pivot at the same relative place. Without a
 * sprite there are no bounds.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/render_state.h"
#include "engine/render/sprite.h"

namespace engine {

SpriteRenderer::SpriteRenderer() {
  SetSharedMaterial(RenderState::Get().Builtin(RenderState::BuiltinMaterial::Sprite));
}

void SpriteRenderer::SetDrawMode(SpriteDrawMode mode) {
  // Checked before drawMode_ changes, so the sprite's size is copied just on the way out of
  // Simple, and a size set earlier is kept.
  if (drawMode_ == SpriteDrawMode::Simple && mode != SpriteDrawMode::Simple && size_ == Vector2() &&
      sprite) {
    size_ = Vector2(sprite->bounds().size());
  }
  drawMode_ = mode;
}

Vector2 SpriteRenderer::size() const {
  if (drawMode_ != SpriteDrawMode::Simple) return size_;
  return sprite ? Vector2(sprite->bounds().size()) : Vector2();
}

bool SpriteRenderer::LocalBounds(Bounds& out) const {
  if (!sprite) return false;
  if (drawMode_ == SpriteDrawMode::Simple) {
    Bounds b = sprite->bounds();
    // Flipping mirrors the sprite about its pivot.
    if (flipX) b.center.x = -b.center.x;
    if (flipY) b.center.y = -b.center.y;
    out = b;
  } else {
    // Sliced and tiled sprites are drawn at their size about the pivot's place.
    const Vector2 pivot = sprite->pivot();
    const Rect r = sprite->rect();
    // Turns the pixel pivot back into a fraction; an empty rect counts as centred, which avoids
    // dividing by zero. A fraction of 0 with size 2 puts the centre at 1.
    const float px = r.width > 0.0f ? pivot.x / r.width : 0.5f;
    const float py = r.height > 0.0f ? pivot.y / r.height : 0.5f;
    Vector3 center((0.5f - px) * size_.x, (0.5f - py) * size_.y, 0.0f);
    if (flipX) center.x = -center.x;
    if (flipY) center.y = -center.y;
    out = Bounds(center, Vector3(size_.x, size_.y, 0.0f));
  }
  return true;
}

std::shared_ptr<Material> SpriteRenderer::DefaultMaterial() const {
  return RenderState::Get().Builtin(RenderState::BuiltinMaterial::Sprite);
}

}  // namespace engine
