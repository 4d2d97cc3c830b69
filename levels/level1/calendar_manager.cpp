/*
 * Waits until the date triggers and the marker are right together, then opens the calendar and
 * saves. Awake and Update both lead to CalenarIsOpen, which tells a restored calendar from a fresh
 * one by Solved. Either way the manager's object is destroyed at the end.
 */
#include "levels/level1/calendar_manager.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "puzzles/drag_calendar_door.h"

namespace game {

namespace {

// A missing object or collider only brings a warning, so the rest of the opening still runs.
void SwitchCollider(engine::GameObject* go, bool on, const char* field, const std::string& owner) {
  engine::Collider* c = go ? go->GetComponent<engine::Collider>() : nullptr;
  if (!c) {
    engine::Debug::LogWarning("CalendarManager on {0}: {1} has no collider to switch", owner,
                              field);
    return;
  }
  c->SetEnabled(on);
}

}  // namespace

void CalendarManager::Awake() {
  if (Solved) CalenarIsOpen();
}

void CalendarManager::Update() {
  if (yearNo != kDateTriggers || !dayCorrect || Solved) return;
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("event_chimes", gameObject());
  audio->TriggerEvent("_01clockshop_calendar_wheel_half", gameObject());
  CalenarIsOpen();
  // Set after CalenarIsOpen, which would otherwise take the calendar for a restored one and not
  // open the door, and before Save, so that the save can include it.
  Solved = true;
  SaveSystem::Save();
}

void CalendarManager::CalenarIsOpen() {
  for (const engine::Ref<engine::GameObject>& r : redundant) {
    if (engine::GameObject* go = r.get()) engine::Destroy(go);
  }
  // A restored door opens itself from Solved as it is created.
  if (!Solved) {
    if (DragCalendarDoor* door = dragDoor.get()) {
      door->OpenCalendar();
    } else {
      engine::Debug::LogWarning("CalendarManager on {0}: no dragDoor to open",
                                gameObject()->name());
    }
  }
  SwitchCollider(win.get(), true, "win", gameObject()->name());
  SwitchCollider(marker.get(), false, "marker", gameObject()->name());
  engine::Destroy(gameObject());
}

}  // namespace game
