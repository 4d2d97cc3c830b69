#pragma once

#include <memory>
#include <string>

#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/math/vector4.h"

namespace engine {

class Texture2D;

// A rectangle of a texture (possibly one cell of an atlas) drawn at pixelsPerUnit
// pixels per world unit about its pivot. Compared by identity: two sprites are the same
// only when they are the same shared object.
class Sprite {
 public:
  // `rect` is in texture pixels; `pivot` is normalized within the rect ((0.5, 0.5) is
  // its centre). A rect that leaves the texture is clamped into it and a non-positive
  // or non-finite pixelsPerUnit becomes 100, each with a log.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                        const Vector2& pivot = Vector2(0.5f, 0.5f),
                                        float pixelsPerUnit = 100.0f);

  std::string name;

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  // Pixels of the texture, (x, y) the lower left corner.
  Rect rect() const { return rect_; }
  // The same rect: sprites are never repacked here.
  Rect textureRect() const { return rect_; }
  // In pixels from the rect's lower left corner.
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Local bounds in world units about the pivot; z size 0.
  Bounds bounds() const;
  // Slice borders in pixels (left, bottom, right, top), for sliced drawing.
  Vector4 border() const { return border_; }
  void SetBorder(const Vector4& border) { border_ = border; }

  Sprite(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivotPixels,
         float pixelsPerUnit);

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixelsPerUnit_;
  Vector4 border_;
};

}  // namespace engine
