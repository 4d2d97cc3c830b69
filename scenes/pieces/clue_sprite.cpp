/*
 * Makes a tiny named sprite whose size in the world is set through its pixels per unit.
 */
#include "scenes/pieces/clue_sprite.h"

#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"

namespace game {

std::shared_ptr<engine::Sprite> ClueSprite(const std::string& name, float units) {
  constexpr int kPixels = 4;
  auto texture = std::make_shared<engine::Texture2D>(kPixels, kPixels, name);
  // For 2 units the density is 4 / 2 = 2 pixels per unit; units must be above zero.
  auto sprite = engine::Sprite::Create(texture, engine::Rect(0, 0, kPixels, kPixels),
                                       engine::Vector2(0.5f, 0.5f), kPixels / units);
  sprite->name = name;
  return sprite;
}

}  // namespace game
