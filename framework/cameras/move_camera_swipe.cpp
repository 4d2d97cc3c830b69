#include "framework/cameras/move_camera_swipe.h"

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "framework/clock/clock.h"
#include "framework/input/controll.h"
#include "framework/rooms/hub.h"
#include "puzzles/ticket_booth.h"

namespace game {

using engine::Mathf;

namespace {

// The step from a to b taken the short way round, a fraction t of it.
float AngleStep(float a, float b, float t) {
  return a + Mathf::Clamp01(t) * Mathf::DeltaAngle(a, b);
}

constexpr float kQuarter = 90.0f;

}  // namespace

float MoveCameraSwipe::SnapAngle(float snapThis, int divider) {
  if (divider <= 0) return snapThis;
  const float step = 360.0f / static_cast<float>(divider);
  return Mathf::Round(snapThis / step) * step;
}

void MoveCameraSwipe::Awake() {
  Hub* h = hub.get();
  Clock* c = clock.get();
  if (!h || !c) {
    engine::Debug::LogWarning("MoveCameraSwipe on {0}: needs a hub and a clock; the hub stays",
                              gameObject()->name());
    return;
  }
  facingDir = h->GetFacingDir();
  c->minuteAngle = static_cast<float>(facingDir) * kQuarter;
}

void MoveCameraSwipe::Start() { angle = aimAngle = transform()->localEulerAngles().y; }

void MoveCameraSwipe::OnEnable() {
  Controll::onSwipeStart.Add(this, [this](engine::Vector2, engine::Vector2) { OnSwipeStart(); });
  Controll::onSwipeStop.Add(this, [this] { OnSwipeStop(); });
}

void MoveCameraSwipe::OnDisable() {
  Controll::onSwipeStart.Remove(this);
  Controll::onSwipeStop.Remove(this);
}

void MoveCameraSwipe::OnSwipeStart() {
  if (turning || TicketBooth::ZoomedIn) return;
  aimAngle = turnStartAngle = angle;
  oldFingerPos = Controll::MouseViewPos();
  turning = true;
}

void MoveCameraSwipe::OnSwipeStop() {
  if (!turning) return;
  turning = false;
  float target = aimAngle;
  const float swiped = target - turnStartAngle;
  // A short swipe past the dead zone carries on to the next quarter in its direction.
  if (Mathf::Abs(swiped) > 10.0f && Mathf::Abs(swiped) < kQuarter) {
    target = turnStartAngle + Mathf::Sign(swiped) * kQuarter;
  }
  StopAllRoutines();
  StartRoutine(Snap(SnapAngle(target, 4)));
}

engine::Routine MoveCameraSwipe::Snap(float end) {
  const float start = aimAngle;
  const float change = Mathf::Abs(aimAngle - end);
  // Already on the quarter: dividing by no change would leave a NaN aim.
  if (change <= 0.0f) co_return;
  float s = 0;
  while (true) {
    if (turning) co_return;
    s += engine::Time::deltaTime() / change * kQuarter;
    aimAngle = Mathf::SmoothStep(start, end, s);
    co_await engine::NextFrame();
    if (s >= 1.0f) co_return;
  }
}

void MoveCameraSwipe::Update() {
  if (turning) {
    const engine::Vector2 finger = Controll::MouseViewPos();
    aimAngle = AngleStep(
        aimAngle, aimAngle + Controll::AspectXAdjust() * (finger.x - oldFingerPos.x) * -50.0f,
        1.0f);
    oldFingerPos = finger;
  }
  const float newAngle = AngleStep(angle, aimAngle, engine::Time::deltaTime() * 10.0f);
  Clock* c = clock.get();
  if (!c) {
    angle = newAngle;
    return;
  }
  c->AddToMinuteAngle(newAngle - angle);
  angle = newAngle;
  transform()->SetLocalEulerAngles({0, c->minuteAngle, 0});

  const int dir = Mathf::RoundToInt(Mathf::Repeat(c->minuteAngle, Clock::kTwelveHours) / kQuarter);
  if (dir != facingDir) {
    facingDir = dir;
    if (Hub* h = hub.get()) h->SetFacingDir(dir);
  }
}

}  // namespace game
