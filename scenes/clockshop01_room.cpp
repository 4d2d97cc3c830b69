/*
 * Adds a Clockshop01 room to the rig's rooms and gives it the rig's forAmb; the cast relies on the
 * room having been made as that type.
 */
#include "scenes/clockshop01_room.h"

#include "framework/sound/play_forest_ambience.h"
#include "levels/level1/clockshop01.h"
#include "scenes/level_rig.h"

namespace game {

RoomFurnishing BuildClockshop01Room(SceneBuilder& b, LevelRig& rig) {
  RoomFurnishing f = AddFurnishedRoom<Clockshop01>(b, rig.rooms, "Clockshop01");
  static_cast<Clockshop01*>(f.room)->forAmb = rig.forAmb;
  return f;
}

}  // namespace game
