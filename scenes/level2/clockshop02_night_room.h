#pragma once

#include "scenes/support/room_furnishing.h"

namespace game {

struct LevelRig;

// The level-2 clock shop by night ("Clockshop02_Night"), holding the clock machine; the
// main camera zooms to it on the first sister's device. Her furnishing holds the needle's
// mark and the winding note, her sister's the gem plaque and the clock's time.
RoomFurnishing BuildClockshop02NightRoom(SceneBuilder& b, LevelRig& rig);

}  // namespace game
