/*
 * Decides from the bytes alone whether they are a save, and puts the first thing found wrong into
 * words. The byte shift is undone on a copy, both tables are walked entry by entry, and unfamiliar
 * keys are judged last, once the set of keys seen is complete.
 */
#include "framework/save/save_file_check.h"

#include <array>
#include <optional>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "engine/platform/binary_io.h"
#include "framework/save/save_system.h"

namespace game {

namespace {

// Non-printable bytes of a damaged key shown as \xNN.
std::string Printable(std::string_view key) {
  std::string out;
  for (unsigned char c : key) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      out += fmt::format("\\x{:02X}", static_cast<unsigned>(c));
    }
  }
  return out;
}

}  // namespace

std::string SaveFileCheck::WhyNotASave(std::span<const std::uint8_t> file) {
  if (file.empty()) return {};
  if (file.size() != SaveSystem::kFileSize)
    return fmt::format("{} bytes long, not {}", file.size(), SaveSystem::kFileSize);
  std::array<std::uint8_t, SaveSystem::kFileSize> plain{};
  std::copy(file.begin(), file.end(), plain.begin());
  SaveSystem::MixBytes(plain, static_cast<int>(plain.size()), false);

  engine::BinaryReader reader(plain);
  std::set<std::string, std::less<>> seen;
  std::optional<std::string> stranger;
  struct Table {
    const char* name;
    SaveSystem::KeyKind kind;
    std::size_t valueSize;
  };
  for (const Table& t : {Table{"flag", SaveSystem::KeyKind::Bool, 1},
                         Table{"number", SaveSystem::KeyKind::Int, 4}}) {
    std::optional<std::int32_t> count = reader.ReadInt32();
    // The message shows -1 when the count itself is cut off; a negative count is shown as read.
    if (!count || *count < 0)
      return fmt::format("the {} table's count does not parse ({})", t.name, count.value_or(-1));
    for (std::int32_t i = 0; i < *count; ++i) {
      std::optional<std::string> key = reader.ReadString();
      const bool value =
          t.valueSize == 1 ? reader.ReadBool().has_value() : reader.ReadInt32().has_value();
      if (!key || !value)
        return fmt::format("entry {} of {} in the {} table does not parse", i + 1, *count, t.name);
      // One set serves both tables, so a key stored as a flag and again as a number is caught too.
      if (!seen.insert(*key).second)
        return fmt::format("the key '{}' is there twice", Printable(*key));
      // A known key in the wrong table is a stranger as well, since its kind differs from the
      // table's. It is just noted here, because the keys still to come decide whether it matters.
      if (SaveSystem::KindOfKey(*key) != t.kind && !stranger) stranger = *key;
    }
  }
  // With every known key present a stranger is accepted. If "02.Wine" became "02.Wibe", the
  // message names both.
  if (stranger) {
    for (std::string_view known : SaveSystem::KnownKeys()) {
      if (seen.find(known) == seen.end()) {
        return fmt::format("the key '{}' is not one of the game's, and '{}' is missing",
                           Printable(*stranger), known);
      }
    }
  }
  return {};
}

}  // namespace game
