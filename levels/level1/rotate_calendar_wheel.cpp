#include "levels/level1/rotate_calendar_wheel.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "framework/cameras/swipe_vertical.h"
#include "puzzles/turn_control.h"

namespace game {

using engine::Vector3;

float RotateCalendarWheel::SnapAngle(float angle, int divider) const {
  return TurnControl::SnapAngle(angle, divider);
}

bool RotateCalendarWheel::IveBeenTapped() const {
  return TurnControl::IveBeenTapped(collider_.get());
}

void RotateCalendarWheel::Start() {
  collider_ = GetComponent<engine::Collider>();
  swipeHolder = nullptr;
  if (engine::GameObject* holder = swipeH.get()) {
    swipeHolder = holder->GetComponent<SwipeVertical>();
    if (!swipeHolder) {
      engine::Debug::LogWarning(
          "RotateCalendarWheel on {0}: swipeH carries no SwipeVertical; no swipe rests",
          gameObject()->name());
    }
  }
  if (engine::GameObject* s = trigger.get()) {
    const Vector3 p = s->transform()->position();
    triggerXpos = p.x;
    triggerYpos = p.y;
    triggerZpos = p.z;
  }
}

void RotateCalendarWheel::SwitchSwipe(bool on) {
  if (SwipeVertical* swipe = swipeHolder.get()) swipe->SetEnabled(on);
}

void RotateCalendarWheel::PlaceSensor(bool heldBack) {
  engine::GameObject* s = trigger.get();
  if (!s) return;
  s->transform()->SetPosition(
      {triggerXpos, triggerYpos, triggerZpos + (heldBack ? kSensorHoldBack : 0.0f)});
}

void RotateCalendarWheel::Update() {
  if (engine::Input::GetMouseButtonDown(0) && !isActive && IveBeenTapped()) {
    SwitchSwipe(false);
    isActive = true;
    baseAngle = TurnControl::KnobBaseAngle(*transform());
  }
  if (isActive && engine::Input::GetMouseButton(0)) {
    TurnControl::KnobTurn(*transform(), baseAngle, ang);
    PlaceSensor(true);
  }
  if (engine::Input::GetMouseButtonUp(0) && isActive) Release();
}

void RotateCalendarWheel::Release() {
  isActive = false;
  StartRoutine(TurnControl::SnapAnimation(&ang, &isActive, transform(), kSteps, kSnapSpeed));
  SwitchSwipe(true);
  PlaceSensor(false);
}

void RotateCalendarWheel::OnDisable() {
  // Cut off while held (the room left, the face hidden): the camera must swipe again.
  if (!isActive) return;
  isActive = false;
  SwitchSwipe(true);
  PlaceSensor(false);
}

}  // namespace game
