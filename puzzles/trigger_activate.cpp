/*
 * The first entry acts at once and leaves the swap to a delayed routine; used_ is set first, so
 * entries during the wait do nothing.
 */
#include "puzzles/trigger_activate.h"

#include "engine/core/game_object.h"
#include "puzzles/text_manager.h"

namespace game {

using namespace engine;

void TriggerActivate::OnTriggerEnter(Collider*) {
  if (used_) return;
  used_ = true;
  if (GameObject* shown = object2.get()) shown->SetActive(true);
  if (TextManager* texts = textScript.get()) texts->AddInt();
  StartRoutine(Swap());
}

Routine TriggerActivate::Swap() {
  co_await WaitForSeconds(kSwapAfter);
  if (GameObject* next = object3.get()) next->SetActive(true);
  // Resolved after the wait, so an object already gone is skipped.
  for (GameObject* gone : {object2.get(), trigger1.get(), trigger2.get()}) {
    if (gone) Destroy(gone);
  }
}

}  // namespace game
