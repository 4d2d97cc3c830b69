/*
 * Tells the game the current date and time: either a chosen time that runs on with the engine's
 * real time, or the system's local time. With an engine, the choice comes from Set or from
 * CLOCKWORLD_DEVICE_TIME; a successful Set and Clear both mark the variable as read, so it can't
 * override them later. Without an engine, Now reads the variable at each call, and a time given
 * there stands still. Date arithmetic goes through day numbers counted from 1970-01-01, which also
 * yield the weekday.
 */
#include "engine/platform/device_clock.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"

namespace engine {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // January and February count towards the previous year, which puts the leap day at the end of
  // the counted year.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  // Months are counted from March = 0. For 1970-01-01, y is now 1969, era 4, yoe 369, doy 306 and
  // doe 135080, so the result is 584388 + 135080 - 719468 = 0.
  const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t doe = z - era * 146097;
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Months count from March here too, so mp 10 and 11 are January and February, and y gets its
  // year back below.
  const std::int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int DaysInMonth(int y, int m) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // m must be 1 to 12, or the table is read out of bounds; Make tests the month before it calls
  // this.
  return m == 2 && leap ? 29 : kDays[m - 1];
}

DayOfWeek WeekdayOf(std::int64_t days) {
  std::int64_t w = (days + 4) % 7;  // 1970-01-01 was a Thursday
  // The remainder keeps the sign of a negative day: -5 gives -1, then 6, a Saturday.
  if (w < 0) w += 7;
  return static_cast<DayOfWeek>(w);
}

struct ClockSetting final : EngineService {
  bool set = false;
  bool envRead = false;
  DeviceDateTime base;
  double realAtSet = 0;
};

std::optional<DeviceDateTime> FromEnvironment() {
  const char* text = std::getenv("CLOCKWORLD_DEVICE_TIME");
  if (!text || !*text) return std::nullopt;
  std::optional<DeviceDateTime> t = DeviceDateTime::Parse(text);
  if (!t) {
    Debug::LogError("DeviceClock: CLOCKWORLD_DEVICE_TIME '{0}' is not 'YYYY-MM-DD HH:MM:SS'", text);
  }
  return t;
}

DeviceDateTime SystemNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  std::optional<DeviceDateTime> t =
      DeviceDateTime::Make(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                           local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec);
  return t ? *t : DeviceDateTime{};
}

}  // namespace

const char* ToString(DayOfWeek day) {
  static constexpr const char* kNames[7] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                            "Thursday", "Friday", "Saturday"};
  int i = static_cast<int>(day);
  return i >= 0 && i < 7 ? kNames[i] : "Unknown";
}

std::optional<DeviceDateTime> DeviceDateTime::Make(int year, int month, int day, int hour,
                                                   int minute, int second) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59) {
    return std::nullopt;
  }
  DeviceDateTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  t.hour = hour;
  t.minute = minute;
  t.second = second;
  t.dayOfWeek = WeekdayOf(DaysFromCivil(year, month, day));
  return t;
}

std::optional<DeviceDateTime> DeviceDateTime::Parse(std::string_view text) {
  int v[6] = {0, 0, 0, 0, 0, 0};
  static constexpr char kSeparators[6] = {'-', '-', 'T', ':', ':', '\0'};
  std::size_t i = 0;
  int field = 0;
  for (; field < 6; ++field) {
    auto [p, ec] = std::from_chars(text.data() + i, text.data() + text.size(), v[field]);
    if (ec != std::errc() || p == text.data() + i) return std::nullopt;
    i = static_cast<std::size_t>(p - text.data());
    // Leaving here keeps field at the last one read: "2024-05-01" stops at 2 with the time at
    // zero, while "2024-05-01 10:30" stops at 4 and is refused below.
    if (i == text.size()) break;
    char sep = text[i];
    bool ok = sep == kSeparators[field] || (field == 2 && sep == ' ');
    if (!ok) return std::nullopt;
    ++i;
  }
  // A date alone, or a full date and time.
  if (field != 2 && field != 5) return std::nullopt;
  return Make(v[0], v[1], v[2], v[3], v[4], v[5]);
}

DeviceDateTime DeviceDateTime::Plus(std::int64_t seconds) const {
  std::int64_t total =
      DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second + seconds;
  // Rounds down for dates before 1970 so that rest stays within the day: total -1 gives day -1 and
  // rest 86399, that is 23:59:59.
  std::int64_t days = total >= 0 ? total / 86400 : -((-total + 86399) / 86400);
  std::int64_t rest = total - days * 86400;
  DeviceDateTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  t.dayOfWeek = WeekdayOf(days);
  return t;
}

namespace {
// The engine's setting, with the environment's read in on first use.
ClockSetting& Setting() {
  ClockSetting& s = Engine::Get().Service<ClockSetting>();
  if (!s.set && !s.envRead) {
    // Marked before parsing, so a malformed value is reported once per engine. Set fetches the
    // service itself rather than through Setting, so this doesn't recurse.
    s.envRead = true;
    if (std::optional<DeviceDateTime> env = FromEnvironment()) DeviceClock::Set(*env);
  }
  return s;
}
}  // namespace

DeviceDateTime DeviceClock::Now() {
  if (!Engine::Exists()) {
    std::optional<DeviceDateTime> env = FromEnvironment();
    return env ? *env : SystemNow();
  }
  ClockSetting& s = Setting();
  if (!s.set) return SystemNow();
  double elapsed = Time::realtimeAsDouble() - s.realAtSet;
  // Whole seconds only: 2.9 elapsed adds 2. A negative difference counts as 0, so the result never
  // falls behind base.
  return s.base.Plus(static_cast<std::int64_t>(std::floor(elapsed < 0 ? 0 : elapsed)));
}

void DeviceClock::Set(const DeviceDateTime& now) {
  if (!Engine::Exists()) {
    Debug::LogWarning("DeviceClock: Set ignored, no engine is running");
    return;
  }
  // Rebuilding through Make checks the fields and derives the weekday, so the caller's dayOfWeek
  // is ignored.
  std::optional<DeviceDateTime> checked =
      DeviceDateTime::Make(now.year, now.month, now.day, now.hour, now.minute, now.second);
  if (!checked) {
    Debug::LogError("DeviceClock: {0}-{1}-{2} {3}:{4}:{5} is not a valid date and time", now.year,
                    now.month, now.day, now.hour, now.minute, now.second);
    return;
  }
  ClockSetting& s = Engine::Get().Service<ClockSetting>();
  s.set = true;
  s.envRead = true;
  s.base = *checked;
  s.realAtSet = Time::realtimeAsDouble();
}

void DeviceClock::Clear() {
  if (!Engine::Exists()) return;
  ClockSetting& s = Engine::Get().Service<ClockSetting>();
  s.set = false;
  // Set to true so the next query falls back to the system clock instead of reading the variable
  // again.
  s.envRead = true;
}

bool DeviceClock::isSet() {
  if (!Engine::Exists()) return std::getenv("CLOCKWORLD_DEVICE_TIME") != nullptr;
  // Goes through Setting so a time from the environment counts even before Now is first called.
  return Setting().set;
}

}  // namespace engine
