#pragma once

#include <cstdint>

namespace game {

// The kinds of the clock machine's gems and of the slots they belong in.
enum class GemStone : std::int32_t { None = 0, Ruby = 1, Onyx = 2, Quartz = 3, Tiger = 4 };

}  // namespace game
