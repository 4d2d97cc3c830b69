#include "scenes/jack_box_piece.h"

namespace game {

void BuildJackBoxPiece(SceneBuilder& /*b*/, const RoomFurnishing& /*house*/) {}

}  // namespace game
