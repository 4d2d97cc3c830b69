#include "scenes/level3/hub03_tower_door.h"

#include "engine/physics/collider.h"
#include "framework/rooms/room_change_trigger.h"
#include "scenes/level3/hub03_room.h"
#include "scenes/support/level_rig.h"

namespace game {

// The tower's door is the gate's own: its collider comes on when the gate opens (or stands
// open at the scene's start), and a tap on it leaves the hub for the tower.
void BuildHub03TowerDoor(SceneBuilder& /*b*/, Hub03Room& hub, LevelRig& /*rig*/) {
  if (!hub.lamps.towerDoor || !hub.doors) return;
  hub.doors->colliders.push_back({hub.lamps.towerDoor, Room::Name::_03_Tower});
}

}  // namespace game
