#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace game {

class SoundWheel;

// The state of one clock: the minute hand's angle in degrees (360 an hour, 4320 for
// twelve hours, positive clockwise); the hour hand is a twelfth of it. Late in every
// frame it feeds its sound wheel.
class Clock : public engine::Component {
 public:
  // An hour and minute; one read from a clock keeps the hour's fraction.
  class Time {
   public:
    float hour = 0;
    float minute = 0;

    Time() = default;
    Time(float hour_, float minute_) : hour(hour_), minute(minute_) {}

    // On whole minutes, halves to even; 60 rolls over into the next hour modulo 12.
    Time RoundedTime() const;
    // The same minute on a twelve-hour dial (0 and 12 o'clock alike).
    bool SameAs(const Time& timeB) const;
    // "2.5 : 30".
    std::string ToString() const;
  };

  float minuteAngle = 0;               // degrees; the whole state
  Time time;                           // GetTime() as of the last late update; for inspection
  engine::Ref<SoundWheel> soundWheel;  // on the same object, found when enabled
  bool tick = true;                    // feeds the sound wheel

  float MinuteAngle() const { return minuteAngle; }
  float HourAngle() const { return minuteAngle / 12.0f; }
  // Drops the hour's fraction, wraps the minute within its hour, leaves the angle
  // unwrapped (12:00 is 4320).
  void SetTime(const Time& newTime);
  Time GetTime() const;
  // Wraps into 0 to 4320.
  void AddToMinuteAngle(float angle);
  void AddToHourAngle(float angle);
  void TickEnable(bool enable) { tick = enable; }

  void OnEnable() override;
  void LateUpdate() override;

  static constexpr float kTwelveHours = 4320.0f;
};

}  // namespace game
