/*
 * Small components that turn engine callbacks and scene calls into named audio events. Nearly all
 * go through Post, which hands the name to AudioManager with the component's own object as
 * emitter, and some choose the name by the current sister. TriggerSoundEvent adds a delay and a
 * condition, and ChangeVolumeLevels sets a global parameter instead of posting.
 */
#include "framework/sound/sound_triggers.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/ui/slider.h"
#include "framework/core/sister_set.h"
#include "framework/sound/audio_manager.h"

namespace game {

namespace {

// An empty event name is dropped by TriggerEvent, so a component whose name was left blank stays
// silent.
void Post(std::string_view eventName, const engine::Component& poster) {
  AudioManager::Instance()->TriggerEvent(eventName, poster.gameObject());
}

// The first sister's event or the second's, chosen now.
void PostBySister(std::string_view brenna, std::string_view isolde,
                  const engine::Component& poster) {
  // The sister is looked up on each call, so the same component can post a different event after a
  // switch.
  Post(SisterSet::Brenna() ? brenna : isolde, poster);
}

}  // namespace

// Raises a negative delay to 0 before Start hands it to the wait: -2 becomes 0, while 1.5 stays.
void TriggerSoundEvent::Awake() { delay = std::max(0.0f, delay); }

void TriggerSoundEvent::Start() {
  if (autoPlay) StartRoutine(PlayDelayed());
}

engine::Routine TriggerSoundEvent::PlayDelayed() {
  co_await engine::WaitForSeconds(delay);
  // Passing false means CanPlay is asked after the delay, so what counts is the state at that
  // moment and not at Start.
  Trigger(false);
}

// True skips CanPlay altogether; a refused trigger is dropped, not retried.
void TriggerSoundEvent::Trigger(bool ignoreConditions) {
  if (ignoreConditions || CanPlay()) Post(eventName, *this);
}

// The stop mirrors the start on the same object, so switching the component off and on again posts
// a fresh pair.
void TickingSound::OnEnable() { Post(ticStart, *this); }
void TickingSound::OnDisable() { Post(ticStop, *this); }

void TrainTravelling::Start() { Post("train_interior_start", *this); }
void TrainTravelling::StopTrain() { Post("train_interior_stop", *this); }

void StartTitleMusic::Start() { Post("ms_title_music", *this); }

void PlayGunfire::Start() { Post(aurixEvent, *this); }

void PlayAurixSound::PlaySound() { Post(aurixEvent, *this); }

void PlayClockStrikeSound::ClockStrike() { Post("clock_strike", *this); }

void PlayTickSoundIsolde::PlaySound() { Post("intro_drag_hand_iso", *this); }
void PlayTickSoundIsolde::ClockStrike() { Post("intro_clock_strike", *this); }

void PlayTickingSound::TickingSound() { Post("bre_ticking_loop", *this); }
void PlayTickingSound::TickingSoundStop() { Post("bre_ticking_loop_stop", *this); }

void PlayInteractionBrenna::InteractionPress() { Post(interactionP, *this); }
void PlayInteractionBrenna::InteractionRelease() { Post(interactionR, *this); }
void PlayInteractionBrenna::InteractionNeg() { Post(interactionNeg, *this); }

void PlayHourSounds::EnterClockShop() { Post("clock_shop_enter", *this); }
void PlayHourSounds::EnterApartment() {
  PostBySister(enterApartment_Bre, enterApartment_Iso, *this);
}
void PlayHourSounds::EnterWell() { PostBySister(enterWell_Bre, enterWell_Iso, *this); }
void PlayHourSounds::LightOn() { Post("lightbulb_on", *this); }
void PlayHourSounds::LightOff() { Post("lightbulb_off", *this); }
void PlayHourSounds::LockedDoor() { Post("door_wood_locked", *this); }
void PlayHourSounds::LockedGate() { Post("door_metal_locked", *this); }
void PlayHourSounds::ClockTicking() {
  PostBySister(aurixEventTicking_Bre, aurixEventTicking_Iso, *this);
}
void PlayHourSounds::Parchment() { Post("parchment", *this); }
void PlayHourSounds::EnterMidnightTower() { Post("bell_tower_enter", *this); }
void PlayHourSounds::SmallRaven() { Post("small_raven", *this); }
void PlayHourSounds::Interaction() {
  PostBySister(eventInteraction_Bre, eventInteraction_Iso, *this);
}

// The text argument is ignored and the value is read from the slider. It is sent as it stands,
// neither clamped nor saved, unlike the effects and music volumes in AudioManager.
void ChangeVolumeLevels::SetVolume(std::string_view /*whatValue*/) {
  const engine::Slider* slider = thisSlider.get();
  if (!slider) {
    engine::Debug::LogWarning("ChangeVolumeLevels on {0}: no slider set", gameObject()->name());
    return;
  }
  masterVolume = slider->value();
  AudioManager::Instance()->SetGlobalRTPC("MasterVolume", masterVolume);
}

}  // namespace game
