/*
 * Counts presses of either barrel type, but checks the type only on presses 1, 5, 11 and 20, where
 * one wrong press clears correctBarrel and no later stage can pass.
 */
#include "levels/level2/barrel_manager.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

namespace {
void Swap(const Ref<GameObject>& from, const Ref<GameObject>& to) {
  if (GameObject* f = from.get()) f->SetActive(false);
  if (GameObject* t = to.get()) t->SetActive(true);
}
}  // namespace

void BarrelManager::BarrelPressed(ClickBarrel::Barrel barrelType) {
  ++barrelCount;
  const Ref<GameObject>* looks[] = {&barrel1, &barrel2, &barrel3, &barrel4, &barrel5};
  int stage = -1;
  switch (barrelCount) {
    case 1:
      stage = 0;
      break;
    case 5:
      stage = 1;
      break;
    case 11:
      stage = 2;
      break;
    case 20:
      stage = 3;
      break;
    default:
      return;
  }
  if (barrelType != ClickBarrel::Barrel::Barrel1 || !correctBarrel) {
    correctBarrel = false;
    return;
  }
  // Press 5 is stage 1 and swaps barrel2 for barrel3; press 20 is stage 3, shows barrel5 and goes
  // on to the finish.
  Swap(*looks[stage], *looks[stage + 1]);
  if (stage < 3) return;
  if (GameObject* b = barrel.get()) {
    if (auto* c = b->GetComponent<Collider>()) c->SetEnabled(false);
  }
  AudioManager::Instance()->TriggerEvent_Internal("gen_positive", gameObject());
}

}  // namespace game
