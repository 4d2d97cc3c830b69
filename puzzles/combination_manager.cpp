/*
 * The needle count changes through AddInt and RemoveInt, and Update compares it with kNeedles each
 * frame, passing a change of readiness on to the button through SetReady. A press comes back as
 * buttonPressed, and the next Update that finds all needles right runs Open. Open records the
 * door's flag and saves, then moves the door and frees the contents, and destroys the lock's
 * object last.
 */
#include "puzzles/combination_manager.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "puzzles/click_mail_button.h"
#include "puzzles/drag_calendar_door.h"

namespace game {

using namespace engine;

// Returns a pointer so that one lookup serves both reading the flag and setting it; callers must
// allow for null, which DoorIsOpen takes as not open.
bool* CombinationManager::DoorFlag(DoorIdentifier door) {
  switch (door) {
    case DoorIdentifier::PostBoxA:
      return &DoorOpenA;
    case DoorIdentifier::PostBoxB:
      return &DoorOpenB;
    case DoorIdentifier::PostBoxC:
      return &DoorOpenC;
    case DoorIdentifier::Calendar:
      break;
  }
  return nullptr;
}

bool CombinationManager::DoorIsOpen() const {
  const bool* flag = DoorFlag(doorIdentifier);
  return flag && *flag;
}

void CombinationManager::RemoveInt() {
  --combNo;
  Debug::LogDebug("{0}: {1} needles right", gameObject()->name(), combNo);
}

void CombinationManager::Awake() {
  // Missing parts are named once here; the lock goes on without them.
  const auto missing = [this](const char* what) {
    Debug::LogWarning("CombinationManager on {0}: no {1}", gameObject()->name(), what);
  };
  if (!win) missing("item (win)");
  if (!dragDoor) missing("door (dragDoor)");
  if (!key) missing("key");
  if (!cmBut) missing("button (cmBut)");
  if (DoorIsOpen()) {
    FreeTheBox();
    Destroy(gameObject());
  }
}

void CombinationManager::OnEnable() { combNo = 0; }

void CombinationManager::Start() {
  Debug::LogDebug("{0}: {1} needles right", gameObject()->name(), combNo);
}

void CombinationManager::OnDisable() {
  // The count starts again at 0 when enabled, so the button must not stay live meanwhile.
  SetReady(false);
}

void CombinationManager::SetReady(bool ready) {
  // Update calls this every frame, so the button is told only when readiness changes.
  if (isSolved == ready) return;
  isSolved = ready;
  if (ClickMailButton* button = cmBut.get()) {
    if (ready) {
      button->Correct();
    } else {
      button->Wrong();
    }
  }
}

void CombinationManager::Update() {
  if (DoorIsOpen()) return;
  SetReady(combNo == kNeedles);
  if (combNo != kNeedles) return;
  // The press is remembered: if a needle slips off before this runs, the count of 3 holds the box
  // shut, and it opens once the count is 4 again, with no new press.
  if (buttonPressed) Open();
}

void CombinationManager::Open() {
  AudioManager::Instance()->TriggerEvent("pb_button_release_win", gameObject());
  // Set before Save, so that the saved state can include the open door.
  if (bool* flag = DoorFlag(doorIdentifier)) *flag = true;
  SaveSystem::Save();
  if (DragCalendarDoor* door = dragDoor.get()) door->OpenCalendar();
  FreeTheBox();
  Destroy(gameObject());
}

void CombinationManager::FreeTheBox() {
  if (GameObject* item = win.get()) {
    if (Collider* c = item->GetComponent<Collider>()) {
      c->SetEnabled(true);
    } else {
      Debug::LogWarning("CombinationManager on {0}: the item {1} has no collider",
                        gameObject()->name(), item->name());
    }
  }
  if (GameObject* k = key.get()) k->SetActive(true);
}

}  // namespace game
