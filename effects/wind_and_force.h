#pragma once

#include "engine/core/ref.h"
#include "framework/core/horvik_singleton.h"
#include "framework/core/warn_once.h"

namespace game {

class Clock;

// The hub's wind, published as statics that trees, background trees, foliage and
// lanterns read. A save load resets CurrentForce and ClockAngle; the next frame writes
// them again.
class WindAndForce : public HorvikSingleton<WindAndForce> {
 public:
  engine::Ref<Clock> clock;  // the hub's clock; empty: ClockAngle is left alone (warned once)
  float windDir = 0;         // the wind, signed by its direction
  float turbulence = 0;      // 0 calm; widens the trees' gust stretch and the foliage speed

  // How the hub clock's turning would push the wind: followed, read by nothing (the
  // trees follow windDir alone).
  float turnForce = 0;    // -1..1
  float oldAngle = 0;     // the clock's minute angle last frame, degrees
  float smoothDelta = 0;  // smoothed change of that angle per frame, degrees

  static inline float CurrentForce = 0;     // the wind that trees follow
  static inline float ClockAngle = 0;       // the hub clock's minute angle, degrees
  static inline float TurbulenceMulti = 1;  // turbulence + 1
  static inline float FoliageMulti = 1;     // turbulence * 3 + 1

  // One frame of a tree group following CurrentForce with a damped swing (momentum
  // factor 0.25, rate 0.35 per second), and its wind time running faster in strong wind.
  static void Follow(float& momentum, float& myForce, float& animTime, float dt);

  void Awake() override;
  void Update() override;

 private:
  WarnOnce saidNoClock_;
};

}  // namespace game
