#pragma once

#include "scenes/level3/bird_piece.h"
#include "scenes/level3/cage_piece.h"
#include "scenes/support/room_furnishing.h"

namespace game {

struct LevelRig;

struct House03Room {
  RoomFurnishing furnishing;
  CagePiece cage;
  BirdPiece bird;
};

// The house of 1937: the mechanical bird asleep on its perch in the cage, the cage's lock
// of three lettered wheels below it; each sister holds part of the bird's name.
House03Room BuildHouse03Room(SceneBuilder& b, LevelRig& rig);

}  // namespace game
