#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/math/vector3.h"

namespace engine {
class Sprite;
}

namespace game {

class IControllLODs;

// A data asset: the three versions of one sprite, picked by the current level rule.
class SpriteLOD {
 public:
  std::shared_ptr<engine::Sprite> A;  // level 0
  std::shared_ptr<engine::Sprite> B;  // level 1
  std::shared_ptr<engine::Sprite> C;  // level 2

  // The rule enabled last (a hub's art control or a room's); outlives scenes, and reads
  // empty once its object is gone.
  static inline engine::Ref<IControllLODs> LODControll;

  // The rule's level for pos; 0 without a rule.
  static int GetLODLevel(const engine::Vector3& pos);
  // B for level 1, C for level 2, A otherwise.
  std::shared_ptr<engine::Sprite> GetSprite(const engine::Vector3& pos) const;
};

}  // namespace game
