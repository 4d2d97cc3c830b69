/*
 * Provides a float colour for arithmetic and a byte colour for storage, with implicit conversions
 * in both directions. Color's operators leave their results unclamped, so values outside [0, 1]
 * survive until Color32 saturates them. Bytes converted to Color and back come out unchanged,
 * whereas floats are rounded to the nearest of 256 steps.
 */
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/math/mathf.h"

namespace engine {

// Linear RGBA in floats; components may leave [0, 1] (HDR, intermediate maths).
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  constexpr Color() = default;
  // Alpha defaults to opaque here, while the default constructor leaves it at 0, fully
  // transparent.
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  // Only declared here, because Color is still incomplete inside its own body; the inline
  // definitions follow the struct.
  static const Color white;
  static const Color black;
  static const Color red;
  static const Color green;
  static const Color blue;
  static const Color yellow;
  static const Color cyan;
  static const Color magenta;
  static const Color gray;
  static const Color clear;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  // Ignores alpha. A result above 1 marks a colour that Color32 would clip.
  float maxColorComponent() const { return Mathf::Max({r, g, b}); }

  static Color Lerp(const Color& x, const Color& y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
  }
  // A t outside [0, 1] extrapolates: going from 0 to 1 with t = 1.5 gives 1.5.
  static Color LerpUnclamped(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }

  friend constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
  }
  friend constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
  }
  // Component-wise (modulate).
  friend constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
  // Scales alpha along with the colour; follow with WithAlpha to dim a colour but keep its
  // opacity.
  friend constexpr Color operator*(const Color& x, float d) {
    return {x.r * d, x.g * d, x.b * d, x.a * d};
  }
  friend constexpr Color operator*(float d, const Color& x) { return x * d; }
  friend constexpr Color operator/(const Color& x, float d) {
    return {x.r / d, x.g / d, x.b / d, x.a / d};
  }
  // Approximate, like the vector types.
  friend bool operator==(const Color& x, const Color& y) {
    // Compares the squared distance over all four channels with a squared tolerance, which saves
    // the square root. A NaN or infinite component makes a colour unequal even to itself, and
    // near-equality does not carry over from one pair to the next, so this does not suit hashing
    // or use as a lookup key.
    const Color d = x - y;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-5f * 1e-5f;
  }
  friend bool operator!=(const Color& x, const Color& y) { return !(x == y); }
};

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

// 8 bits per channel, as stored in images and vertex colours.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr Color32() = default;
  constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Saturates to [0, 1] and rounds half away from zero (0.5 -> 128); NaN gives 0.
  Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
  // Dividing by 255 rather than 256 maps a full byte to exactly 1.
  operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  // Exact, unlike the comparison of Color.
  friend constexpr bool operator==(const Color32& x, const Color32& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
  }
  friend constexpr bool operator!=(const Color32& x, const Color32& y) { return !(x == y); }

 private:
  static uint8_t ToByte(float v) {
    // NaN fails the first comparison and so ends at 0. Clamping has to come before the scaling and
    // the cast, since a larger value would not fit a byte: 1.2 would become 306.
    const float clamped = v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
    return static_cast<uint8_t>(std::lround(clamped * 255.0f));
  }
};

}  // namespace engine
