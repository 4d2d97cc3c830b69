#include "puzzles/drag_calendar_door.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/screen/screen.h"
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"
#include "levels/level1/calendar_manager.h"
#include "puzzles/combination_manager.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

bool DragCalendarDoor::Solved() const {
  switch (doorIdentifier) {
    case DoorIdentifier::Calendar:
      return CalendarManager::Solved;
    case DoorIdentifier::PostBoxA:
      return CombinationManager::DoorOpenA;
    case DoorIdentifier::PostBoxB:
      return CombinationManager::DoorOpenB;
    case DoorIdentifier::PostBoxC:
      return CombinationManager::DoorOpenC;
  }
  return false;
}

void DragCalendarDoor::Awake() {
  coll = GetComponent<engine::Collider>();
  if (!coll) {
    engine::Debug::LogWarning("DragCalendarDoor on {0}: no collider; the door takes no presses",
                              gameObject()->name());
  }
  // angle and aim stay: the door is not followed until it is grabbed.
  if (Solved()) transform()->SetLocalEulerAngles({0, kOpenAngle, 0});
}

void DragCalendarDoor::OnEnable() {
  Controll::onTappedCollider.Add(this, [this](engine::Collider* collider, bool tapStart) {
    onTappedCollider(collider, tapStart);
  });
}

void DragCalendarDoor::OnDisable() { Controll::onTappedCollider.Remove(this); }

void DragCalendarDoor::onTappedCollider(engine::Collider* collider, bool tapStart) {
  if (isActive || !tapStart || !collider || collider != coll.get() || isAnimating) return;
  AudioManager::Instance()->TriggerEvent(SisterSet::Brenna() ? "intr_press_bre" : "intr_press_iso",
                                         gameObject());
  isActive = true;
  oldFingerPos = Controll::PointerPosition();
  angle = aimAngle = transform()->localEulerAngles().y;
  clicked = true;
}

void DragCalendarDoor::Update() {
  if (!clicked) return;
  if (isActive && engine::Input::GetMouseButton(0)) {
    const Vector3 pointer = Controll::PointerPosition();
    const float dx = pointer.x - oldFingerPos.x;
    oldFingerPos = pointer;
    const float width = static_cast<float>(engine::Screen::width());
    aimAngle = Mathf::LerpAngle(aimAngle, aimAngle + dx * angleMulti / width, 1);
    aimAngle = Mathf::Clamp(aimAngle, minAng, maxAng);
  }
  if (engine::Input::GetMouseButtonUp(0) && isActive) {
    isActive = false;
    AudioManager::Instance()->TriggerEvent(sound, gameObject());
  }
  angle = Mathf::Clamp(angle, minAng, maxAng);
  angle = Mathf::LerpAngle(angle, aimAngle, engine::Time::deltaTime() * speed);
  transform()->SetLocalEulerAngles({0, angle, 0});
}

void DragCalendarDoor::OpenCalendar() { StartRoutine(RotateOpen()); }

engine::Routine DragCalendarDoor::RotateOpen() {
  isAnimating = true;
  float t = 0;
  while (true) {
    t += engine::Time::deltaTime() / kOpenSeconds;
    transform()->SetLocalEulerAngles({0, Mathf::SmoothStep(0, kOpenAngle, t), 0});
    co_await engine::NextFrame();
    if (t >= 1) break;
  }
  isAnimating = false;
  // An opened door is left open like one never grabbed: a grabbed one would otherwise
  // turn back toward its old aim within its limits. A later grab (or a hold that began
  // before the opening) takes it from here.
  // This frame's follow step has already posed the old angle: pose the open one again.
  angle = aimAngle = kOpenAngle;
  clicked = isActive;
  transform()->SetLocalEulerAngles({0, kOpenAngle, 0});
}

}  // namespace game
