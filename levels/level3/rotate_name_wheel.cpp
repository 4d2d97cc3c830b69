/*
 * Turns a wheel by pointer and brings it to rest on a letter. A tap on its collider sets isActive;
 * Update then follows the pointer until release and starts SnapAnimation. The drag, the snap and
 * OnDisable all change angle and apply it through Turn, which adds the offset read in Start. Once
 * the names are solved, the wheel is set to its solved angle and disabled.
 */
#include "levels/level3/rotate_name_wheel.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/screen/screen.h"
#include "framework/input/controll.h"
#include "framework/sound/sound_wheel.h"
#include "levels/level3/wheel_name_manager.h"

namespace game {

using namespace engine;

float RotateNameWheel::SnapAngle(float snapThis, int divider) {
  if (divider <= 0) return snapThis;
  const float step = 360.0f / static_cast<float>(divider);
  const float x = snapThis / step;
  float n = std::floor(x);
  const float frac = x - n;
  // With six letters a step is 60 degrees: 90 is 1.5 steps and goes up to 120, while 150 is 2.5
  // steps and goes down to 120.
  if (frac > 0.5f || (frac == 0.5f && std::fmod(n, 2.0f) != 0)) n += 1;
  return n * step;
}

float RotateNameWheel::LocalZ() const { return transform()->localEulerAngles().z; }

void RotateNameWheel::Turn() {
  transform()->SetLocalRotation(Quaternion::AngleAxis(angle + offset, Vector3::forward));
}

void RotateNameWheel::Start() {
  offset = LocalZ();
  collider = GetComponent<Collider>();
  if (const GameObject* t = trigger.get()) triggerPos = t->transform()->position();
  if (!WheelNameManager::IsSolved) return;
  transform()->SetLocalRotation(
      Quaternion::AngleAxis(SnapAngle(solvedAngle, divider), Vector3::forward));
  DisableCol();
  SetEnabled(false);
}

void RotateNameWheel::DisableCol() {
  if (Collider* c = collider.get()) c->SetEnabled(false);
}

void RotateNameWheel::OnEnable() {
  col = GetComponent<Collider>();
  soundWheel = GetComponent<SoundWheel>();
  Controll::onTappedCollider.Add(this, [this](Collider* c, bool tapStart) {
    if (!tapStart || isActive || WheelNameManager::IsSolved || !c || c != col.get()) return;
    mouseDownPosition = Controll::PointerPosition();
    oldFingerPos = mouseDownPosition;
    isActive = true;
    snapCall_ += 1;  // a grab ends a running snap
  });
}

void RotateNameWheel::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  // Left mid-drag: the window comes back, and the wheel stands on a letter.
  if (isActive) {
    isActive = false;
    if (GameObject* t = trigger.get()) t->transform()->SetPosition(triggerPos);
    angle = SnapAngle(angle, divider);
    Turn();
  }
}

void RotateNameWheel::Update() {
  if (!isActive) return;
  if (Input::GetMouseButton(0)) {
    const Vector3 p = Controll::PointerPosition();
    const float dy = p.y - oldFingerPos.y;
    oldFingerPos = p;
    // Dividing by the screen height makes the turn independent of resolution: half a screen
    // upwards gives -75 degrees.
    angle += dy * angleMulti / static_cast<float>(Screen::height());
    Turn();
    // Counted from the stored place, so the shift stays at 2 however many frames the drag lasts.
    if (GameObject* t = trigger.get()) t->transform()->SetPosition(triggerPos - Vector3(2, 0, 0));
  }
  if (Input::GetMouseButtonUp(0)) {
    isActive = false;
    if (GameObject* t = trigger.get()) t->transform()->SetPosition(triggerPos);
    const bool drag = Controll::FingerMoved(mouseDownPosition, kTapPixels);
    // A tap goes one letter further, -60 degrees with six letters; a drag only settles on the
    // nearest one.
    StartRoutine(SnapAnimation(drag ? 0 : -360.0f / static_cast<float>(divider)));
  }
}

void RotateNameWheel::LateUpdate() {
  // Read after Update has turned the wheel, so the sound follows the new angle.
  if (SoundWheel* s = soundWheel.get()) s->SetAngle(LocalZ());
}

Routine RotateNameWheel::SnapAnimation(float addAngle) {
  snapCall_ += 1;
  const int call = snapCall_;
  const float start = angle;
  const float end = SnapAngle(angle, divider) + addAngle;
  for (float lerp = 0; lerp < 1;) {
    // A new grab or a newer snap takes over angle, so this run must stop writing it.
    if (isActive || snapCall_ != call) co_return;
    lerp += 5 * Time::deltaTime();
    angle = Mathf::Lerp(start, end, lerp);
    Turn();
    co_await NextFrame();
  }
}

}  // namespace game
