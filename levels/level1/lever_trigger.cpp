/*
 * Sets the listener's leverDown while a collider with the lever tag is inside, ignoring other
 * colliders. The listener polls the flag in its own Update, so the lever may go down before or
 * after the symbols are placed.
 */
#include "levels/level1/lever_trigger.h"

#include "engine/physics/collider.h"
#include "framework/sound/audio_manager.h"
#include "levels/level1/machine_listener.h"

namespace game {

void LeverTrigger::OnTriggerEnter(engine::Collider* other) {
  if (!other || !other->CompareTag(kLeverTag)) return;
  AudioManager::Instance()->TriggerEvent("_01well_chest_lever_impact");
  if (MachineListener* m = machList.get()) m->leverDown = true;
}

void LeverTrigger::OnTriggerExit(engine::Collider* other) {
  if (!other || !other->CompareTag(kLeverTag)) return;
  if (MachineListener* m = machList.get()) m->leverDown = false;
}

}  // namespace game
