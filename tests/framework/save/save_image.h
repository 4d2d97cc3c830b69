#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/binary_io.h"
#include "framework/save/save_system.h"

namespace test {

// A plain (unscrambled) image of the two tables, as the game's writer lays them out.
struct SaveImage {
  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(game::SaveSystem::kFileSize, 0);
  std::size_t used = 0;

  SaveImage(const std::vector<std::pair<std::string, bool>>& bools,
            const std::vector<std::pair<std::string, std::int32_t>>& ints) {
    engine::BinaryWriter w{std::span<std::uint8_t>(bytes)};
    w.WriteInt32(static_cast<std::int32_t>(bools.size()));
    for (const auto& [k, v] : bools) {
      w.WriteString(k);
      w.WriteBool(v);
    }
    w.WriteInt32(static_cast<std::int32_t>(ints.size()));
    for (const auto& [k, v] : ints) {
      w.WriteString(k);
      w.WriteInt32(v);
    }
    used = w.position();
  }
  // What the game would store: the used bytes scrambled, the tail as it is.
  std::vector<std::uint8_t> File() const {
    std::vector<std::uint8_t> out = bytes;
    for (std::size_t i = 0; i < used; ++i) out[i] = static_cast<std::uint8_t>(out[i] + i);
    return out;
  }
};

}  // namespace test
