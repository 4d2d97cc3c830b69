/*
 * Finds a sprite in the shared cycle and returns its successor, wrapping at the end: in a cycle of
 * three, index 2 leads to 0.
 */
#include "effects/trees/tree_swapper.h"

namespace game {

std::shared_ptr<engine::Sprite> TreeSwapper::GetNextSprite(
    const std::shared_ptr<engine::Sprite>& sprite) {
  const TreeSwapper* swapper = Inst();
  if (!swapper || swapper->treeSprites.empty()) return sprite;
  const auto& cycle = swapper->treeSprites;
  for (std::size_t i = 0; i < cycle.size(); ++i) {
    if (cycle[i] == sprite) return cycle[(i + 1) % cycle.size()];
  }
  return cycle[cycle.size() == 1 ? 0 : 1];
}

}  // namespace game
