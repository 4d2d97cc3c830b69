#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace game {

// Whether the bytes of a save file are a save the game reads whole: empty (no game saved
// yet), or exactly 1024 bytes whose two tables parse to the end, with no key twice and
// no key outside the key table while a known key is missing (a damaged key name reads
// as a stranger, and the key it was as missing). The tail is not looked at.
class SaveFileCheck {
 public:
  // Empty when it is such a save; otherwise what is wrong, for the warning.
  static std::string WhyNotASave(std::span<const std::uint8_t> file);
};

}  // namespace game
