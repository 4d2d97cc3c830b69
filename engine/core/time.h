#pragma once

namespace engine {

// Frame clocks. They advance only through the engine's frame step, so tests and scripts
// drive time exactly. Game time accumulates in double; readers get float like the game.
class Time {
 public:
  // Inside FixedUpdate this is the fixed step.
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static double timeAsDouble();
  static float unscaledTime();
  static float realtimeSinceStartup();
  static double realtimeAsDouble();
  static int frameCount();
  static float timeScale();
  static void SetTimeScale(float scale);
  static float fixedDeltaTime();  // seconds, default 0.02
  static void SetFixedDeltaTime(float seconds);
  static float fixedTime();

 private:
  friend class Engine;
  static void Reset();
  static void BeginFrame(float unscaledDt, float realDt);
  static void BeginFixedStep();
  static void EndFixedStep();
};

}  // namespace engine
