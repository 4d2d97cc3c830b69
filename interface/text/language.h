#pragma once

#include <cstdint>

namespace game {

// The ten languages of the game, numbered as the stored data and the scenes use them.
enum class Language : std::uint8_t {
  English = 0,
  Danish = 1,
  Svenska = 2,
  German = 3,
  French = 4,
  Chinese = 5,
  Japanese = 6,
  Korean = 7,
  Spanish = 8,
  BrazilianPortuguese = 9,
};

inline constexpr int kLanguageCount = 10;

}  // namespace game
