/*
 * Swaps the lit and the plain bushes by giving them opposite active states; either reference may
 * be empty.
 */
#include "levels/level2/clockshop_bushes.h"

#include "engine/core/game_object.h"

namespace game {

void ClockshopBushes::SetActive(bool active) {
  ClockshopBushes* bushes = Inst();
  if (!bushes) return;
  if (engine::GameObject* lit = bushes->litBushes.get()) lit->SetActive(active);
  if (engine::GameObject* plain = bushes->defaultBushes.get()) plain->SetActive(!active);
}

}  // namespace game
