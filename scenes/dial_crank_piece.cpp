#include "scenes/dial_crank_piece.h"

namespace game {

void BuildDialCrankPiece(SceneBuilder& /*b*/, const RoomFurnishing& /*house*/) {}

}  // namespace game
