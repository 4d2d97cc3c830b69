#pragma once

#include "scenes/room_furnishing.h"

namespace game {

struct LevelRig;

// The level-1 well with its treasure machine and the ticket-booth button.
RoomFurnishing BuildWell01Room(SceneBuilder& b, LevelRig& rig);

}  // namespace game
