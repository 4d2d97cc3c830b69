// Feeds arbitrary save files to the save loader and the legacy state reader, and checks
// what the game promises of any file it loads: saved back, it is a valid 1024-byte save
// that loads as exactly the tables the game kept, and those are the tables it read, in
// order, less only foreign keys dropped when the whole did not fit. The check of a file on
// disk takes the same bytes.
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/debug.h"
#include "engine/platform/binary_io.h"
#include "engine/platform/file.h"
#include "framework/save/save.h"
#include "framework/save/save_file_guard.h"
#include "framework/save/save_system.h"

namespace {

using game::SaveSystem;

template <typename T>
using Entries = std::vector<std::pair<std::string, T>>;

template <typename T>
Entries<T> Copy(const game::OrderedTable<T>& table) {
  return {table.begin(), table.end()};
}

// Whether every entry of `kept` is in `read`, in the same order.
template <typename T>
bool KeptInOrder(const Entries<T>& kept, const Entries<T>& read) {
  auto at = read.begin();
  for (const auto& entry : kept) {
    at = std::find(at, read.end(), entry);
    if (at == read.end()) return false;
    ++at;
  }
  return true;
}

// The bytes the tables take in the save's layout (counts, keys and values), or more than
// a save holds. Tables read from 1024 bytes take at most four more: an int count the
// file ran out before.
std::size_t LayoutSize(const Entries<bool>& bools, const Entries<std::int32_t>& ints) {
  std::array<std::uint8_t, 2 * SaveSystem::kFileSize> scratch;
  engine::BinaryWriter writer{std::span<std::uint8_t>(scratch)};
  writer.WriteInt32(static_cast<std::int32_t>(bools.size()));
  for (const auto& [k, v] : bools) writer.WriteString(k) && writer.WriteBool(v);
  writer.WriteInt32(static_cast<std::int32_t>(ints.size()));
  for (const auto& [k, v] : ints) writer.WriteString(k) && writer.WriteInt32(v);
  return writer.ok() ? writer.position() : scratch.size();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The save file goes to a folder of its own under TMPDIR; tools/fuzz_smoke.sh points
  // TMPDIR at a scratch folder it removes afterwards (libFuzzer ends without exit hooks).
  std::string pattern = (std::filesystem::temp_directory_path() / "clockworld-fuzz-XXXXXX");
  if (!::mkdtemp(pattern.data())) {
    std::perror(pattern.c_str());
    std::abort();
  }
  ::setenv("CLOCKWORLD_DATA_DIR", pattern.c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // As the loader reads a file: at most 1024 bytes over a zeroed buffer, then unscrambled.
  std::array<std::uint8_t, SaveSystem::kFileSize> buffer{};
  std::copy_n(data, std::min(size, buffer.size()), buffer.begin());
  SaveSystem::MixBytes(buffer, static_cast<int>(buffer.size()), false);
  SaveSystem::ReadTables(buffer);
  const Entries<bool> readBools = Copy(SaveSystem::saveBools());
  const Entries<std::int32_t> readInts = Copy(SaveSystem::saveInts());

  SaveSystem::SaveToFile();
  const Entries<bool> keptBools = Copy(SaveSystem::saveBools());
  const Entries<std::int32_t> keptInts = Copy(SaveSystem::saveInts());
  if (!KeptInOrder(keptBools, readBools) || !KeptInOrder(keptInts, readInts)) __builtin_trap();
  const bool fits = LayoutSize(readBools, readInts) <= SaveSystem::kFileSize;
  if (fits && (keptBools != readBools || keptInts != readInts)) __builtin_trap();

  SaveSystem::WaitForWrites();  // the save leaves the frame; on the disk from here
  std::optional<std::vector<std::uint8_t>> file =
      engine::File::ReadAllBytes(SaveSystem::saveFile());
  if (!file || file->size() != SaveSystem::kFileSize) __builtin_trap();
  SaveSystem::MixBytes(*file, static_cast<int>(file->size()), false);
  SaveSystem::ReadTables(*file);
  if (Copy(SaveSystem::saveBools()) != keptBools || Copy(SaveSystem::saveInts()) != keptInts) {
    __builtin_trap();
  }

  game::Save::Read(std::span<const std::uint8_t>(data, size));
  // Whatever the bytes, the look at a file on disk names what is wrong or nothing.
  (void)game::SaveFileGuard::WhyNotASave(std::span<const std::uint8_t>(data, size));
  // Each run frees what it made, the log lines included: libFuzzer takes more allocations
  // than frees for a leak, and scans the whole heap to make sure.
  SaveSystem::ReadTables({});
  engine::Debug::ClearEntries();
  return 0;
}
