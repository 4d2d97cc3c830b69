/*
 * Checks each bell press against secretMelody, with bellCount as the index of the note expected
 * next. Eight matches set the static DoorOpened, save, and finish the tagged bells through
 * AllDone; a later Awake that finds the door opened only repeats AllDone, without the live flag.
 */
#include "levels/level2/bell_manager.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "framework/input/developer_keys.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "levels/level2/open_door.h"

namespace game {

using namespace engine;
using Bell = ClickBell::Bell;

void BellManager::Awake() {
  if (DoorOpened) AllDone(false);
}

bool BellManager::CorrectBell(Bell bellType) const {
  return correctBell && bellCount < static_cast<int>(secretMelody.size()) &&
         bellType == secretMelody[static_cast<std::size_t>(bellCount)];
}

void BellManager::BellPressed(Bell bellType) {
  if (DoorOpened) return;
  const bool ok = CorrectBell(bellType);
  correctBell = ok;
  ++bellCount;
  if (!ok) {
    // After three right notes a wrong Bell1 leaves 0 and false, and CorrectBell then rejects every
    // note until a Bell3 sets 1 and true, so the next press is compared with index 1.
    if (bellType == Bell::Bell3) {
      bellCount = 1;
      correctBell = true;
    } else {
      bellCount = 0;
      correctBell = false;
    }
  }
  const bool finished = ok && bellCount == kMelodyNotes;
  if (finished ||
      (Application::isEditor() && Input::GetKey(DeveloperKeys::Of(DevKey::OpenBellDoor)))) {
    AudioManager::Instance()->TriggerEvent_Internal("gen_positive", gameObject());
    DoorOpened = true;
    SaveSystem::Save();
    AllDone(true);
  }
}

void BellManager::AllDone(bool itsLive) {
  OpenDoor::Rotate(itsLive);
  for (GameObject* go : GameObject::FindGameObjectsWithTag(ClickBell::kTag)) {
    if (ClickBell* bell = go->GetComponent<ClickBell>()) bell->Completed();
  }
}

}  // namespace game
