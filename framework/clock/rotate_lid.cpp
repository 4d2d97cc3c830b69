/*
 * Turns a lid about its local y axis. A press on its collider, reported by Controll, makes it
 * active; while the press is held, Update moves aimAngle with the finger. Update also eases angle
 * toward aimAngle and writes the rotation every frame, pressed or not. A press that ends as a tap
 * may start a rattle between the Euler angles stored in Start. Swing is the scripted path and
 * disables the component when it is done.
 */
#include "framework/clock/rotate_lid.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/screen/screen.h"
#include "framework/clock/swing_there_and_back.h"
#include "framework/core/horvik_math.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

namespace {

constexpr float kTapMm = 3.0f;

}  // namespace

void RotateLid::OnEnable() {
  coll = gameObject()->GetComponent<engine::Collider>();
  if (!coll) {
    engine::Debug::LogWarning("RotateLid on {0}: no collider; the lid takes no drags",
                              gameObject()->name());
  }
  Controll::onTappedCollider.Add(this, [this](engine::Collider* collider, bool tapStart) {
    onTappedCollider(collider, tapStart);
  });
}

void RotateLid::OnDisable() { Controll::onTappedCollider.Remove(this); }

void RotateLid::Start() {
  angle = aimAngle = transform()->localEulerAngles().y;
  mouseDownPosition = Controll::PointerPosition();
  closedLid = transform()->eulerAngles().y;
  fromAnchor = transform()->eulerAngles();
  toAnchor = fromAnchor + Vector3(0, 8, 0);
}

void RotateLid::onTappedCollider(engine::Collider* collider, bool tapStart) {
  if (!tapStart || !collider || collider != coll.get() || isActive) return;
  // The lid has one press sound for both sisters.
  AudioManager::Instance()->TriggerEvent("intr_press_iso", gameObject());
  mouseDownPosition = oldFingerPos = Controll::PointerPosition();
  isActive = true;
  // Drops what was left of the easing, so the new drag starts from the angle now shown.
  aimAngle = angle;
  swipingIsForbidden = false;
}

void RotateLid::Update() {
  const Vector3 pointer = Controll::PointerPosition();
  if (isActive && engine::Input::GetMouseButton(0)) {
    const Vector3 delta = pointer - oldFingerPos;
    oldFingerPos = pointer;
    const float width = static_cast<float>(engine::Screen::width());
    if (width > 0) {
      // With angleMulti at -150, a move of 100 pixels on a screen 1000 wide changes the aim by -15
      // degrees.
      aimAngle = Mathf::LerpAngle(aimAngle, aimAngle + delta.x * angleMulti / width, 1.0f);
    }
    aimAngle = Mathf::Clamp(aimAngle, minAng, maxAng);
    // Only sideways travel counts here; once it passes 3 mm, SwipingIsForbidden reports true until
    // the press ends.
    if (!swipingIsForbidden &&
        HorvikMath::PixelToMillimeter(Mathf::Abs(pointer.x - mouseDownPosition.x)) > kTapMm) {
      swipingIsForbidden = true;
    }
  }
  // A long camera swipe ends the drag as if the finger were lifted.
  if (isActive && (engine::Input::GetMouseButtonUp(0) || Controll::SwipedALot)) {
    swipingIsForbidden = false;
    // Ending less than 3 mm from the press point, in whatever direction, makes it a tap.
    if (HorvikMath::PixelToMillimeter(Vector3::Distance(pointer, mouseDownPosition)) < kTapMm) {
      closedLid = transform()->eulerAngles().y;
      if (closedLid < closedAngle) StartRoutine(Rattle());
    }
    isActive = false;
    AudioManager::Instance()->TriggerEvent("intr_release_iso", gameObject());
  }
  angle = Mathf::Clamp(angle, minAng, maxAng);
  // Covers the share deltaTime * speed of the way that is left, so the lid slows down near the
  // aim: speed 5 and a frame of 0.02 s give a tenth.
  angle = Mathf::LerpAngle(angle, aimAngle, engine::Time::deltaTime() * speed);
  transform()->SetLocalEulerAngles({0, angle, 0});
}

engine::Routine RotateLid::Rattle() {
  return SwingThereAndBack(transform(), fromAnchor, toAnchor, duration, false);
}

void RotateLid::OutOfTheWay() {
  if (transform()->localEulerAngles().y < 280.0f) StartRoutine(Swing(330.0f));
}

void RotateLid::CloseMe() { StartRoutine(Swing(180.0f)); }

engine::Routine RotateLid::Swing(float localY) {
  const engine::Quaternion q0 = transform()->localRotation();
  const engine::Quaternion q1 = engine::Quaternion::Euler(0, localY, 0);
  float t = 0;
  // At 0.45 per second t reaches 1 after about 2.2 seconds.
  while (t < 1.0f) {
    t += 0.45f * engine::Time::deltaTime();
    transform()->SetLocalRotation(engine::Quaternion::Slerp(q0, q1, Mathf::SmoothStep(0, 1, t)));
    co_await engine::NextFrame();
  }
  transform()->SetLocalRotation(q1);
  // Ends Update's writes as well; they would turn the lid back to angle, which the swing leaves
  // unchanged.
  SetEnabled(false);
}

}  // namespace game
