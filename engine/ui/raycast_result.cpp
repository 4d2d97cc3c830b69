/*
 * Resets a pointer record by assigning a new one that keeps only the event system.
 */
#include "engine/ui/raycast_result.h"

#include "engine/ui/event_system.h"

namespace engine {

PointerEventData::PointerEventData(EventSystem* system) : eventSystem(system) {}

void PointerEventData::Reset() {
  EventSystem* system = eventSystem.get();
  *this = PointerEventData(system);
}

}  // namespace engine
