/*
 * Draws a sprite as one quad in the graphic's rect. Setters skip unchanged values and otherwise
 * mark the graphic dirty; the rebuild calls OnPopulateMesh, which fits the rect to the sprite's
 * aspect, turns its texture rect into uv and trims both for a fill.
 */
#include "engine/ui/image.h"

#include <cmath>

#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  SetAllDirty();
}

void Image::SetType(Type type) {
  if (type == type_) return;
  type_ = type;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  // NaN and infinities count as 0, and 1.5 becomes 1. A stored NaN would differ from every value
  // and defeat the check below.
  const float clamped = std::isfinite(amount) ? Mathf::Clamp01(amount) : 0.0f;
  if (clamped == fillAmount_) return;
  fillAmount_ = clamped;
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool on) {
  if (on == preserveAspect_) return;
  preserveAspect_ = on;
  SetVerticesDirty();
}

void Image::SetNativeSize() {
  if (!sprite_) return;
  const Canvas* c = canvas();
  const float reference = c ? c->referencePixelsPerUnit : 100.0f;
  // A 64-pixel sprite at 200 pixels per unit and a reference of 100 comes out 32 wide.
  const float scale = reference / sprite_->pixelsPerUnit();
  const Rect r = sprite_->rect();
  RectTransform* rt = rectTransform();
  // Anchors together, so the size delta is the size.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(Vector2(r.width * scale, r.height * scale));
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  Rect r = rectTransform()->rect();
  if (sprite_ && preserveAspect_ && sprite_->rect().height > 0.0f && r.height > 0.0f) {
    // Letterboxed inside the rect, about its centre.
    const float aspect = sprite_->rect().width / sprite_->rect().height;
    const Vector2 c = r.center();
    // In a 200 by 100 rect a square sprite has 2 > 1, so the width shrinks to 100 and x moves in
    // by 50.
    if (r.width / r.height > aspect) {
      r.width = r.height * aspect;
    } else {
      r.height = r.width / aspect;
    }
    r.x = c.x - r.width * 0.5f;
    r.y = c.y - r.height * 0.5f;
  }
  Rect uv(0.0f, 0.0f, 1.0f, 1.0f);
  if (sprite_ && sprite_->texture()) {
    const Rect t = sprite_->textureRect();
    const float w = static_cast<float>(sprite_->texture()->width());
    const float h = static_cast<float>(sprite_->texture()->height());
    // Pixels to 0..1: x 32 in a 128-pixel texture gives 0.25.
    uv = Rect(t.x / w, t.y / h, t.width / w, t.height / h);
  }
  if (type_ == Type::Filled) {
    // Horizontal fill from the left.
    r.width *= fillAmount_;
    // Cut by the same factor as the width, so the sprite is cropped rather than squeezed.
    uv.width *= fillAmount_;
  }
  const Color32 c(color_);
  const UIVertex quad[4] = {{Vector3(r.xMin(), r.yMin(), 0.0f), c, Vector2(uv.xMin(), uv.yMin())},
                            {Vector3(r.xMin(), r.yMax(), 0.0f), c, Vector2(uv.xMin(), uv.yMax())},
                            {Vector3(r.xMax(), r.yMax(), 0.0f), c, Vector2(uv.xMax(), uv.yMax())},
                            {Vector3(r.xMax(), r.yMin(), 0.0f), c, Vector2(uv.xMax(), uv.yMin())}};
  vh.AddUIVertexQuad(quad);
}

}  // namespace engine
