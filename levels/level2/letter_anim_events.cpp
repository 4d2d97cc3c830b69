/*
 * Answers the letter animation's events by setting flags, playing sounds and pausing the animator.
 * At the break point the animation stops by having its speed set to 0, and CollectKey sets it
 * going again.
 */
#include "levels/level2/letter_anim_events.h"

#include "engine/animation/animator.h"
#include "engine/core/bindings.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

void LetterAnimEvents::RegisterEvents() {
  // Awake calls this for every instance; the local static makes the registration happen once.
  static const bool registered = [] {
    Bindings::Register<LetterAnimEvents>("CanCollectKey", &LetterAnimEvents::CanCollectKey);
    Bindings::Register<LetterAnimEvents>("ReachedBreakPoint", &LetterAnimEvents::ReachedBreakPoint);
    Bindings::Register<LetterAnimEvents>("CollectKey", &LetterAnimEvents::CollectKey);
    Bindings::Register<LetterAnimEvents>("AnimationDone", &LetterAnimEvents::AnimationDone);
    Bindings::Register<LetterAnimEvents>("LetterOpening", &LetterAnimEvents::LetterOpening);
    Bindings::Register<LetterAnimEvents>("LetterTurning", &LetterAnimEvents::LetterTurning);
    return true;
  }();
  (void)registered;
}

void LetterAnimEvents::ReachedBreakPoint() {
  // With the key already taken there is nothing to wait for, so the animation plays straight
  // through.
  if (collectedKey) return;
  if (Animator* a = animator.get()) a->speed = 0;
}

void LetterAnimEvents::CollectKey() {
  AudioManager::Instance()->TriggerEvent("general_collect_collectible", gameObject());
  collectedKey = true;
  // Only a paused animator is restarted; one still short of the break point keeps its speed.
  if (Animator* a = animator.get(); a && Mathf::Approximately(a->speed, 0)) a->speed = 1;
}

void LetterAnimEvents::LetterOpening() {
  AudioManager::Instance()->TriggerEvent("pb_envelope_open", gameObject());
}

// The bank's event carries this spelling.
void LetterAnimEvents::LetterTurning() {
  AudioManager::Instance()->TriggerEvent("pb_evnelope_turn", gameObject());
}

}  // namespace game
