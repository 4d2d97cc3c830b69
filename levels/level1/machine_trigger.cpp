/*
 * Turns colliders coming and going into counts on the machine listener, one up per entry, one down
 * per exit.
 */
#include "levels/level1/machine_trigger.h"

#include "levels/level1/machine_listener.h"

namespace game {

void MachineTrigger::OnTriggerEnter(engine::Collider*) {
  if (MachineListener* m = machineListener.get()) m->AddInt();
}

void MachineTrigger::OnTriggerExit(engine::Collider*) {
  if (MachineListener* m = machineListener.get()) m->RemoveInt();
}

}  // namespace game
