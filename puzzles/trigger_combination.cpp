#include "puzzles/trigger_combination.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "puzzles/combination_manager.h"

namespace game {

using namespace engine;

void TriggerCombination::OnEnable() {
  entered = 0;
  combCounter = 0;
}

void TriggerCombination::Awake() {
  // Checked here, while a lock that removes itself on creation still stands.
  if (!combManO) {
    Debug::LogWarning("TriggerCombination on {0}: no lock (combManO); it counts for nothing",
                      gameObject()->name());
  }
}

void TriggerCombination::Start() {
  // A lock that was opened in an earlier run has removed itself: then there is nothing to
  // count for, and that is no fault.
  GameObject* lock = combManO.get();
  if (!lock) return;
  combMan = lock->GetComponent<CombinationManager>();
  if (!combMan) {
    Debug::LogWarning("TriggerCombination on {0}: {1} holds no lock", gameObject()->name(),
                      lock->name());
  }
}

void TriggerCombination::OnTriggerEnter(Collider*) {
  if (combCounter < extraNeedle + 1) {
    if (CombinationManager* lock = combMan.get()) lock->AddInt();
    ++combCounter;
  }
  ++entered;
}

void TriggerCombination::OnTriggerExit(Collider*) {
  --entered;
  if (entered < combCounter) {
    if (CombinationManager* lock = combMan.get()) lock->RemoveInt();
    --combCounter;
  }
}

}  // namespace game
