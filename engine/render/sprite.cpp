/*
 * Turns a caller's rect, pivot and scale into a sprite and derives its bounds in world units.
 * Create repairs bad input before building the object, while the constructor stores what it gets.
 * Code that constructs a sprite directly must therefore pass a pivot in pixels and a positive
 * pixelsPerUnit, because bounds() divides by it.
 */
#include "engine/render/sprite.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/render/texture2d.h"

namespace engine {
namespace {

bool Finite(const Rect& r) {
  return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) &&
         std::isfinite(r.height);
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivotPixels,
               float pixelsPerUnit)
    : texture_(std::move(texture)),
      rect_(rect),
      pivot_(pivotPixels),
      pixelsPerUnit_(pixelsPerUnit) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                       const Vector2& pivot, float pixelsPerUnit) {
  const std::string textureName = texture ? texture->name : std::string("none");
  // Non-finite rects are replaced first, since NaN fails every ordered comparison and would slip
  // past the size checks below.
  Rect r = Finite(rect) ? rect : Rect();
  if (r.width < 0.0f) r.width = 0.0f;
  if (r.height < 0.0f) r.height = 0.0f;
  if (texture) {
    const float w = static_cast<float>(texture->width());
    const float h = static_cast<float>(texture->height());
    const float xMin = Mathf::Clamp(r.xMin(), 0.0f, w);
    const float yMin = Mathf::Clamp(r.yMin(), 0.0f, h);
    // The lower limit is xMin, not 0, so the width cannot turn negative: x 120 and width 20 on a
    // texture 100 wide give xMin 100, xMax 100 and width 0.
    const float xMax = Mathf::Clamp(r.xMax(), xMin, w);
    const float yMax = Mathf::Clamp(r.yMax(), yMin, h);
    const Rect clamped = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
    // Compared with the caller's rect rather than r, so a negative size set to 0 above is reported
    // too.
    if (clamped != rect) {
      Debug::LogError(
          "Sprite rect ({0}, {1}, {2}, {3}) lies outside texture '{4}' ({5}x{6}); clamped to "
          "({7}, {8}, {9}, {10})",
          rect.x, rect.y, rect.width, rect.height, textureName, texture->width(), texture->height(),
          clamped.x, clamped.y, clamped.width, clamped.height);
    }
    r = clamped;
  } else if (r != rect) {
    Debug::LogError("Sprite rect without a texture is invalid; using ({0}, {1}, {2}, {3})", r.x,
                    r.y, r.width, r.height);
  }
  float ppu = pixelsPerUnit;
  // Written as a negated test so that NaN is caught as well.
  if (!(ppu > 0.0f) || !std::isfinite(ppu)) {
    Debug::LogError("Sprite on texture '{0}': pixelsPerUnit {1} is invalid; using 100", textureName,
                    pixelsPerUnit);
    ppu = 100.0f;
  }
  const Vector2 p = std::isfinite(pivot.x) && std::isfinite(pivot.y) ? pivot : Vector2(0.5f, 0.5f);
  // The pivot is scaled by the repaired rect: (0.5, 0) on 64x32 pixels is stored as (32, 0).
  return std::make_shared<Sprite>(std::move(texture), r, Vector2(p.x * r.width, p.y * r.height),
                                  ppu);
}

Bounds Sprite::bounds() const {
  const Vector3 size(rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_, 0.0f);
  // The offset from the pivot to the middle of the rect. For 64x32 pixels, pivot (32, 0) and 100
  // pixels per unit, the centre is (0, 0.16).
  const Vector3 center((rect_.width * 0.5f - pivot_.x) / pixelsPerUnit_,
                       (rect_.height * 0.5f - pivot_.y) / pixelsPerUnit_, 0.0f);
  return Bounds(center, size);
}

}  // namespace engine
