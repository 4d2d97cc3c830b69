/*
 * Publishes the wind as statics every frame and lets tree groups swing after it through Follow,
 * whose state lives in the caller's variables. Update writes the wind values before it needs the
 * clock, so they stay current without one.
 */
#include "effects/wind_and_force.h"

#include "engine/core/debug.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "framework/clock/clock.h"

namespace game {

using engine::Mathf;

void WindAndForce::Follow(float& momentum, float& myForce, float& animTime, float dt) {
  momentum = Mathf::Lerp(momentum, (CurrentForce - myForce) * 0.25f, dt * 0.35f);
  myForce += momentum;
  // Wind time runs at 0.75 of real time in a calm and at 1.5 for a force of 1 or -1.
  animTime += dt * (Mathf::Abs(myForce) * 0.75f + 0.75f);
}

void WindAndForce::Awake() {
  HorvikSingleton::Awake();
  // The first frame must not read the clock's whole angle as one turn.
  if (const Clock* c = clock.get()) oldAngle = c->MinuteAngle();
}

void WindAndForce::Update() {
  CurrentForce = windDir;
  WindAndForce* inst = Inst();
  const float turb = inst ? inst->turbulence : turbulence;
  TurbulenceMulti = turb + 1.0f;
  FoliageMulti = turb * 3.0f + 1.0f;

  const Clock* c = clock.get();
  if (!c) {
    saidNoClock_.Warn("WindAndForce on {0}: no clock set; the clock angle stays {1}",
                      gameObject()->name(), ClockAngle);
    return;
  }
  const float angle = c->MinuteAngle();
  ClockAngle = angle;

  float delta = angle - oldAngle;
  // Across the twelve-hour wrap the short way round is the real turn.
  if (delta > Clock::kTwelveHours / 2) delta -= Clock::kTwelveHours;
  // Stepping from just below kTwelveHours to just above 0 gives a large negative delta; adding
  // kTwelveHours turns it into the small forward step.
  if (delta < -Clock::kTwelveHours / 2) delta += Clock::kTwelveHours;
  const float rate = 10.0f * engine::Time::deltaTime();
  smoothDelta = Mathf::Lerp(smoothDelta, delta, rate);
  turnForce = Mathf::Clamp(turnForce - 0.15f * smoothDelta, -1.0f, 1.0f);
  turnForce = Mathf::Lerp(turnForce, 0.0f, rate);
  oldAngle = angle;
}

}  // namespace game
