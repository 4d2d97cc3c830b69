/*
 * Assembles the second level in the given scene by running one builder after another. The rig
 * comes first because its rooms and effect camera are handed to later builders. The hub room is
 * built before the doors and the shop door, since both take the hub it returns.
 */
#include "scenes/level2/level2_scene.h"

#include "engine/core/scene.h"
#include "scenes/level2/clockshop02_day_room.h"
#include "scenes/level2/clockshop02_night_room.h"
#include "scenes/level2/house02_room.h"
#include "scenes/level2/hub02_doors.h"
#include "scenes/level2/hub02_room.h"
#include "scenes/level2/hub02_shop_door.h"
#include "scenes/level2/postoffice02_room.h"
#include "scenes/pieces/level_change.h"
#include "scenes/pieces/play_time_counter.h"
#include "scenes/pieces/time_travel_display.h"
#include "scenes/support/level_rig.h"

namespace game {

void BuildLevel2Scene(engine::Scene& scene) {
  SceneBuilder b(scene);
  LevelRig rig = BuildLevelRig(b, Hub02Zooms());
  Hub02Room hub = BuildHub02Room(b, rig);
  BuildHub02Doors(b, rig, hub);
  BuildPostOffice02Room(b, rig);
  BuildHouse02Room(b, rig);
  BuildHub02ShopDoor(b, rig, hub);
  BuildClockshop02DayRoom(b, rig);
  BuildClockshop02NightRoom(b, rig);
  BuildEndTextRoom(b, rig.rooms, 1);
  BuildTimeTravelDisplay(b, rig.effects.cam);
  BuildPlayTimeCounter(b);
}

}  // namespace game
