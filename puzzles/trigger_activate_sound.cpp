/*
 * One entry does everything in a single call, ending with the zone's own removal, so there is no
 * exit handling.
 */
#include "puzzles/trigger_activate_sound.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "framework/sound/audio_manager.h"
#include "levels/level2/basement_text_manager.h"

namespace game {

using namespace engine;

void TriggerActivateSound::OnTriggerEnter(Collider* other) {
  if (used_) return;
  if (GameObject* own = feels.get()) {
    if (!other || !other->transform()->IsChildOf(own->transform())) return;
  }
  // Set only after the filter: an object that is not `feels` must not use up the zone.
  used_ = true;
  AudioManager::Instance()->TriggerEvent(triggerSound, gameObject());
  if (GameObject* shown = activateObj.get()) shown->SetActive(true);
  if (BasementTextManager* texts = baseMan.get()) texts->AddInt();
  Destroy(gameObject());
}

}  // namespace game
