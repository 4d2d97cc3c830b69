/*
 * Reads and writes the save file for the save system and watches over what lies there. Examine
 * reads up to kFileSize bytes, lets WhyNotASave judge them and copies a damaged file aside before
 * anything replaces it. Write hands bytes to the engine's file writer, whose callback marks the
 * write as ended and passes the outcome to Report. The two sides meet in writesRefused_: once
 * Examine fails to make its copy, later writes do nothing.
 */
#include "framework/save/save_file_guard.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/debug.h"
#include "engine/platform/binary_io.h"
#include "engine/platform/file.h"
#include "engine/platform/file_writer.h"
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

std::uint64_t Fingerprint(std::span<const std::uint8_t> bytes) {
  // FNV-1a over the bytes, with their count mixed into the starting value.
  std::uint64_t h = 14695981039346656037ull ^ bytes.size();
  for (std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
  return h | 1;  // never 0, which stands for none
}

constexpr const char* kNotRegular = "not a regular file";

}  // namespace

std::string SaveFileGuard::WhyNotASave(std::span<const std::uint8_t> file) {
  if (file.empty()) return {};
  if (file.size() != SaveSystem::kFileSize)
    return fmt::format("{} bytes long, not {}", file.size(), SaveSystem::kFileSize);
  // The shift is undone on a copy, so Examine can still return the bytes as they are on disk.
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
    if (!count || *count < 0)
      return fmt::format("the {} table's count does not parse ({})", t.name, count.value_or(-1));
    for (std::int32_t i = 0; i < *count; ++i) {
      std::optional<std::string> key = reader.ReadString();
      const bool value =
          t.valueSize == 1 ? reader.ReadBool().has_value() : reader.ReadInt32().has_value();
      if (!key || !value)
        return fmt::format("entry {} of {} in the {} table does not parse", i + 1, *count, t.name);
      // Shared by both tables: a key may appear once in the whole file, not once per table.
      if (!seen.insert(*key).second)
        return fmt::format("the key '{}' is there twice", Printable(*key));
      if (SaveSystem::KindOfKey(*key) != t.kind && !stranger) stranger = *key;
    }
  }
  // Unknown keys alone do not condemn a file. They do when a known key is absent, as that pair is
  // what a damaged name leaves behind.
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

void SaveFileGuard::WaitForWrites() { engine::FileWriter::Flush(); }

void SaveFileGuard::Report(const std::string& path, const std::string& reason) {
  // An empty reason means a write succeeded. Forgetting the causes then lets the same failure be
  // logged again if it comes back later.
  if (reason.empty()) {
    failedWrites_.clear();
    return;
  }
  // Once per cause: a full disk fails every second's save the same way.
  if (std::find(failedWrites_.begin(), failedWrites_.end(), reason) != failedWrites_.end()) return;
  failedWrites_.push_back(reason);
  if (reason == kNotRegular) {
    engine::Debug::LogWarning(
        "[SaveSystem] {0} is not a regular file; the game neither reads nor writes it", path);
    return;
  }
  engine::Debug::LogWarning("[SaveSystem] Could not write {0}: {1}; the save there stays as it was",
                            path, reason);
}

void SaveFileGuard::Write(const std::string& path, std::span<const std::uint8_t> bytes) {
  // Set by Examine and not cleared again in this class, so the refusal lasts for the rest of the
  // run. Nothing is counted or logged for such a write.
  if (writesRefused_) return;
  // One save file: its report needs no copy of the path per write.
  if (path != writtenPath_) writtenPath_ = path;
  // Kept for Unwritten, which can then answer with the newest save before it is on disk.
  handed_.assign(bytes.begin(), bytes.end());
  const std::uint64_t count = ++handedCount_;
  // The callback carries its own write's number, and max keeps endedCount_ from moving back should
  // an older write report later. A failed write counts as ended too.
  engine::FileWriter::Write(path, bytes, [count](const std::string& reason) {
    endedCount_ = std::max(endedCount_, count);
    Report(writtenPath_, reason);
  });
}

// With 3 writes handed over and 2 ended, the third's bytes are returned. The pointer leads to the
// shared buffer, whose contents the next Write replaces.
const std::vector<std::uint8_t>* SaveFileGuard::Unwritten(const std::string& path) {
  return handedCount_ > endedCount_ && path == writtenPath_ ? &handed_ : nullptr;
}

// An empty file comes back as an empty vector, which is different from no value. A damaged file's
// bytes are returned as well, so the caller can still use the entries that parse.
std::optional<std::vector<std::uint8_t>> SaveFileGuard::Examine(const std::string& path) {
  if (engine::File::IsOtherThanFile(path)) {
    Report(path, kNotRegular);
    return std::nullopt;
  }
  if (!engine::File::Exists(path)) return std::nullopt;
  std::string why;
  std::optional<std::vector<std::uint8_t>> file;
  std::uint64_t print = 0;
  // The reader lives just inside this block, so it is gone before KeepAside copies the file.
  if (std::optional<engine::FileReader> reader = engine::FileReader::Open(path, &why)) {
    const std::uint64_t length = reader->length();
    // As the game reads it: at most the buffer's length.
    std::vector<std::uint8_t> bytes(
        static_cast<std::size_t>(std::min<std::uint64_t>(length, SaveSystem::kFileSize)));
    if (bytes.empty() || reader->Read(bytes) == bytes.size()) {
      // The lengths differ when the file is longer than the buffer: a file of 2000 bytes is judged
      // by its length, though 1024 were read.
      why = length == bytes.size()
                ? WhyNotASave(bytes)
                : fmt::format("{} bytes long, not {}", length, SaveSystem::kFileSize);
      // The full length goes in so that two overlong files with the same first 1024 bytes still
      // differ.
      print = Fingerprint(bytes) ^ length;
      file = std::move(bytes);
    } else {
      why = "it could not be read to the end";
    }
  }
  // Told once in a run, however many loads find it.
  if (why.empty() || (file && print == reportedDamage_)) return file;
  reportedDamage_ = print;
  std::string keepWhy;
  // A copy, not a move: the file stays in place until a save replaces it.
  const std::string kept =
      engine::File::KeepAside(path, ".unreadable", engine::File::Aside::Copy, &keepWhy);
  if (!kept.empty()) {
    engine::Debug::LogWarning(
        "[SaveSystem] {0} is not a save the game can read ({1}); its bytes are kept in {2}", path,
        why, kept);
  } else {
    // Nothing may replace what could not be kept.
    writesRefused_ = true;
    engine::Debug::LogWarning(
        "[SaveSystem] {0} is not a save the game can read ({1}) and no copy could be made "
        "({2}); the game will not write over it",
        path, why, keepWhy);
  }
  return file;
}

}  // namespace game
