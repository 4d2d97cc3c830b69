/*
 * Asks the registered rule for a level and returns the matching sprite; without a rule that is A.
 */
#include "effects/lod/sprite_lod.h"

#include "effects/lod/i_controll_lods.h"

namespace game {

int SpriteLOD::GetLODLevel(const engine::Vector3& pos) {
  IControllLODs* rule = LODControll.get();
  return rule ? rule->GetLODLevel(pos) : 0;
}

std::shared_ptr<engine::Sprite> SpriteLOD::GetSprite(const engine::Vector3& pos) const {
  switch (GetLODLevel(pos)) {
    case 1:
      return B;
    case 2:
      return C;
    default:
      return A;
  }
}

}  // namespace game
