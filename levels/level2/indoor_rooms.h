#pragma once

#include "framework/rooms/room.h"

namespace game {

class PlayForestAmbience;
class VerticalSwipeCam;

// What the wooden-doored rooms of level 2 (the house, the post office) do alike as a sister
// steps in from the hub and back out to the forest.

// Indoors: the house's sound state, the indoor light for the tap circles, the indoor
// controls, and the back button leading to the hub (shown on `swipe` when there is one).
void ShowIndoors(Room& room, VerticalSwipeCam* swipe);

// Out through the wooden door: its sound, the forest's state and ambience (when `forest` is
// set), the outdoor controls, then the change to `toRoom`.
void LeaveForTheForest(Room& room, PlayForestAmbience* forest, Room::Name toRoom);

}  // namespace game
