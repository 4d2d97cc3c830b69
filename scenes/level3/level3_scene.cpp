/*
 * Assembles the level in one pass: the rig first, because each room is built into it, then the
 * hub, the tower door hung on the hub's result, and the other rooms.
 */
#include "scenes/level3/level3_scene.h"

#include "engine/core/scene.h"
#include "scenes/level3/clockshop03_room.h"
#include "scenes/level3/house03_room.h"
#include "scenes/level3/hub03_room.h"
#include "scenes/level3/hub03_tower_door.h"
#include "scenes/level3/level3_end_screen.h"
#include "scenes/level3/postoffice03_room.h"
#include "scenes/level3/tower03_room.h"
#include "scenes/pieces/play_time_counter.h"
#include "scenes/support/level_rig.h"

namespace game {

void BuildLevel3Scene(engine::Scene& scene) {
  SceneBuilder b(scene);
  LevelRig rig = BuildLevelRig(b, Hub03Zooms(), false);
  Hub03Room hub = BuildHub03Room(b, rig);
  BuildHub03TowerDoor(b, hub, rig);
  BuildClockshop03Room(b, rig);
  BuildHouse03Room(b, rig);
  BuildPostOffice03Room(b, rig);
  // The end screen is made before the tower room that receives it, and the camera's pose at this
  // moment fixes where it stands.
  BuildTower03Room(b, rig, BuildLevel3EndScreen(b, rig.mainCamera()));
  BuildPlayTimeCounter(b);
}

}  // namespace game
