/*
 * Each frame the minute count is split into hours and minutes for the clock, and the angles of the
 * two hands are then copied into the shadow's material. Start caches both components, and
 * whichever is missing simply leaves its step undone.
 */
#include "levels/level3/tower_clock.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/clock/clock.h"
#include "framework/clock/clock_displays.h"
#include "framework/save/time_counter.h"

namespace game {

using namespace engine;

namespace {

constexpr float kDegToRad = 0.017453292f;

}  // namespace

int TowerClock::ShownMinutes() {
  const int m = TimeCounter::Minutes();
  if (m != 0) return m;
  return static_cast<int>(std::floor(Time::realtimeSinceStartup()));
}

void TowerClock::Start() {
  clock = GetComponent<Clock>();
  handles = GetComponent<ClockHandles>();
}

void TowerClock::Update() {
  Clock* c = clock.get();
  if (!c) return;
  const int m = ShownMinutes();
  // The count is split by 60: 125 minutes are passed as 2 hours and 5 minutes.
  c->SetTime(Clock::Time(static_cast<float>(m / 60), static_cast<float>(m % 60)));
}

void TowerClock::LateUpdate() {
  MeshRenderer* s = shadow.get();
  const ClockHandles* h = handles.get();
  if (!s || !h) return;
  std::shared_ptr<Material> m = s->material();
  if (!m) return;
  // Handle angles are in degrees and the shader gets radians, so 90 goes in as about 1.571.
  if (const Transform* t = h->minuteHandle.transform.get())
    m->SetFloat(MinuteAngle, t->localEulerAngles().z * kDegToRad);
  if (const Transform* t = h->hourHandle.transform.get())
    m->SetFloat(HourAngle, t->localEulerAngles().z * kDegToRad);
}

}  // namespace game
