#include "levels/level1/rotate_calendar_month_wheel.h"

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "framework/cameras/vertical_swipe_cam.h"
#include "puzzles/turn_control.h"

namespace game {

using engine::Vector3;

float RotateCalendarMonthWheel::SnapAngle(float angle, int divider) const {
  return TurnControl::SnapAngle(angle, divider);
}

bool RotateCalendarMonthWheel::IveBeenTapped() const {
  return TurnControl::IveBeenTapped(collider_.get());
}

void RotateCalendarMonthWheel::Start() {
  collider_ = GetComponent<engine::Collider>();
  if (engine::Camera* cam = engine::Camera::main()) {
    engine::GameObject* camObject = cam->gameObject();
    engine::Transform* parent = cam->transform()->parent();
    swipeH = parent ? parent->gameObject() : nullptr;
    VerticalSwipeCam* swipe =
        parent ? parent->gameObject()->GetComponent<VerticalSwipeCam>() : nullptr;
    if (!swipe) swipe = camObject->GetComponent<VerticalSwipeCam>();
    _verticalSwipeHolder = swipe;
  }
  if (engine::GameObject* s = trigger.get()) {
    const Vector3 p = s->transform()->position();
    triggerXpos = p.x;
    triggerYpos = p.y;
    triggerZpos = p.z;
  }
}

void RotateCalendarMonthWheel::SwitchSwipe(bool on) {
  if (VerticalSwipeCam* swipe = _verticalSwipeHolder.get()) swipe->SetEnabled(on);
}

void RotateCalendarMonthWheel::PlaceSensor(bool heldBack) {
  engine::GameObject* s = trigger.get();
  if (!s) return;
  s->transform()->SetPosition(
      {triggerXpos, triggerYpos, triggerZpos + (heldBack ? kSensorHoldBack : 0.0f)});
}

void RotateCalendarMonthWheel::Update() {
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

void RotateCalendarMonthWheel::Release() {
  isActive = false;
  StartRoutine(TurnControl::SnapAnimation(&ang, &isActive, transform(), kSteps, kSnapSpeed));
  SwitchSwipe(true);
  PlaceSensor(false);
}

void RotateCalendarMonthWheel::OnDisable() {
  // Cut off while held (the room left, the face hidden): the camera must swipe again.
  if (!isActive) return;
  isActive = false;
  SwitchSwipe(true);
  PlaceSensor(false);
}

}  // namespace game
