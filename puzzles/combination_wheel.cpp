/*
 * Start records where the trigger object stands, and Held and LetGo then place it from that
 * record, shifted or unshifted.
 */
#include "puzzles/combination_wheel.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace game {

using namespace engine;

void CombinationWheel::Start() {
  NumberWheel::Start();
  GameObject* t = trigger.get();
  if (!t) {
    Debug::LogWarning("CombinationWheel on {0}: no trigger to move", gameObject()->name());
    return;
  }
  const Vector3 p = t->transform()->position();
  triggerXpos = p.x;
  triggerYpos = p.y;
  triggerZpos = p.z;
}

void CombinationWheel::Held() {
  if (GameObject* t = trigger.get()) {
    // Counted from the recorded z, not the current one, so repeated calls do not add up: a trigger
    // at z 5 goes to 3 and stays there.
    t->transform()->SetPosition({triggerXpos, triggerYpos, triggerZpos - kTriggerAway});
  }
}

void CombinationWheel::LetGo() {
  if (GameObject* t = trigger.get()) {
    t->transform()->SetPosition({triggerXpos, triggerYpos, triggerZpos});
  }
}

}  // namespace game
