#pragma once

#include "scenes/support/room_furnishing.h"

namespace game {

struct LevelRig;

// The level-2 clock shop by day ("Clockshop02_Day"): the raven pecking at the shop clock,
// a showcase of the four gems, and the secret key on the counter.
RoomFurnishing BuildClockshop02DayRoom(SceneBuilder& b, LevelRig& rig);

}  // namespace game
