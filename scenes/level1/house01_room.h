#pragma once

#include "scenes/support/room_furnishing.h"

namespace game {

struct LevelRig;

// The level-1 house: the first sister's steam machine, lamp and moth, the second sister's cage, the
// jack-in-the-box and the dial crank.
RoomFurnishing BuildHouse01Room(SceneBuilder& b, LevelRig& rig);

}  // namespace game
