/*
 * Answers a "PlaySound" call made through the bindings with two sounds on this object: the
 * parchment, then a press picked by which sister is active. Registration sits in a static
 * initialiser, so repeated Awake calls register it once.
 */
#include "levels/level2/letter_chime.h"

#include "engine/core/bindings.h"
#include "framework/core/sister_set.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

void LetterChime::RegisterEvents() {
  static const bool registered = [] {
    Bindings::Register<LetterChime>("PlaySound", &LetterChime::PlaySound);
    return true;
  }();
  (void)registered;
}

void LetterChime::PlaySound() {
  AudioManager* audio = AudioManager::Instance();
  audio->TriggerEvent("parchment", gameObject());
  audio->TriggerEvent(SisterSet::Brenna() ? "intr_press_bre" : "intr_press_iso", gameObject());
}

}  // namespace game
