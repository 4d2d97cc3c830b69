/*
 * Lets the wheel be gripped, turned and released onto a step. A press on its collider sets
 * isActive and switches the swipe off, so that the drag turns only the wheel. While it is held,
 * the sensor is kept back along z; the release starts the snap, switches the swipe on and returns
 * the sensor.
 */
#include "levels/level1/circled_calendar_wheel.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "puzzles/turn_control.h"

namespace game {

using engine::Vector3;

float CircledCalendarWheel::SnapAngle(float angle, int divider) const {
  return TurnControl::SnapAngle(angle, divider);
}

bool CircledCalendarWheel::IveBeenTapped() const {
  return TurnControl::IveBeenTapped(collider_.get());
}

void CircledCalendarWheel::Start() {
  collider_ = GetComponent<engine::Collider>();
  FindSwipe();
  if (engine::GameObject* s = trigger.get()) {
    // The sensor's resting place, read once. PlaceSensor starts from it at each call, so holding
    // the wheel for many frames does not add up the offset.
    const Vector3 p = s->transform()->position();
    triggerXpos = p.x;
    triggerYpos = p.y;
    triggerZpos = p.z;
  }
}

void CircledCalendarWheel::PlaceSensor(bool heldBack) {
  engine::GameObject* s = trigger.get();
  if (!s) return;
  s->transform()->SetPosition(
      {triggerXpos, triggerYpos, triggerZpos + (heldBack ? kSensorHoldBack : 0.0f)});
}

void CircledCalendarWheel::Update() {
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

void CircledCalendarWheel::Release() {
  // Cleared before SnapAnimation receives its pointer to the flag, so the snap starts with the
  // wheel already let go.
  isActive = false;
  StartRoutine(TurnControl::SnapAnimation(&ang, &isActive, transform(), steps_, kSnapSpeed));
  SwitchSwipe(true);
  PlaceSensor(false);
}

void CircledCalendarWheel::OnDisable() {
  // Cut off while held (the room left, the face hidden): the swipe must work again.
  if (!isActive) return;
  isActive = false;
  SwitchSwipe(true);
  PlaceSensor(false);
}

}  // namespace game
