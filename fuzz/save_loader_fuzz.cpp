// Feeds arbitrary save files to the save loader and the legacy state reader. The loader
// must stay inside its 1024 bytes, and what it keeps must read back unchanged once
// written in the game's layout.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/binary_io.h"
#include "framework/save/save.h"
#include "framework/save/save_system.h"

namespace {

using game::SaveSystem;

template <typename T>
std::vector<std::pair<std::string, T>> Copy(const game::OrderedTable<T>& table) {
  return {table.begin(), table.end()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // As the loader reads a file: at most 1024 bytes over a zeroed buffer, then unscrambled.
  std::array<std::uint8_t, SaveSystem::kFileSize> buffer{};
  std::copy_n(data, std::min(size, buffer.size()), buffer.begin());
  SaveSystem::MixBytes(buffer, static_cast<int>(buffer.size()), false);
  SaveSystem::ReadTables(buffer);
  auto bools = Copy(SaveSystem::saveBools());
  auto ints = Copy(SaveSystem::saveInts());

  std::array<std::uint8_t, SaveSystem::kFileSize> plain{};
  engine::BinaryWriter writer{std::span<std::uint8_t>(plain)};
  writer.WriteInt32(static_cast<std::int32_t>(bools.size()));
  for (const auto& [k, v] : bools) writer.WriteString(k) && writer.WriteBool(v);
  writer.WriteInt32(static_cast<std::int32_t>(ints.size()));
  for (const auto& [k, v] : ints) writer.WriteString(k) && writer.WriteInt32(v);
  // Whatever was read came from 1024 bytes, so it fits them again.
  if (!writer.ok()) __builtin_trap();
  SaveSystem::ReadTables(plain);
  if (Copy(SaveSystem::saveBools()) != bools || Copy(SaveSystem::saveInts()) != ints) {
    __builtin_trap();
  }

  game::Save::Read(std::span<const std::uint8_t>(data, size));
  return 0;
}
