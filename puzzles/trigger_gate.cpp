#include "puzzles/trigger_gate.h"

#include "engine/core/game_object.h"
#include "puzzles/open_gate.h"

namespace game {

using namespace engine;

void TriggerGate::Start() { oG = 0; }

void TriggerGate::OnTriggerEnter(Collider*) { Opened(); }
void TriggerGate::OnTriggerStay(Collider*) { Opened(); }

void TriggerGate::Opened() {
  if (oG != 1) return;
  // A stay before the zone is gone starts the wings again: each start is the same swing.
  for (OpenGate* gate : {openGate.get(), openGate2.get()}) {
    if (gate) gate->Open();
  }
  if (going_) return;
  going_ = true;
  StartRoutine(GoAway());
}

Routine TriggerGate::GoAway() {
  co_await WaitForSeconds(kGoneAfter);
  Destroy(gameObject());
}

}  // namespace game
