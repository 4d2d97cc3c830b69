/*
 * Turns pointer travel into a drum angle and rounds it off to a step once the pointer lets go. A
 * press arriving through onTappedCollider sets isActive; Update then drags while the button is
 * held and on release hands over to the Snap routine, which gives way when isActive is set again.
 * Both write the same angle and show it through Pose, which adds it to the local z found in Start.
 * LateUpdate then hides labels that have rolled away and feeds the wheel sound.
 */
#include "levels/level1/rotate_day_wheel.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/screen/screen.h"
#include "engine/text/typeset.h"
#include "framework/input/controll.h"
#include "framework/sound/sound_wheel.h"
#include "levels/level1/calendar_manager.h"
#include "puzzles/turn_control.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

float RotateDayWheel::SnapAngle(float angle, int divider) {
  return TurnControl::SnapAngle(angle, divider);
}

void RotateDayWheel::Awake() {
  col = GetComponent<engine::Collider>();
  if (divider < 1) {
    engine::Debug::LogWarning("RotateDayWheel on {0}: divider {1} is below 1; using 1",
                              gameObject()->name(), divider);
    divider = 1;
  }
  // Must come before Start, which takes the z found there as offset; a solved drum thus rests at
  // solvedAngle with angle still 0.
  if (CalendarManager::Solved) transform()->SetLocalEulerAngles({0, 0, solvedAngle});
  for (engine::Typeset* t : gameObject()->GetComponentsInChildren<engine::Typeset>(true)) {
    tmps.emplace_back(t);
    tmpRs.emplace_back(t->renderer());
  }
}

void RotateDayWheel::Start() {
  offset = transform()->localEulerAngles().z;
  if (engine::GameObject* s = trigger.get()) triggerPos = s->transform()->position();
}

void RotateDayWheel::OnEnable() {
  Controll::onTappedCollider.Add(
      this, [this](engine::Collider* c, bool tapStart) { OnTapped(c, tapStart); });
  soundWheel = GetComponent<SoundWheel>();
}

void RotateDayWheel::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  // A drag cut off by the room going away leaves the sensor where the triggers read it.
  if (isActive) {
    isActive = false;
    PlaceSensor(false);
  }
}

void RotateDayWheel::OnTapped(engine::Collider* collider, bool tapStart) {
  if (!tapStart || !collider || collider != col.get() || isActive) return;
  mouseDownPosition = oldFingerPos = Controll::PointerPosition();
  isActive = true;
}

void RotateDayWheel::Pose() { transform()->SetLocalEulerAngles({0, 0, angle + offset}); }

void RotateDayWheel::PlaceSensor(bool heldBack) {
  engine::GameObject* s = trigger.get();
  if (!s) return;
  // Measured from the stored rest position, so calling this on each frame of a drag doesn't push
  // the sensor further and further.
  s->transform()->SetPosition(heldBack ? triggerPos + Vector3(0, 0, kSensorHoldBack) : triggerPos);
}

void RotateDayWheel::Update() {
  if (isActive && engine::Input::GetMouseButton(0)) {
    const Vector3 pointer = Controll::PointerPosition();
    const float dy = pointer.y - oldFingerPos.y;
    oldFingerPos = pointer;
    // On a screen 1080 pixels high, moving up 108 pixels adds 108 * 150 / 1080 = 15 degrees.
    angle += dy * kDegreesPerScreenHeight / static_cast<float>(engine::Screen::height());
    Pose();
    PlaceSensor(true);
  }
  if (engine::Input::GetMouseButtonUp(0) && isActive) {
    isActive = false;
    const bool dragged = Controll::FingerMoved(mouseDownPosition, kTapPixels);
    // With 12 steps a tap at angle 30 snaps to 30 and adds -30, so the drum rolls to 0; a real
    // drag adds nothing.
    StartRoutine(Snap(dragged ? 0.0f : -360.0f / static_cast<float>(divider)));
    PlaceSensor(false);
  }
}

engine::Routine RotateDayWheel::Snap(float extraTurn) {
  const float start = angle;
  const float end = SnapAngle(angle, divider) + extraTurn;
  float lerp = 0;
  while (lerp < 1) {
    if (isActive) co_return;  // grabbed again: the drag takes it from here
    lerp += engine::Time::deltaTime() * kSnapSpeed;
    angle = Mathf::Lerp(start, end, lerp);
    Pose();
    co_await engine::NextFrame();
  }
}

// Late, so the labels follow this frame's snap step too; idle drums are checked as well.
void RotateDayWheel::LateUpdate() {
  HideTurnedLabels();
  if (!tick) return;
  if (SoundWheel* wheel = soundWheel.get()) wheel->SetAngle(transform()->localEulerAngles().z);
}

void RotateDayWheel::HideTurnedLabels() {
  const engine::Transform* door = doorForward.get();
  if (!door) return;
  const Vector3 centre = transform()->position();
  const Vector3 normal = door->right();
  const Vector3 viewer = -door->forward();
  for (std::size_t i = 0; i < tmps.size(); ++i) {
    const engine::Typeset* label = tmps[i].get();
    engine::MeshRenderer* r = tmpRs[i].get();
    if (!label || !r) continue;
    const engine::Bounds b = label->bounds();
    float nearest = 180;
    for (const Vector3& corner : {b.max(), b.min()}) {
      // Flattening onto the plane across the door's right leaves just the roll round that axis, so
      // a label's sideways place on the drum doesn't count.
      Vector3 dir =
          Vector3::ProjectOnPlane(label->transform()->TransformPoint(corner) - centre, normal);
      dir.Normalize();
      // The closer of the two corners decides: at 55 and 70 degrees with a threshold of 60 the
      // label still shows.
      nearest = Mathf::Min(nearest, Vector3::Angle(dir, viewer));
    }
    r->SetEnabled(nearest < visThreshold);
  }
}

}  // namespace game
