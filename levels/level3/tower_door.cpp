/*
 * Copies the gate's static flag onto the door's collider, writing only when the two differ.
 */
#include "levels/level3/tower_door.h"

#include "engine/physics/collider.h"
#include "levels/level3/world_lamp_manager.h"

namespace game {

void TowerDoor::Update() {
  engine::Collider* c = door.get();
  if (c && c->enabled() != WorldLampManager::GateOpened)
    c->SetEnabled(WorldLampManager::GateOpened);
}

}  // namespace game
