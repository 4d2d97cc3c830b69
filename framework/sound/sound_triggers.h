#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {
class Slider;
}

namespace game {

// The small components that post a sound at a set moment. Each posts through the
// sound service on its own object; sister variants choose at the moment of posting.
// Methods that no code calls are bound in the scene (animation and button events).

// Posts its event once the scene starts (after an optional delay), or when triggered.
class TriggerSoundEvent : public engine::Component {
 public:
  std::string eventName;
  float delay = 0;  // seconds of game time before the automatic post
  bool autoPlay = true;
  bool triggerOnDesktop = false;  // stored; CanPlay does not read it
  bool triggerOnDevice = false;

  void Awake() override;
  void Start() override;
  void Trigger() { Trigger(false); }
  void Trigger(bool ignoreConditions);
  bool CanPlay() const { return triggerOnDevice; }

 private:
  engine::Routine PlayDelayed();
};

// Starts a ticking loop when enabled and stops it when disabled.
class TickingSound : public engine::Component {
 public:
  std::string ticStart;
  std::string ticStop;

  void OnEnable() override;
  void OnDisable() override;
};

// The train's interior loop, from the scene start until StopTrain.
class TrainTravelling : public engine::Component {
 public:
  void Start() override;
  void StopTrain();
};

// Starts the title music once the scene starts.
class StartTitleMusic : public engine::Component {
 public:
  void Start() override;
};

// Posts its event once the scene starts.
class PlayGunfire : public engine::Component {
 public:
  std::string aurixEvent;
  void Start() override;
};

// Posts its event when an animation or a button asks.
class PlayAurixSound : public engine::Component {
 public:
  std::string aurixEvent;
  void PlaySound();
};

// The clock strike, bound in the scene.
class PlayClockStrikeSound : public engine::Component {
 public:
  void ClockStrike();
};

// The second sister's intro hand drag and clock strike, bound in the scene.
class PlayTickSoundIsolde : public engine::Component {
 public:
  void PlaySound();
  void ClockStrike();
};

// The first sister's ticking loop, bound in the scene.
class PlayTickingSound : public engine::Component {
 public:
  void TickingSound();
  void TickingSoundStop();
};

// The first sister's press, release and refusal sounds, bound in the scene.
class PlayInteractionBrenna : public engine::Component {
 public:
  std::string interactionP;
  std::string interactionR;
  std::string interactionNeg;
  void InteractionPress();
  void InteractionRelease();
  void InteractionNeg();
};

// Room and hour sounds, bound in the scene; four of them depend on the sister.
class PlayHourSounds : public engine::Component {
 public:
  std::string aurixEventTicking_Bre;
  std::string enterWell_Bre;
  std::string enterApartment_Bre;
  std::string eventInteraction_Bre;
  std::string aurixEventTicking_Iso;
  std::string enterWell_Iso;
  std::string enterApartment_Iso;
  std::string eventInteraction_Iso;

  void EnterClockShop();
  void EnterApartment();
  void EnterWell();
  void LightOn();
  void LightOff();
  void LockedDoor();
  void LockedGate();
  void ClockTicking();
  void Parchment();
  void EnterMidnightTower();
  void SmallRaven();
  void Interaction();
};

// Sends a slider's value as the global parameter "MasterVolume".
class ChangeVolumeLevels : public engine::Component {
 public:
  engine::Ref<engine::Slider> thisSlider;
  float masterVolume = 1;

  // Bound to the slider; the argument is not used.
  void SetVolume(std::string_view whatValue);
};

}  // namespace game
