#pragma once

#include "scenes/support/room_furnishing.h"

namespace game {

// The jack-in-the-box with its crank, spring doll and ticket, in the house.
void BuildJackBoxPiece(SceneBuilder& b, const RoomFurnishing& house);

}  // namespace game
