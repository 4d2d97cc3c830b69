#pragma once

#include <memory>

#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

// A sprite drawn over its rect on a canvas, tinted by the graphic's colour.
class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

  Image() = default;
  Image(const Image& other) = default;

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  Type type() const { return type_; }
  void SetType(Type type);
  // 0..1; only Filled images use it.
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on);

  // Sizes the rect to the sprite's pixels at the canvas's reference pixels per unit
  // (100 outside a canvas); nothing without a sprite.
  void SetNativeSize();

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  float fillAmount_ = 1.0f;
  bool preserveAspect_ = false;
};

}  // namespace engine
