#pragma once

#include "scenes/support/room_furnishing.h"

namespace game {

struct LevelRig;

// The level-1 clock shop with its calendar.
RoomFurnishing BuildClockshop01Room(SceneBuilder& b, LevelRig& rig);

}  // namespace game
