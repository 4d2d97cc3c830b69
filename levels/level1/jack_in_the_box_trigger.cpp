/*
 * Shows an object and posts a sound on each entry, and hides the object on each exit; no count of
 * the colliders inside is kept.
 */
#include "levels/level1/jack_in_the_box_trigger.h"

#include "engine/core/game_object.h"
#include "framework/sound/audio_manager.h"

namespace game {

void JackInTheBoxTrigger::OnTriggerEnter(engine::Collider* /*other*/) {
  if (engine::GameObject* w = white.get()) w->SetActive(true);
  AudioManager::Instance()->TriggerEvent(sound, gameObject());
}

void JackInTheBoxTrigger::OnTriggerExit(engine::Collider* /*other*/) {
  if (engine::GameObject* w = white.get()) w->SetActive(false);
}

}  // namespace game
