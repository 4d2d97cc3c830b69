/*
 * Switches trumpetWell on at an entry and off at an exit, whichever collider caused it; an empty
 * reference is skipped.
 */
#include "levels/level1/enter_trigger.h"

#include "engine/core/game_object.h"

namespace game {

void EnterTrigger::OnTriggerEnter(engine::Collider*) {
  if (engine::GameObject* t = trumpetWell.get()) t->SetActive(true);
}

void EnterTrigger::OnTriggerExit(engine::Collider*) {
  if (engine::GameObject* t = trumpetWell.get()) t->SetActive(false);
}

}  // namespace game
