/*
 * Builds the Well01 room and hands it the rig's forest ambience.
 */
#include "scenes/well01_room.h"

#include "framework/sound/play_forest_ambience.h"
#include "levels/level1/well01.h"
#include "scenes/level_rig.h"

namespace game {

RoomFurnishing BuildWell01Room(SceneBuilder& b, LevelRig& rig) {
  RoomFurnishing f = AddFurnishedRoom<Well01>(b, rig.rooms, "Well01");
  // The cast holds because the room was made as a Well01.
  static_cast<Well01*>(f.room)->forAmb = rig.forAmb;
  return f;
}

}  // namespace game
