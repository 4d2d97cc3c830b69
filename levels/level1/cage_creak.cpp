/*
 * The squeak's stop event is sent only by Stop; disabling the component sends nothing.
 */
#include "levels/level1/cage_creak.h"

#include "framework/sound/audio_manager.h"

namespace game {

void CageCreak::Start() {
  AudioManager::Instance()->TriggerEvent("jib_bird_cage_squeak_start", gameObject());
}

void CageCreak::Stop() {
  AudioManager::Instance()->TriggerEvent("jib_bird_cage_squeak_stop", gameObject());
}

}  // namespace game
