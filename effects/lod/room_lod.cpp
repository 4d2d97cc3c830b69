/*
 * Answers 2 for every position once enabling makes it the rule.
 */
#include "effects/lod/room_lod.h"

#include "effects/lod/sprite_lod.h"

namespace game {

int RoomLOD::GetLODLevel(const engine::Vector3& /*pos*/) { return 2; }

void RoomLOD::OnEnable() { SpriteLOD::LODControll = this; }

}  // namespace game
