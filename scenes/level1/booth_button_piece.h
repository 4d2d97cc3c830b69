#pragma once

#include "scenes/pieces/ticket_booth_piece.h"

namespace game {

// Level 1: the hole in the booth where the button found in the well is put in. The
// mounted button is hidden and the hole shown until the button is inserted; the hole
// carries the inserter and takes the tap (its own collider, or a box made for it), and
// a copy of the button ("AnimButton", beside the mounted one) flies in from the item
// overlay.
void BuildBoothButtonInserter(SceneBuilder& b, const TicketBoothPiece& booth);

}  // namespace game
