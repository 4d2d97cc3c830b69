#include "scenes/booth_button_piece.h"

namespace game {

void BuildBoothButtonInserter(SceneBuilder& /*b*/, const TicketBoothPiece& /*booth*/) {}

}  // namespace game
