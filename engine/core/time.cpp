/*
 * Keeps all clocks in one record that BeginFrame advances and the getters read. Between
 * BeginFixedStep and EndFixedStep, deltaTime and time answer from the fixed clock instead.
 */
#include "engine/core/time.h"

namespace engine {
namespace {
struct Clocks {
  float delta = 0;
  float unscaledDelta = 0;
  double time = 0;
  double unscaledTime = 0;
  double realtime = 0;
  int frame = 0;
  float scale = 1;
  float fixedDelta = 0.02f;
  double fixedTime = 0;
  bool inFixed = false;
};
Clocks c;
}  // namespace

float Time::deltaTime() { return c.inFixed ? c.fixedDelta : c.delta; }
float Time::unscaledDeltaTime() { return c.unscaledDelta; }
float Time::time() { return static_cast<float>(c.inFixed ? c.fixedTime : c.time); }
// Doesn't switch to the fixed clock, so a WaitForSeconds begun in a fixed step still gets its
// deadline in game time.
double Time::timeAsDouble() { return c.time; }
float Time::unscaledTime() { return static_cast<float>(c.unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(c.realtime); }
double Time::realtimeAsDouble() { return c.realtime; }
int Time::frameCount() { return c.frame; }
float Time::timeScale() { return c.scale; }
void Time::SetTimeScale(float scale) { c.scale = scale < 0 ? 0 : scale; }
float Time::fixedDeltaTime() { return c.fixedDelta; }
void Time::SetFixedDeltaTime(float seconds) {
  // Zero, negative and NaN steps are ignored and the old one stays.
  if (seconds > 0) c.fixedDelta = seconds;
}
float Time::fixedTime() { return static_cast<float>(c.fixedTime); }

void Time::Reset() { c = Clocks{}; }

void Time::BeginFrame(float unscaledDt, float realDt) {
  c.unscaledDelta = unscaledDt;
  // Uses the scale as it stands now: a step of 0.02 at scale 0.5 adds 0.01 to time and 0.02 to
  // unscaledTime.
  c.delta = unscaledDt * c.scale;
  c.time += c.delta;
  c.unscaledTime += unscaledDt;
  c.realtime += realDt;
  ++c.frame;
}

void Time::BeginFixedStep() {
  c.inFixed = true;
  c.fixedTime += c.fixedDelta;
}
void Time::EndFixedStep() { c.inFixed = false; }

}  // namespace engine
