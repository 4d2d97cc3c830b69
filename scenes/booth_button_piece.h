#pragma once

#include "scenes/ticket_booth_piece.h"

namespace game {

// Level 1: the hole in the booth where the button found in the well is put in.
void BuildBoothButtonInserter(SceneBuilder& b, const TicketBoothPiece& booth);

}  // namespace game
