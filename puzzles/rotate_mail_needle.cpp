/*
 * Turns a needle with the finger, plays drag sounds and snaps the needle when it is let go. A tap
 * on its own collider starts the hold and stores the offset that KnobTurn is given on later
 * frames. Update follows the finger, ends the hold on release and measures how far the needle
 * turned.
 */
#include "puzzles/rotate_mail_needle.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"
#include "puzzles/turn_control.h"

namespace game {

using namespace engine;

void RotateMailNeedle::OnEnable() {
  col = GetComponent<Collider>();
  if (!col) {
    Debug::LogWarning("RotateMailNeedle on {0}: no collider; the needle can't be grabbed",
                      gameObject()->name());
  }
  Controll::onTappedCollider.Add(
      this, [this](Collider* collider, bool tapStart) { OnTappedCollider(collider, tapStart); });
}

void RotateMailNeedle::OnDisable() { Controll::onTappedCollider.Remove(this); }

void RotateMailNeedle::OnTappedCollider(Collider* collider, bool tapStart) {
  if (!tapStart || isActive || !collider || collider != col.get()) return;
  AudioManager::Instance()->TriggerEvent("pb_metal_hands_start", gameObject());
  isActive = true;
  baseAngle = TurnControl::KnobBaseAngle(*transform());
}

void RotateMailNeedle::Update() {
  // Taken before the drag step, so the comparison at the end of Update covers just the turn made
  // in between.
  const Quaternion before = transform()->rotation();
  // The speed goes out only on frames where the turn succeeds, and it is the previous frame's
  // smoothed value: 5 degrees gives 0.5.
  if (isActive && Input::GetMouseButton(0) && TurnControl::KnobTurn(*transform(), baseAngle, ang)) {
    // 0..10 degrees a frame onto 0..1, not clamped.
    mapSpeed = smoothAngle / 10;
    AudioManager::Instance()->SetRTPC("drag_speed", mapSpeed, gameObject());
  }
  if (Input::GetMouseButtonUp(0) && isActive) {
    AudioManager::Instance()->TriggerEvent("pb_metal_hands_stop", gameObject());
    isActive = false;
    StartRoutine(TurnControl::SnapAnimation(&ang, &isActive, transform(), kSteps, kSnapSpeed));
  }
  const float turned = TurnControl::TurnedAngle(before, transform()->rotation());
  // Runs whether held or not, so the speed fades at rest: at 60 frames a second, 10 degrees
  // becomes 9, then 8.1.
  smoothAngle += (turned - smoothAngle) * Mathf::Min(Time::deltaTime() * 6, 1.0f);
}

}  // namespace game
