/*
 * Switches the lamp's three objects from one set of flags, skipping a reference that is empty.
 */
#include "levels/level3/morse_lamp.h"

#include "engine/core/game_object.h"

namespace game {

void MorseLamp::Show(bool on, bool off, bool half) {
  if (engine::GameObject* g = lampOn.get()) g->SetActive(on);
  if (engine::GameObject* g = lampOff.get()) g->SetActive(off);
  if (engine::GameObject* g = halfOff.get()) g->SetActive(half);
}

}  // namespace game
