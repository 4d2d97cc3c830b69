/*
 * Moves the letter on by taps and records the result in the shared HasSecretKey. ClickedCanFade
 * starts the animator and passes taps on to LetterAnimEvents, while Update waits for the
 * animation's end.
 */
#include "levels/level2/open_letter.h"

#include "engine/core/game_object.h"
#include "framework/save/save_system.h"
#include "framework/sound/audio_manager.h"
#include "levels/level2/clock_shop_opening.h"
#include "levels/level2/letter_anim_events.h"

namespace game {

using namespace engine;

void OpenLetter::OnEnable() {
  if (Animator* a = animator.get()) {
    // Frozen at the chosen pose until the first tap sets the speed to 1.
    a->speed = 0;
    a->SetFloat(Open, ClockShopOpening::HasSecretKey ? kOpenedPose : 0.0f);
  }
}

bool OpenLetter::AnimationDone() const { return ClockShopOpening::HasSecretKey; }

bool OpenLetter::ClickedCanFade() {
  if (!openedLetter) {
    if (!letterTurnSound.empty()) {
      AudioManager::Instance()->TriggerEvent(letterTurnSound, gameObject());
    }
    if (Animator* a = animator.get()) a->speed = 1;
    openedLetter = true;
  } else if (animDone) {
    return true;
  }
  // The opening tap reaches this check too, not only later ones.
  if (LetterAnimEvents* e = animBreaker.get(); e && !e->collectedKey && e->canCollectKey) {
    e->CollectKey();
  }
  return false;
}

void OpenLetter::Update() {
  const LetterAnimEvents* e = animBreaker.get();
  // HasSecretKey doubles as the guard that keeps this from saving every frame.
  if (!openedLetter || ClockShopOpening::HasSecretKey || !e || !e->animationIsDone) return;
  ClockShopOpening::HasSecretKey = true;
  SaveSystem::Save();
}

}  // namespace game
