#include "scenes/level3/hub03_tower_door.h"

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "framework/rooms/hub03.h"
#include "framework/rooms/room_change_trigger.h"
#include "levels/level3/tower_door.h"
#include "scenes/level3/hub03_room.h"
#include "scenes/support/level_rig.h"

namespace game {

using namespace engine;

void BuildHub03TowerDoor(SceneBuilder& b, Hub03Room& hub, LevelRig& /*rig*/) {
  if (!hub.tower || !hub.doors) return;
  SceneNode tower(b, hub.tower);
  tower.Layer("CastOrder0");
  auto* door = tower.Add<BoxCollider>([](BoxCollider& c) {
    c.center = {0, 3, 0};
    c.size = {6, 12, 2};
  });
  tower.Add<TowerDoor>([&](TowerDoor& d) { d.door = door; });
  hub.doors->colliders.push_back({door, Room::Name::_03_Tower});
}

}  // namespace game
