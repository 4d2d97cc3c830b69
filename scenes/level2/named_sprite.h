#pragma once

#include <memory>
#include <string>

#include "engine/math/rect.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"

namespace game {

// A sprite named after what it shows, which is all a screen of this game carries.
inline std::shared_ptr<engine::Sprite> NamedSprite(const std::string& name, int px = 64) {
  auto texture = std::make_shared<engine::Texture2D>(px, px, name);
  std::shared_ptr<engine::Sprite> sprite =
      engine::Sprite::Create(texture, engine::Rect(0, 0, px, px));
  sprite->name = name;
  return sprite;
}

}  // namespace game
