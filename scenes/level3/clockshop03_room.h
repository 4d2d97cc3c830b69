#pragma once

#include "scenes/level3/generator_piece.h"
#include "scenes/level3/phone_piece.h"
#include "scenes/support/room_furnishing.h"

namespace game {

struct LevelRig;

struct Clockshop03Room {
  RoomFurnishing furnishing;
  GeneratorPiece generator;
  PhonePiece phone;
};

// The clock shop of 1937: dark until the generator at the bottom of its shelves runs;
// the morse machine stands high up on them, the phone beside it.
Clockshop03Room BuildClockshop03Room(SceneBuilder& b, LevelRig& rig);

}  // namespace game
