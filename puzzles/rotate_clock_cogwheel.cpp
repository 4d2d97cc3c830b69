/*
 * Turns a gear with the finger, mirrors the turn onto its partner and reports the motion to the
 * sound system. The tap event starts a hold, Update follows the finger and ends the hold, and a
 * routine then snaps the angle. Update also smooths the turning speed, which the next held frame
 * sends as a sound parameter.
 */
#include "puzzles/rotate_clock_cogwheel.h"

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
#include "framework/sound/sound_wheel.h"
#include "puzzles/turn_control.h"

namespace game {

using namespace engine;

void RotateClockCogwheel::OnEnable() {
  col = GetComponent<Collider>();
  if (!col) {
    Debug::LogWarning("RotateClockCogwheel on {0}: no collider; the gear can't be grabbed",
                      gameObject()->name());
  }
  const Vector3 euler = transform()->eulerAngles();
  yRot = euler.y;
  xRot = euler.x;
  if (!left) soundWheel = GetComponent<SoundWheel>();
  Controll::onTappedCollider.Add(
      this, [this](Collider* collider, bool tapStart) { OnTappedCollider(collider, tapStart); });
}

// The handler was added under this same key, so a disabled gear gets no taps and enabling it again
// doesn't leave two handlers.
void RotateClockCogwheel::OnDisable() { Controll::onTappedCollider.Remove(this); }

void RotateClockCogwheel::OnTappedCollider(Collider* collider, bool tapStart) {
  // The null test comes before the comparison because a gear without a collider holds a null col,
  // which a null tap would match.
  if (!tapStart || isActive || !collider || collider != col.get()) return;
  if (left) AudioManager::Instance()->TriggerEvent("mc_gear_drag_start", gameObject());
  isActive = true;
  baseAngle = TurnControl::KnobBaseAngle(*transform());
}

void RotateClockCogwheel::Update() {
  const Quaternion before = transform()->rotation();
  if (isActive && Input::GetMouseButton(0) && TurnControl::KnobTurn(*transform(), baseAngle, ang)) {
    // The partner mirrors this gear's world z: at 30 degrees here it stands at -30. It is posed
    // only on held frames.
    if (GameObject* partner = cogWheel.get()) {
      partner->transform()->SetRotation(
          Quaternion::Euler(xRot, yRot, -transform()->eulerAngles().z));
    } else {
      warnedNoPartner_.Warn("RotateClockCogwheel on {0}: no cogWheel to turn",
                            gameObject()->name());
    }
    // The speed sent is the one smoothed at the end of the previous frame: 7.75 degrees gives 0.5,
    // and a gear at rest gives slightly less than 0.
    if (left) {
      // 0.5..15 degrees a frame onto 0..1, not clamped.
      mapSpeed = (smoothAngle - 0.5f) / 14.5f;
      AudioManager::Instance()->SetRTPC("drag_speed", mapSpeed, gameObject());
    }
  }
  if (Input::GetMouseButtonUp(0) && isActive) {
    if (left) AudioManager::Instance()->TriggerEvent("mc_gear_drag_stop", gameObject());
    isActive = false;
    StartRoutine(TurnControl::SnapAnimation(&ang, &isActive, transform(), kSteps, kSnapSpeed));
  }
  const float turned = TurnControl::TurnedAngle(before, transform()->rotation());
  // At 60 frames a second this closes a tenth of the gap each frame; the cap of 1 keeps frames
  // longer than a sixth of a second from overshooting.
  smoothAngle += (turned - smoothAngle) * Mathf::Min(Time::deltaTime() * 6, 1.0f);
}

// Runs after Update, so the sound wheel gets the angle that this frame's drag produced.
void RotateClockCogwheel::LateUpdate() {
  if (left) return;
  SoundWheel* wheel = soundWheel.get();
  if (wheel && wheel->enabled()) wheel->SetAngle(transform()->localEulerAngles().z);
}

}  // namespace game
