/*
 * Open starts a routine that holds isOpening up for kOpenSeconds, and meanwhile Update turns the
 * gate towards targetOpen's world rotation. With a speed of 3 that is 30 degrees per second, so
 * about 60 degrees in all.
 */
#include "puzzles/open_gate.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace game {

using namespace engine;

void OpenGate::Open() { StartRoutine(RotateOpenPlease()); }

void OpenGate::Start() { isClosed = true; }

void OpenGate::Update() {
  if (!isOpening) return;
  if (const Transform* to = targetOpen.get()) {
    transform()->SetRotation(Quaternion::RotateTowards(
        transform()->rotation(), to->rotation(), speed * Time::deltaTime() * kDegreesPerSpeed));
  }
}

Routine OpenGate::RotateOpenPlease() {
  isOpening = true;
  if (GameObject* sound = gateSound.get()) sound->SetActive(true);
  co_await WaitForSeconds(kOpenSeconds);
  isOpening = false;
  isClosed = false;
}

}  // namespace game
