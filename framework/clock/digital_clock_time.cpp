/*
 * Reads the device clock on every Refresh, stores the date in the fields and passes it to three
 * optional texts through Show.
 */
#include "framework/clock/digital_clock_time.h"

#include <string_view>

#include <fmt/format.h>

#include "engine/platform/device_clock.h"
#include "engine/text/typeset_base.h"

namespace game {

namespace {

// Written only on change: a re-set text would be laid out again every frame.
template <typename... Args>
void Show(const engine::Ref<engine::TypesetBase>& target, fmt::format_string<Args...> format,
          Args&&... args) {
  engine::TypesetBase* text = target.get();
  if (!text) return;
  char buffer[32];
  auto result = fmt::format_to_n(buffer, sizeof buffer, format, std::forward<Args>(args)...);
  // format_to_n returns the length of the untruncated output, so it is cut to the buffer before it
  // is used as a view.
  std::string_view shown(buffer, std::min(result.size, sizeof buffer));
  if (text->text() != shown) text->SetText(shown);
}

}  // namespace

void DigitalClockTime::Refresh() {
  engine::DeviceDateTime now = engine::DeviceClock::Now();
  year = now.year;
  month = now.month;
  day = now.day;
  // The platform counts from Sunday as 0: Wednesday stays 3, Sunday becomes 7.
  int fromSunday = static_cast<int>(now.dayOfWeek);
  weekDay = fromSunday == 0 ? 7 : fromSunday;
  Show(typesetYear, "{}", year);
  Show(typesetDate, "{}/{}", month, day);
  Show(typesetTime, "{}", engine::ToString(now.dayOfWeek));
}

}  // namespace game
