/*
 * Reports tagged colliders entering and leaving the volume to the calendar's manager, as a running
 * count. Start finds the manager; without one, both handlers do nothing.
 */
#include "levels/level1/trigger_date.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "levels/level1/calendar_manager.h"

namespace game {

void TriggerDate::Start() {
  engine::GameObject* go = calManO.get();
  calMan = go ? go->GetComponent<CalendarManager>() : nullptr;
  // A solved calendar has destroyed its manager: nothing is left to count.
  if (!calMan && !CalendarManager::Solved) {
    engine::Debug::LogWarning("TriggerDate on {0}: calManO carries no CalendarManager",
                              gameObject()->name());
  }
}

// Both handlers use this one test, so what was counted on entry is also taken off on exit, as long
// as its tag stays the same.
bool TriggerDate::Counts(const engine::Collider* other) const {
  return other && other->gameObject()->CompareTag(tagName);
}

void TriggerDate::OnTriggerEnter(engine::Collider* other) {
  if (!Counts(other)) return;
  if (CalendarManager* m = calMan.get()) m->AddInt();
}

void TriggerDate::OnTriggerExit(engine::Collider* other) {
  if (!Counts(other)) return;
  if (CalendarManager* m = calMan.get()) m->RemoveInt();
}

}  // namespace game
