/*
 * A tap start on the wheel's own collider stores the grab offset, held frames turn the wheel to
 * the finger, and the release hands `ang` to an easing routine. The sound side only reads the
 * shown angle in LateUpdate, so it needs no word from the drag or the easing.
 */
#include "puzzles/rotate_paralute.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "framework/input/controll.h"
#include "framework/sound/sound_wheel.h"
#include "puzzles/turn_control.h"

namespace game {

using namespace engine;

void RotateParalute::OnEnable() {
  col = GetComponent<Collider>();
  if (!col) {
    Debug::LogWarning("RotateParalute on {0}: no collider; the wheel can't be grabbed",
                      gameObject()->name());
  }
  soundWheel = GetComponent<SoundWheel>();
  Controll::onTappedCollider.Add(
      this, [this](Collider* collider, bool tapStart) { OnTappedCollider(collider, tapStart); });
}

void RotateParalute::OnDisable() { Controll::onTappedCollider.Remove(this); }

void RotateParalute::OnTappedCollider(Collider* collider, bool tapStart) {
  if (!tapStart || isActive || !collider || collider != col.get()) return;
  isActive = true;
  baseAngle = TurnControl::KnobBaseAngle(*transform());
}

void RotateParalute::Update() {
  // The turn happens inside the condition: KnobTurn writes ang and the rotation itself.
  if (isActive && Input::GetMouseButton(0) && TurnControl::KnobTurn(*transform(), baseAngle, ang)) {
  }
  if (Input::GetMouseButtonUp(0) && isActive) {
    // Must be cleared before the routine starts, since SnapAnimation ends at its first step when
    // it finds this flag set.
    isActive = false;
    StartRoutine(TurnControl::SnapAnimation(&ang, &isActive, transform(), kSteps, kSnapSpeed));
  }
}

void RotateParalute::LateUpdate() {
  SoundWheel* wheel = soundWheel.get();
  if (wheel && wheel->enabled()) wheel->SetAngle(transform()->localEulerAngles().z);
}

}  // namespace game
