/*
 * Three plain entry points, each posting one fixed event name through the audio manager for this
 * object and keeping no state.
 */
#include "puzzles/clock_puzzle_sounds_isolde.h"

#include "framework/sound/audio_manager.h"

namespace game {

void ClockPuzzleSoundsIsolde::PlayLampOn() {
  AudioManager::Instance()->TriggerEvent("isolde_lamp_pull", gameObject());
}

void ClockPuzzleSoundsIsolde::PlayLampOff() {
  AudioManager::Instance()->TriggerEvent("isolde_lamp_release", gameObject());
}

void ClockPuzzleSoundsIsolde::PlayFishbowl() {
  AudioManager::Instance()->TriggerEvent("intr_fish_bowl", gameObject());
}

}  // namespace game
