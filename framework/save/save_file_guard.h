#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace game {

// Stands between the save system and its file. Before the file is read or replaced it is
// looked at: one that is not a save the game reads whole is kept beside itself
// ("savegame.hvk.unreadable-N") with one warning naming it and what is wrong, and a path
// that is not a regular file is never written through. Writes go off the frame through
// the engine's file writer; a failed one is logged once per cause.
class SaveFileGuard {
 public:
  // Empty when the bytes are a save the game reads whole: empty (no game saved yet), or
  // exactly 1024 bytes whose two tables parse to the end, with no key twice and no key
  // outside the key table while a known key is missing (a damaged key name reads as a
  // stranger, and the key it was as missing). Otherwise what is wrong. The tail is not
  // looked at.
  static std::string WhyNotASave(std::span<const std::uint8_t> file);

  // The bytes the game reads of the file at the path (at most 1024), after the look:
  // none when there is no regular file to read.
  static std::optional<std::vector<std::uint8_t>> Examine(const std::string& path);
  static void Write(const std::string& path, std::span<const std::uint8_t> bytes);
  static void WaitForWrites();
  // The bytes of the newest write of that path while it has not ended (what the file will
  // hold once it lands), else null. A reader that only needs the newest save need not wait
  // for the disk's sync.
  static const std::vector<std::uint8_t>* Unwritten(const std::string& path);

 private:
  static void Report(const std::string& path, const std::string& reason);

  static inline std::vector<std::string> failedWrites_;  // causes told since the last good write
  static inline std::uint64_t reportedDamage_ = 0;       // the damaged file told of in this run
  static inline bool writesRefused_ = false;
  static inline std::string writtenPath_;           // a damaged file could not be kept: left alone
  static inline std::vector<std::uint8_t> handed_;  // the newest write's bytes
  static inline std::uint64_t handedCount_ = 0;     // writes handed over
  static inline std::uint64_t endedCount_ = 0;      // the newest handed write that has ended
};

}  // namespace game
