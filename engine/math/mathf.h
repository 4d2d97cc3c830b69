#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine {

// Scalar helpers. Angles are in degrees unless a name says otherwise.
struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = 0.017453292f;
  static constexpr float Rad2Deg = 57.29578f;
  // Smallest positive subnormal, not machine epsilon.
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

  static float Abs(float f) { return std::fabs(f); }
  static int Abs(int v) { return v < 0 ? -v : v; }

  static float Min(float a, float b) { return a < b ? a : b; }
  static int Min(int a, int b) { return a < b ? a : b; }
  static float Max(float a, float b) { return a > b ? a : b; }
  static int Max(int a, int b) { return a > b ? a : b; }
  // Empty lists give 0.
  static float Min(std::initializer_list<float> values) { return Reduce(values, true); }
  static int Min(std::initializer_list<int> values) { return Reduce(values, true); }
  static float Max(std::initializer_list<float> values) { return Reduce(values, false); }
  static int Max(std::initializer_list<int> values) { return Reduce(values, false); }

  // Zero counts as positive.
  static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

  static float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
  }
  static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  // Interpolates through the shorter arc; the result is not wrapped to [0, 360).
  static float LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
  }
  // Shortest signed difference, in (-180, 180].
  static float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
  }
  static float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  static float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
  }
  static float SmoothStep(float a, float b, float t) {
    float u = Clamp01(t);
    return a + (b - a) * (3.0f * u * u - 2.0f * u * u * u);
  }
  // Critically damped spring; never overshoots target. A zero or negative step leaves
  // current and velocity unchanged.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed, float deltaTime);
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float deltaTime) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
  }

  // Wraps into [0, length]; negative inputs wrap upward.
  static float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
  }
  static float PingPong(float t, float length) {
    return length - Abs(Repeat(t, length * 2.0f) - length);
  }

  static bool Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
  }

  // Halves go to the even neighbour, independent of the FPU rounding mode.
  static float Round(float f);
  static float Floor(float f) { return std::floor(f); }
  static float Ceil(float f) { return std::ceil(f); }
  // Out-of-range values saturate; NaN gives 0.
  static int RoundToInt(float f) { return ToInt(Round(f)); }
  static int FloorToInt(float f) { return ToInt(std::floor(f)); }
  static int CeilToInt(float f) { return ToInt(std::ceil(f)); }

  static float Pow(float f, float p) { return std::pow(f, p); }
  static float Sqrt(float f) { return std::sqrt(f); }
  static float Exp(float f) { return std::exp(f); }
  static float Log(float f) { return std::log(f); }
  static float Log(float f, float base) { return std::log(f) / std::log(base); }
  static float Log10(float f) { return std::log10(f); }
  // Trigonometry in radians, like the standard library.
  static float Sin(float f) { return std::sin(f); }
  static float Cos(float f) { return std::cos(f); }
  static float Tan(float f) { return std::tan(f); }
  static float Asin(float f) { return std::asin(f); }
  static float Acos(float f) { return std::acos(f); }
  static float Atan(float f) { return std::atan(f); }
  static float Atan2(float y, float x) { return std::atan2(y, x); }

  static bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
  // Smallest power of two >= value; values <= 1 give 1, saturates at 2^30.
  static int NextPowerOfTwo(int value);
  // Ties go to the larger power; values <= 0 give 0.
  static int ClosestPowerOfTwo(int value);

  // 2D gradient noise, roughly in [0, 1] (not clamped), exactly 0.5 on integer lattice points.
  static float PerlinNoise(float x, float y);

 private:
  template <typename T>
  static T Reduce(std::initializer_list<T> values, bool takeMin) {
    if (values.size() == 0) return T{};
    T result = *values.begin();
    for (T v : values) {
      if (takeMin ? v < result : v > result) result = v;
    }
    return result;
  }
  static int ToInt(float f) {
    if (std::isnan(f)) return 0;
    if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
    if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
    return static_cast<int>(f);
  }
};

}  // namespace engine
