/*
 * Turns the winding part about its local y axis and decides when the intro is solved. A press on
 * the collider resets the turn count; Update then moves aimAngle with the finger, asks the intro
 * whether the time is right, and eases the shown angle. Solved is reached in two ways, by a tap or
 * by the turn summed in ang, and both need clockSetRight. LateUpdate passes the resulting angle to
 * the sound wheel.
 */
#include "framework/clock/wind_up_clock.h"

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
#include "framework/core/sister_set.h"
#include "framework/input/controll.h"
#include "framework/sound/audio_manager.h"
#include "framework/sound/sound_wheel.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

namespace {

constexpr float kTapMm = 3.0f;
constexpr float kDeadZonePx = 20.0f;

}  // namespace

void WindUpClock::OnEnable() {
  col = gameObject()->GetComponent<engine::Collider>();
  soundWheel = gameObject()->GetComponent<SoundWheel>();
  if (!col) {
    engine::Debug::LogWarning("WindUpClock on {0}: no collider; it takes no drags",
                              gameObject()->name());
  }
  Controll::onTappedCollider.Add(this, [this](engine::Collider* collider, bool tapStart) {
    Controll_onTappedCollider(collider, tapStart);
  });
  // Subscribed like the other drags; nothing of the swipe is used.
  Controll::onSwipeStart.Add(this, [](engine::Vector2, engine::Vector2) {});
}

void WindUpClock::OnDisable() {
  Controll::onTappedCollider.Remove(this);
  Controll::onSwipeStart.Remove(this);
}

void WindUpClock::Controll_onTappedCollider(engine::Collider* collider, bool tapStart) {
  if (!tapStart || !collider || collider != col.get() || isActive) return;
  AudioManager::Instance()->TriggerEvent(SisterSet::Brenna() ? "intr_press_bre" : "intr_press_iso",
                                         gameObject());
  isActive = true;
  mouseDownPosition = oldFingerPos = Controll::PointerPosition();
  // Read back from the transform, because the wiggle turns it without changing angle.
  angle = aimAngle = transform()->localEulerAngles().y;
  ang = 0;
  // Together with the zeroed ang this makes the turn count from the position at the press.
  lastUp = transform()->right();
  SwipingForbidden = false;
}

bool WindUpClock::RightTime() {
  IIntroTime* intro = introMan.get();
  if (!intro) {
    // Said once: the test runs every frame of a drag.
    saidNoIntro.Warn("WindUpClock on {0}: no intro set; the time counts as wrong",
                     gameObject()->name());
    return false;
  }
  return intro->ItsTheRightTime();
}

void WindUpClock::Solved() {
  if (IIntroTime* intro = introMan.get()) intro->ClockIsSolved();
}

void WindUpClock::Update() {
  const Vector3 pointer = Controll::PointerPosition();
  const bool released = engine::Input::GetMouseButtonUp(0);
  // A long camera swipe counts as the end of the press, every frame it lasts.
  if (isActive && (released || Controll::SwipedALot)) {
    // Tested again here, since a tap may end without the drag branch below ever having run.
    clockSetRight = RightTime();
    SwipingForbidden = false;
    if (HorvikMath::PixelToMillimeter(Vector3::Distance(pointer, mouseDownPosition)) < kTapMm) {
      StartRoutine(Wiggle());
      if (clockSetRight) Solved();
    }
  }
  // Until the finger leaves the dead zone oldFingerPos stays at the press point, so the first
  // delta holds the whole travel since then.
  if (isActive && engine::Input::GetMouseButton(0) &&
      Controll::FingerMoved(mouseDownPosition, kDeadZonePx)) {
    const Vector3 delta = pointer - oldFingerPos;
    oldFingerPos = pointer;
    const float width = static_cast<float>(engine::Screen::width());
    if (width > 0) {
      // There are no limits as on the lid: each half screen of travel adds another -75 degrees at
      // the default angleMulti.
      aimAngle = Mathf::LerpAngle(aimAngle, aimAngle + delta.x * angleMulti / width, 1.0f);
    }
    clockSetRight = RightTime();
    if (!SwipingForbidden &&
        HorvikMath::PixelToMillimeter(Mathf::Abs(pointer.x - mouseDownPosition.x)) > kTapMm) {
      SwipingForbidden = true;
    }
  }
  // Cleared only after the blocks above, which need isActive on the frame of the release.
  if (released && isActive) {
    isActive = false;
    AudioManager::Instance()->TriggerEvent(
        SisterSet::Brenna() ? "intr_release_bre" : "intr_release_iso", gameObject());
  }
  angle = Mathf::LerpAngle(angle, aimAngle, engine::Time::deltaTime() * speed);
  transform()->SetLocalEulerAngles({0, angle, 0});

  // A turn made while the time is wrong does not count toward the quarter turn.
  if (!clockSetRight) {
    ang = 0;
    return;
  }
  const Vector3 right = transform()->right();
  float d = engine::Quaternion::FromToRotation(lastUp, right).eulerAngles().y;
  // Euler angles come as 0 to 360, so a small turn back reads as 350 and must count as -10.
  if (d > 180.0f) d -= 360.0f;
  lastUp = right;
  ang += d;
  // The sum is signed, so turning to and fro cancels out: 60 forward and 40 back leave 20. Past 90
  // this reports on every frame, which ClockIsSolved allows.
  if (ang < -90.0f || ang > 90.0f) Solved();
}

void WindUpClock::LateUpdate() {
  SoundWheel* wheel = soundWheel.get();
  // Done after Update, so the wheel gets the angle written in this frame.
  if (wheel && tick) wheel->SetAngle(transform()->localEulerAngles().y);
}

engine::Routine WindUpClock::Wiggle() {
  return SwingThereAndBack(transform(), fromAnchor, toAnchor, duration, true);
}

}  // namespace game
