#pragma once

#include "scenes/support/room_furnishing.h"

namespace game {

struct LevelRig;

// The level-2 clock shop by night ("Clockshop02_Night"), holding the clock machine; the
// main camera zooms to it on the first sister's device. Each step's clue is split between
// the two furnishings: the needle's mark and the note of what it is for, the winding's
// direction and its count, the gem board's two columns, the clock's hour and its minutes.
RoomFurnishing BuildClockshop02NightRoom(SceneBuilder& b, LevelRig& rig);

}  // namespace game
