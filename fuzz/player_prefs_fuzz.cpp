// Feeds arbitrary bytes to the preferences reader; what it keeps must survive a write
// and a read unchanged.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/player_prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::PlayerPrefs::Table table;
  engine::PlayerPrefs::Parse(std::string_view(reinterpret_cast<const char*>(data), size), table);
  std::string written = engine::PlayerPrefs::Serialize(table);
  engine::PlayerPrefs::Table again;
  engine::PlayerPrefs::ParseReport report = engine::PlayerPrefs::Parse(written, again);
  if (!report.readable || !report.problems.empty() || again != table) __builtin_trap();
  return 0;
}
