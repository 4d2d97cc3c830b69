// Feeds arbitrary bytes to the placement table reader, then checks that every row it
// kept is one a builder can place: a plain name and finite, bounded numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "scenes/support/placement_table.h"

namespace {

bool Bounded(const engine::Vector3& v) {
  for (float f : {v.x, v.y, v.z}) {
    if (!std::isfinite(f) || std::fabs(f) > 1e6f) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  game::PlacementTable t = game::PlacementTable::Parse(
      std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
  for (const game::PlacementTable::Row& row : t.rows()) {
    if (row.name.empty() || row.name.find('/') != std::string::npos || row.name == "." ||
        row.name == "..")
      __builtin_trap();
    if (!Bounded(row.position) || !Bounded(row.rotation) || !Bounded(row.scale)) __builtin_trap();
    if (row.sortingOrder && (*row.sortingOrder < -32768 || *row.sortingOrder > 32767))
      __builtin_trap();
  }
  for (const std::string& problem : t.problems()) {
    if (problem.rfind("fuzz.json: ", 0) != 0) __builtin_trap();
  }
  return 0;
}
