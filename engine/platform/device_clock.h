#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };
// English day names ("Sunday").
const char* ToString(DayOfWeek day);

// A local calendar date and time of day, to the second.
struct DeviceDateTime {
  int year = 2000;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  int hour = 0;   // 0 to 23
  int minute = 0;
  int second = 0;
  DayOfWeek dayOfWeek = DayOfWeek::Saturday;  // of 1 January 2000

  // Checks the fields and fills in the day of the week; empty when a field is out of range.
  static std::optional<DeviceDateTime> Make(int year, int month, int day, int hour = 0,
                                            int minute = 0, int second = 0);
  // "YYYY-MM-DD HH:MM:SS" (or with 'T'); the time part may be left out.
  static std::optional<DeviceDateTime> Parse(std::string_view text);
  // The same moment moved by whole seconds (either sign).
  DeviceDateTime Plus(std::int64_t seconds) const;
  bool operator==(const DeviceDateTime&) const = default;
};

// The device's local date and time. With a setting (DeviceClock::Set, or the
// CLOCKWORLD_DEVICE_TIME environment variable in the Parse format) it reads that moment
// moved on by the engine's real time since it was set, so runs stay repeatable. Only
// without any setting does it read the system clock: the one place in the engine that
// may.
class DeviceClock {
 public:
  static DeviceDateTime Now();
  static void Set(const DeviceDateTime& now);
  static void Clear();
  static bool isSet();
};

}  // namespace engine
