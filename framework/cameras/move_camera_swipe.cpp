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
// Degrees: once the view is this close behind a finished snap it lands on the quarter.
// Well under anything visible, and reached about a second after the snap ends.
constexpr float kLandWithin = 1e-3f;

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
  landing_ = false;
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
  landing_ = false;
  StartRoutine(Snap(SnapAngle(target, 4)));
}

engine::Routine MoveCameraSwipe::Snap(float end) {
  const float start = aimAngle;
  const float change = Mathf::Abs(aimAngle - end);
  // Already on the quarter: dividing by no change would leave a NaN aim.
  if (change > 0.0f) {
    float s = 0;
    while (true) {
      if (turning) co_return;
      s += engine::Time::deltaTime() / change * kQuarter;
      aimAngle = Mathf::SmoothStep(start, end, s);
      co_await engine::NextFrame();
      if (s >= 1.0f) break;
    }
  }
  // The smooth step's last value is end only up to rounding.
  aimAngle = end;
  landing_ = true;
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
  // Far from zero the step can round away to nothing short of the aim (time passing
  // with no step; a paused frame is no stall).
  const bool stalled = newAngle == angle && engine::Time::deltaTime() > 0.0f;
  c->AddToMinuteAngle(newAngle - angle);
  angle = newAngle;
  // The view only nears the aim, and every frame's share rounds on the clock: landing
  // once per snap keeps the clock from drifting off its quarters over many turns.
  if (landing_ && (stalled || Mathf::Abs(Mathf::DeltaAngle(angle, aimAngle)) <= kLandWithin)) {
    landing_ = false;
    angle = aimAngle;
    c->minuteAngle =
        Mathf::Repeat(Mathf::Round(c->minuteAngle / kQuarter) * kQuarter, Clock::kTwelveHours);
  }
  transform()->SetLocalEulerAngles({0, c->minuteAngle, 0});

  const int dir = Mathf::RoundToInt(Mathf::Repeat(c->minuteAngle, Clock::kTwelveHours) / kQuarter);
  if (dir != facingDir) {
    facingDir = dir;
    if (Hub* h = hub.get()) h->SetFacingDir(dir);
  }
}

}  // namespace game
