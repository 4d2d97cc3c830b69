/*
 * Keeps a clock's time as one minute-hand angle and converts it to and from hours and minutes.
 * Setters and adders change only that angle; the hour hand and the Time values are derived from
 * it. LateUpdate refreshes the time copy and passes the angle to the sound wheel, after the
 * frame's ordinary updates have moved the clock.
 */
#include "framework/clock/clock.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "framework/core/horvik_math.h"
#include "framework/sound/sound_wheel.h"

namespace game {

namespace {

// t - floor(t / L) * L, kept below L where float rounding would reach it.
float Wrap(float t, float length) {
  float r = engine::Mathf::Repeat(t, length);
  return r >= length ? 0.0f : r;
}

bool NearZeroOrTwelve(float hour) {
  return HorvikMath::SameAs(hour, 0.0f) || HorvikMath::SameAs(hour, 12.0f);
}

}  // namespace

Clock::Time Clock::Time::RoundedTime() const {
  float m = engine::Mathf::Round(minute);
  // 11 : 59.7 rounds to minute 60 and becomes 0 : 0.
  if (m == 60.0f) return Time(Wrap(std::floor(hour) + 1.0f, 12.0f), 0.0f);
  return Time(std::floor(hour), m);
}

bool Clock::Time::SameAs(const Time& timeB) const {
  Time a = RoundedTime();
  Time b = timeB.RoundedTime();
  bool hoursMatch =
      (NearZeroOrTwelve(a.hour) && NearZeroOrTwelve(b.hour)) || HorvikMath::SameAs(a.hour, b.hour);
  return hoursMatch && HorvikMath::SameAs(a.minute, b.minute);
}

std::string Clock::Time::ToString() const { return fmt::format("{} : {}", hour, minute); }

void Clock::SetTime(const Time& newTime) {
  // The hour's fraction is dropped because the minute already carries it: 2.5 : 30 gives 720 + 180
  // = 900 degrees, which GetTime reads back as 2.5 : 30.
  minuteAngle = std::floor(newTime.hour) * 360.0f + Wrap(newTime.minute, 60.0f) * 6.0f;
}

Clock::Time Clock::GetTime() const {
  float minutes = minuteAngle / 6.0f;
  return Time(minutes / 60.0f, std::fmod(minutes, 60.0f));
}

void Clock::AddToMinuteAngle(float angle) { minuteAngle = Wrap(minuteAngle + angle, kTwelveHours); }

void Clock::AddToHourAngle(float angle) {
  // The minute hand turns twelve times as far: 30 degrees of the hour hand are 360 here.
  minuteAngle = Wrap(minuteAngle + 12.0f * angle, kTwelveHours);
}

void Clock::OnEnable() { soundWheel = gameObject()->GetComponent<SoundWheel>(); }

void Clock::LateUpdate() {
  time = GetTime();
  if (tick) {
    if (SoundWheel* wheel = soundWheel.get()) wheel->SetAngle(minuteAngle);
  }
}

}  // namespace game
