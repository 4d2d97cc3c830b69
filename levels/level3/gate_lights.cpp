/*
 * Turns the light object on or off; without one, nothing happens.
 */
#include "levels/level3/gate_lights.h"

#include "engine/core/game_object.h"

namespace game {

void GateLights::SwitchIt(bool active) {
  if (engine::GameObject* l = light.get()) l->SetActive(active);
}

}  // namespace game
