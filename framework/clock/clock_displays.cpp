/*
 * Poses clock hands from a clock's angles, either following them directly or easing from step to
 * step. Each display reads its clock in LateUpdate and passes the hour or minute angle to
 * ClockHand, which computes the shown angle and sets the transform. The angles come from the
 * clock's live state, not its time copy, so it doesn't matter whether clock or display updates
 * first.
 */
#include "framework/clock/clock_displays.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "framework/clock/clock.h"

namespace game {

namespace {

// t^2 (3 - 2t) over t clamped to 0..1.
float Smooth(float from, float to, float t) {
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  return from + (to - from) * (t * t * (3.0f - 2.0f * t));
}

// A display without its clock shows nothing; say so once.
void WarnIfNoClock(const engine::Component& display, const engine::Ref<Clock>& clock,
                   const char* type) {
  if (!clock) {
    engine::Debug::LogWarning("{0} on {1}: no clock set", type, display.gameObject()->name());
  }
}

}  // namespace

// With 12 divisions the step is 30, so an angle of 100 is 10 degrees past the third step; easing
// twice shrinks that to about 5, and the hand shows 95.
float ClockHand::Shown(float angle, int divisions) {
  if (divisions <= 0) return angle;
  float step = 360.0f / static_cast<float>(divisions);
  float k = std::floor(angle / step);
  float r = std::fmod(angle, step);
  // Eased twice: the hand lingers at each step and sweeps through the middle.
  return k * step + Smooth(0.0f, step, Smooth(0.0f, 1.0f, r / step));
}

void ClockHand::SetTime(float angle) const {
  if (engine::Transform* t = transform.get()) {
    // Clock angles are positive clockwise, hence the minus on z.
    t->SetLocalEulerAngles({0.0f, 0.0f, -Shown(angle, divisions)});
  }
}

void ClockHandles::Start() { WarnIfNoClock(*this, clock, "ClockHandles"); }

void ClockHandles::LateUpdate() {
  const Clock* c = clock.get();
  if (!c) return;
  hourHandle.SetTime(c->HourAngle());
  minuteHandle.SetTime(c->MinuteAngle());
}

void ClockshopClocks::Start() { WarnIfNoClock(*this, clock, "ClockshopClocks"); }

void ClockshopClocks::LateUpdate() {
  // Without a clock the hand keeps its last pose.
  if (const Clock* c = clock.get()) hourHandle.SetTime(c->HourAngle());
}

void wheelMove::Start() { WarnIfNoClock(*this, clock, "wheelMove"); }

void wheelMove::LateUpdate() {
  if (const Clock* c = clock.get()) minuteHandle.SetTime(c->MinuteAngle());
}

}  // namespace game
