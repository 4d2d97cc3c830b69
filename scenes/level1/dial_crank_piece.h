#pragma once

#include "scenes/support/room_furnishing.h"

namespace game {

// The dial crank beside the jack-in-the-box, whose turns set off the scare.
void BuildDialCrankPiece(SceneBuilder& b, const RoomFurnishing& house);

}  // namespace game
