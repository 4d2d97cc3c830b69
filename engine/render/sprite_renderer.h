#pragma once

#include <memory>

#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "engine/render/renderer.h"

namespace engine {

class Sprite;

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

// Draws a sprite tinted by a colour. The colour is kept as written: alpha may leave
// [0, 1] (fades overshoot), a renderer would clamp it.
class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer();
  SpriteRenderer(const SpriteRenderer& other) = default;

  std::shared_ptr<Sprite> sprite;
  Color color = Color::white;
  bool flipX = false;
  bool flipY = false;

  SpriteDrawMode drawMode() const { return drawMode_; }
  // Leaving Simple with no size set starts from the sprite's own size.
  void SetDrawMode(SpriteDrawMode mode);
  // Drawn size in local units: the sprite's for Simple, the set size otherwise.
  Vector2 size() const;
  void SetSize(const Vector2& size) { size_ = size; }

 protected:
  bool LocalBounds(Bounds& out) const override;
  std::shared_ptr<Material> DefaultMaterial() const override;

 private:
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Vector2 size_;
};

}  // namespace engine
