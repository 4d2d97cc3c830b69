#pragma once

#include <cstdint>

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

// The engine-wide generator: PCG32 (64-bit LCG state, xorshift + random-rotate output) with a
// fixed stream. Only integer and correctly rounded float operations are used, so a seed gives
// the same sequence on every platform. Starts as if InitState(0) had been called.
// Not thread-safe: draw from the simulation thread only.
class Random {
 public:
  struct State {
    uint64_t value = 0;
    friend bool operator==(const State&, const State&) = default;
  };

  static void InitState(int seed);
  static State state();
  static void SetState(const State& s);

  // Raw 32 random bits.
  static uint32_t NextUInt();
  // [0, 1], both ends reachable (24-bit resolution).
  static float value();
  // [min, max); returns min when max <= min. Unbiased.
  static int Range(int min, int max);
  // [min, max], both ends reachable; order of the arguments does not matter.
  static float Range(float min, float max);

  static Vector2 insideUnitCircle();
  static Vector3 insideUnitSphere();
  static Vector3 onUnitSphere();
  // Uniformly distributed rotation.
  static Quaternion rotation();
};

}  // namespace engine
