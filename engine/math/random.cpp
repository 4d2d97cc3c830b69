#include "engine/math/random.h"

#include <cmath>

namespace engine {

namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
constexpr uint64_t kIncrement = 0xda3e39cb94b95bdbULL;  // odd, fixed stream

constexpr uint32_t Step(uint64_t& state) {
  const uint64_t old = state;
  state = old * kMultiplier + kIncrement;
  const uint32_t shifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const uint32_t rot = static_cast<uint32_t>(old >> 59u);
  return (shifted >> rot) | (shifted << ((32u - rot) & 31u));
}

constexpr uint64_t Seeded(int seed) {
  uint64_t state = 0;
  Step(state);
  state += static_cast<uint32_t>(seed);
  Step(state);
  return state;
}

// Constant-initialized, so it is valid before any static constructor runs.
uint64_t gState = Seeded(0);

float SignedUnit() { return Random::value() * 2.0f - 1.0f; }

// Draws in a fixed order; function arguments would be evaluated in an unspecified one.
Vector3 SignedCube() {
  const float x = SignedUnit();
  const float y = SignedUnit();
  const float z = SignedUnit();
  return {x, y, z};
}

}  // namespace

void Random::InitState(int seed) { gState = Seeded(seed); }

Random::State Random::state() { return {gState}; }

void Random::SetState(const State& s) { gState = s.value; }

uint32_t Random::NextUInt() { return Step(gState); }

float Random::value() {
  // 2^24 - 1 and every 24-bit integer are exact floats, so 0 and 1 both come out exactly.
  return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
  // Reject the low values that would make the modulo favour small results.
  const uint32_t threshold = (0u - span) % span;
  uint32_t r = NextUInt();
  while (r < threshold) r = NextUInt();
  return static_cast<int>(static_cast<int64_t>(min) + r % span);
}

float Random::Range(float min, float max) {
  const float t = value();
  // This form hits both ends exactly at t = 0 and t = 1.
  const float r = min * (1.0f - t) + max * t;
  return min < max ? Mathf::Clamp(r, min, max) : Mathf::Clamp(r, max, min);
}

// Rejection sampling keeps the results free of platform-dependent sin/cos.
Vector2 Random::insideUnitCircle() {
  for (;;) {
    const float x = SignedUnit();
    const float y = SignedUnit();
    const Vector2 p(x, y);
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Random::insideUnitSphere() {
  for (;;) {
    const Vector3 p = SignedCube();
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Random::onUnitSphere() {
  for (;;) {
    const Vector3 p = SignedCube();
    const float sqrMag = p.sqrMagnitude();
    // Tiny vectors would normalize poorly.
    if (sqrMag <= 1.0f && sqrMag > 1e-4f) return p / std::sqrt(sqrMag);
  }
}

Quaternion Random::rotation() {
  for (;;) {
    const Vector3 v = SignedCube();
    const float w = SignedUnit();
    const Quaternion q(v.x, v.y, v.z, w);
    const float sqrMag = Quaternion::Dot(q, q);
    if (sqrMag <= 1.0f && sqrMag > 1e-4f) {
      const float mag = std::sqrt(sqrMag);
      return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
    }
  }
}

}  // namespace engine
