/*
 * Sends a press on the cup to the sound and a release to the phone, and disables itself when
 * enabled after the solve.
 */
#include "levels/level3/phone_check.h"

#include "framework/sound/audio_manager.h"
#include "levels/level3/phone.h"

namespace game {

void PhoneCheck::OnEnabled() {
  if (Phone::IsSolved) SetEnabled(false);
}

void PhoneCheck::TapReaction(bool up) {
  if (!up) {
    AudioManager::Instance()->TriggerEvent(eventPress, gameObject());
    return;
  }
  if (Phone* p = manager.get()) p->CupTouched();
}

}  // namespace game
