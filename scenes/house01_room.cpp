/*
 * Furnishes House01: the room is added through the rig and gets its ambience, then the piece
 * builders fill the returned furnishing.
 */
#include "scenes/house01_room.h"

#include "framework/sound/play_forest_ambience.h"
#include "levels/level1/house01.h"
#include "scenes/dial_crank_piece.h"
#include "scenes/jack_box_piece.h"
#include "scenes/level_rig.h"
#include "scenes/steam_machine_piece.h"

namespace game {

RoomFurnishing BuildHouse01Room(SceneBuilder& b, LevelRig& rig) {
  RoomFurnishing f = AddFurnishedRoom<House01>(b, rig.rooms, "House01");
  // The cast relies on the House01 template argument in the call above.
  static_cast<House01*>(f.room)->forAmb = rig.forAmb;
  BuildSteamMachinePiece(b, f.brenna, nullptr);
  BuildJackBoxPiece(b, f);
  BuildDialCrankPiece(b, f);
  return f;
}

}  // namespace game
