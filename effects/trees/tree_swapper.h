#pragma once

#include <memory>
#include <vector>

#include "framework/core/horvik_singleton.h"

namespace engine {
class Sprite;
}

namespace game {

// The cycle of tree sprites a placed tree can be swapped through while a hub is laid out.
class TreeSwapper : public HorvikSingleton<TreeSwapper> {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> treeSprites;

  // The sprite after the given one, cyclically; for one not in the cycle the one at
  // index 1 (0 for a cycle of one). Without a swapper or sprites: the given sprite.
  static std::shared_ptr<engine::Sprite> GetNextSprite(
      const std::shared_ptr<engine::Sprite>& sprite);
};

}  // namespace game
