#pragma once

#include "framework/rooms/room.h"
#include "scenes/support/rigs.h"

namespace game {

// The room between levels: `level` 0, 1 or 2 is the level that has just ended. Added to
// `rooms` inactive.
Room* BuildEndTextRoom(SceneBuilder& b, RoomShell& rooms, int level);

}  // namespace game
