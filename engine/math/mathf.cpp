#include "engine/math/mathf.h"

#include <array>

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Cheap approximation of exp(-x), accurate enough for a spring.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Snap instead of overshooting.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    currentVelocity = 0.0f;
  }
  return output;
}

float Mathf::Round(float f) {
  if (!std::isfinite(f)) return f;
  const float lower = std::floor(f);
  // Exact: the fractional part of a float is representable.
  const float fraction = f - lower;
  if (fraction < 0.5f) return lower;
  if (fraction > 0.5f) return lower + 1.0f;
  return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int Mathf::NextPowerOfTwo(int value) {
  if (value <= 1) return 1;
  if (value > (1 << 29)) return 1 << 30;
  int result = 1;
  while (result < value) result <<= 1;
  return result;
}

int Mathf::ClosestPowerOfTwo(int value) {
  if (value <= 0) return 0;
  const int next = NextPowerOfTwo(value);
  const int previous = next >> 1;
  if (previous > 0 && value - previous < next - value) return previous;
  return next;
}

namespace {

// Fixed shuffle of 0..255, doubled so lookups of i + 1 need no wrap.
constexpr std::array<uint8_t, 512> MakePermutation() {
  std::array<uint8_t, 256> p{};
  for (int i = 0; i < 256; ++i) p[i] = static_cast<uint8_t>(i);
  uint32_t s = 0x9E3779B9u;
  for (int i = 255; i > 0; --i) {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    const int j = static_cast<int>(s % static_cast<uint32_t>(i + 1));
    const uint8_t t = p[i];
    p[i] = p[j];
    p[j] = t;
  }
  std::array<uint8_t, 512> doubled{};
  for (int i = 0; i < 512; ++i) doubled[i] = p[i & 255];
  return doubled;
}

constexpr std::array<uint8_t, 512> kPerm = MakePermutation();

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float Grad(int hash, float x, float y) {
  switch (hash & 7) {
    case 0:
      return x + y;
    case 1:
      return -x + y;
    case 2:
      return x - y;
    case 3:
      return -x - y;
    case 4:
      return x;
    case 5:
      return -x;
    case 6:
      return y;
    default:
      return -y;
  }
}

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  const float fx = std::floor(x);
  const float fy = std::floor(y);
  // The table repeats every 256 cells; fmod is exact and keeps huge inputs in int range.
  const int xi = static_cast<int>(std::fmod(fx, 256.0f)) & 255;
  const int yi = static_cast<int>(std::fmod(fy, 256.0f)) & 255;
  x -= fx;
  y -= fy;
  const float u = Fade(x);
  const float v = Fade(y);
  const int a = kPerm[xi] + yi;
  const int b = kPerm[xi + 1] + yi;
  const float n = LerpUnclamped(
      LerpUnclamped(Grad(kPerm[a], x, y), Grad(kPerm[b], x - 1.0f, y), u),
      LerpUnclamped(Grad(kPerm[a + 1], x, y - 1.0f), Grad(kPerm[b + 1], x - 1.0f, y - 1.0f), u), v);
  return 0.5f + 0.5f * n;
}

}  // namespace engine
