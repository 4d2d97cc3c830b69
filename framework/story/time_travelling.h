#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/math/color.h"
#include "framework/core/horvik_singleton.h"
#include "framework/core/warn_once.h"

namespace engine {
class Typeset;
}  // namespace engine

namespace game {

// The year counter of a level scene: four digit texts that fade in, run from one year to
// another with a sound per year, and fade out. One per level scene.
class TimeTravelling : public HorvikSingleton<TimeTravelling> {
 public:
  // The thousands, hundreds, tens and units digit (set in the scene).
  engine::Ref<engine::Typeset> a, b, c, d;
  std::array<std::string, 10> numbers;  // "0" to "9", built when created

  // Of the running journey (the latest one when two overlap).
  float lerp = 0;  // count progress 0..1
  int countYear = 0;
  bool calledBack = false;

  // Starts a journey on the scene's instance: `callBack` (may be empty) runs once, as
  // soon as the count's progress exceeds `callBackTime`, or at the end of the count.
  // `duration` is the count's length in seconds. Each call starts a run of its own;
  // overlapping runs both write the display. Without an instance the callback runs at
  // once (and a warning is logged), so the story goes on without its counter.
  static void GoThroughTime(int start, int end, std::function<void()> callBack, float duration,
                            float callBackTime);

  // Leading zeros blank, 0 blanks all four. The display covers 0 to 9999: a year outside
  // blanks it (logged once per instance).
  void SetYear(int year);
  void SetColor(engine::Color color);

  // Replaces the base's caching: the instance is found on first use. Blanks the display.
  void Awake() override;

 private:
  engine::Routine Journey(int start, int end, std::function<void()> callBack, float duration,
                          float callBackTime);
  engine::Routine FadeDigits(bool in);
  void Post(const char* eventName);

  WarnOnce saidBadYear_;
};

}  // namespace game
