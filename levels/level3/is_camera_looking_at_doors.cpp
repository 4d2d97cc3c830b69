/*
 * Reports to the lamp manager when a collider enters or leaves the trigger, whichever collider it
 * is.
 */
#include "levels/level3/is_camera_looking_at_doors.h"

#include "levels/level3/world_lamp_manager.h"

namespace game {

void IsCameraLookingAtDoors::OnTriggerEnter(engine::Collider* /*other*/) {
  if (WorldLampManager* m = woMan.get()) m->CamLooksAtTower();
}

void IsCameraLookingAtDoors::OnTriggerExit(engine::Collider* /*other*/) {
  if (WorldLampManager* m = woMan.get()) m->CamNotLooksAtTower();
}

}  // namespace game
