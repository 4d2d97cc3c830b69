/*
 * Activates the object of the current sister and deactivates the other, once at start, then
 * disables itself.
 */
#include "levels/level3/phone_upstairs.h"

#include "engine/core/game_object.h"
#include "framework/core/sister_set.h"

namespace game {

void PhoneUpstairs::Start() {
  const bool first = SisterSet::Brenna();
  if (engine::GameObject* b = brenna.get()) b->SetActive(first);
  if (engine::GameObject* i = isolde.get()) i->SetActive(!first);
  SetEnabled(false);
}

}  // namespace game
