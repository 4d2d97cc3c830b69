/*
 * Compares a net turn count with a fixed sequence and sets off a scare once if it was kept
 * throughout. Update checks on every frame from the first turn on, so AddInt or RemoveInt must be
 * paired with AddTurn before the next Update, or the mismatch clears corRot_.
 */
#include "levels/level1/jack_in_box_manager.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "framework/sound/audio_manager.h"

namespace game {

using namespace engine;

void JackInBoxManager::Count(int step) {
  countRot_ += step;
  if (GameObject* h = boxHandle.get()) h->transform()->hasChanged = false;
  Debug::Log("{0}", countRot_);
}

void JackInBoxManager::AddInt() { Count(1); }
void JackInBoxManager::RemoveInt() { Count(-1); }

void JackInBoxManager::Reset() {
  countRot_ = 0;
  countTurns_ = 0;
  GameObject* h = boxHandle.get();
  const GameObject* target = targetHandle.get();
  if (h && target) {
    Transform* t = h->transform();
    t->SetRotation(Quaternion::RotateTowards(t->rotation(), target->transform()->rotation(),
                                             speed * Time::deltaTime()));
  }
}

void JackInBoxManager::Update() {
  if (countTurns_ < 1 || countTurns_ > kTurns) return;
  // Turn 3 reads entry 2, so the net count must then be -3.
  if (countRot_ != kExpected[static_cast<std::size_t>(countTurns_ - 1)]) corRot_ = false;
  // The condition can hold for many frames, and hasTriggered_ lets only the first start the scare.
  if (countTurns_ == kTurns && countRot_ == kExpected.back() && corRot_ && !hasTriggered_) {
    hasTriggered_ = true;
    StartRoutine(Scare());
  }
}

Routine JackInBoxManager::Scare() {
  AudioManager::Instance()->TriggerEvent("bre_gunshot", gameObject());
  if (GameObject* f = flash.get()) f->SetActive(true);
  if (GameObject* m = map.get()) m->SetActive(true);
  co_await WaitForSeconds(kFlashSeconds);
  // Fetched again, as the object may have gone during the wait.
  if (GameObject* f = flash.get()) Destroy(f);
}

}  // namespace game
