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

// The table repeats every 256 cells. The low byte of the whole number is its cell (two's
// complement wraps negatives the same way); a float at or past 2^31 is a multiple of 256.
int Cell(float whole) {
  return std::fabs(whole) < 2147483648.0f ? static_cast<int>(whole) & 255 : 0;
}

// floor(v) and its cell from one conversion where v can have a fraction (below 2^23;
// larger floats are whole). Only the zero's sign can differ from std::floor, and the
// noise never tells -0 from 0.
void Whole(float v, float& whole, int& cell) {
  if (std::fabs(v) < 8388608.0f) {
    int i = static_cast<int>(v);
    if (static_cast<float>(i) > v) --i;  // the conversion truncates toward zero
    whole = static_cast<float>(i);
    cell = i & 255;
  } else {
    whole = v;
    cell = Cell(v);
  }
}

float Fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

// The eight gradients as factors of x and y: a lookup in place of a branch per corner,
// which the noise's hashes make unpredictable. The factors are 1, -1 or 0 and the terms
// exact, so the sums are the plain ones (x + y, -x, y...).
constexpr float kGradX[8] = {1, -1, 1, -1, 1, -1, 0, 0};
constexpr float kGradY[8] = {1, 1, -1, -1, 0, 0, 1, -1};

float Grad(int hash, float x, float y) { return kGradX[hash & 7] * x + kGradY[hash & 7] * y; }

}  // namespace

float Mathf::PerlinNoise(float x, float y) {
  if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
  float fx, fy;
  int xi, yi;
  Whole(x, fx, xi);
  Whole(y, fy, yi);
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
