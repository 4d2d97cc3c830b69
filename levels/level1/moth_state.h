#pragma once

#include <cstdint>

namespace game {

// Where the lamp's moth is in its life: waiting at the start of its path, flying in,
// sitting on the bulb, or in one of its hops about it.
enum class MothState : std::int32_t { None = 0, Flight = 1, OnBulb = 2, Crazy = 3 };

}  // namespace game
