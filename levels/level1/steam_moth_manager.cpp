/*
 * Update compares two tallies of the current drag: AddTurn counts turns either way, AddInt and
 * RemoveInt the net clockwise ones. They must agree by the next Update, as a difference spoils the
 * steam. The steam and moth routines each add one to comp after their pause, and a comp of 2 sets
 * off the ending.
 */
#include "levels/level1/steam_moth_manager.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/sound/audio_manager.h"
#include "levels/level1/steam_wheel.h"

namespace game {

using namespace engine;

void SteamMothManager::AddInt() {
  ++countRot;
  Counted();
}

void SteamMothManager::RemoveInt() {
  --countRot;
  Counted();
}

// The next turn counts only once the wheel has moved again.
void SteamMothManager::Counted() {
  if (GameObject* w = wheel.get()) w->transform()->hasChanged = false;
}

void SteamMothManager::Update() {
  // Three turns with one of them backwards give countTurns 3 and countRot 1, which clears corRot;
  // Reset doesn't bring it back.
  if (countTurns >= 1 && countTurns < kTurns && countRot != countTurns) corRot = false;
  if (countTurns == kTurns) {
    if (countRot != kTurns) {
      corRot = false;
    } else if (corRot && !hasTriggered) {
      hasTriggered = true;
      StartRoutine(CompleteSteam());
    }
  }
  if (flew) StartRoutine(CompleteMoth());
  if (comp == 2) StartRoutine(CompleteAll());
}

Routine SteamMothManager::CompleteSteam() {
  AudioManager::Instance()->TriggerEvent("world_zoom_movement", gameObject());
  if (GameObject* t = text.get()) t->SetActive(true);
  if (SteamWheel* w = sWheel.get()) w->Spin();
  co_await WaitForSeconds(kShowTime);
  ++comp;
}

Routine SteamMothManager::CompleteMoth() {
  flew = false;  // once per report
  AudioManager::Instance()->TriggerEvent("world_zoom_movement", gameObject());
  if (GameObject* t = text2.get()) t->SetActive(true);
  co_await WaitForSeconds(kShowTime);
  ++comp;
}

Routine SteamMothManager::CompleteAll() {
  AudioManager::Instance()->TriggerEvent("event_chimes", gameObject());
  Destroy(gameObject());
  co_return;
}

}  // namespace game
