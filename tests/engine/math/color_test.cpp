/*
 * Checks the conversion between float colours and 8-bit Color32 in both directions, then the
 * arithmetic on Color. A change to the scaling or rounding shows up in the first two tests. The
 * last test covers interpolation and the operators, which treat alpha like the other channels.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/math/math_test_helpers.h"

namespace engine {
namespace {

TEST(ColorTest, Color32SaturatesAndRounds) {
  struct C {
    float in;
    uint8_t out;
  };
  // The scaled value is rounded, not truncated: 0.5 gives 127.5 and must become 128, while 0.998
  // gives 254.49 and must stay at 254.
  const C cases[] = {{0.0f, 0},     {1.0f, 255},  {1.5f, 255},    {-0.2f, 0},
                     {0.5f, 128},   {0.25f, 64},  {0.2f, 51},     {0.998f, 254},
                     {0.999f, 255}, {1e30f, 255}, {-INFINITY, 0}, {NAN, 0}};
  for (const auto& c : cases) {
    const Color32 packed = Color(c.in, c.in, c.in, c.in);
    EXPECT_EQ(packed, Color32(c.out, c.out, c.out, c.out)) << c.in;
  }
  // Channels are independent.
  EXPECT_EQ(Color32(Color(1, 0, 0.5f, -1)), Color32(255, 0, 128, 0));
}

TEST(ColorTest, Color32RoundTripsThroughColor) {
  for (int v = 0; v < 256; ++v) {
    const uint8_t b = static_cast<uint8_t>(v);
    const Color c = Color32(b, b, b, b);
    EXPECT_FLOAT_EQ(c.r, v / 255.0f);
    EXPECT_EQ(Color32(c), Color32(b, b, b, b)) << v;
  }
}

TEST(ColorTest, LerpAndOperators) {
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 2), Color::white);
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, -1), Color::black);
  EXPECT_EQ(Color::LerpUnclamped(Color::clear, Color::red, 2), Color(2, 0, 0, 2));
  // Sums are not clamped, so two opaque colours add up to an alpha of 2.
  EXPECT_EQ(Color::red + Color::green, Color(1, 1, 0, 2));
  EXPECT_EQ(Color::white - Color::cyan, Color(1, 0, 0, 0));
  EXPECT_EQ(Color::yellow * Color::magenta, Color::red);
  EXPECT_EQ(Color::gray * 2.0f, Color(1, 1, 1, 2));
  EXPECT_EQ(0.5f * Color::white, Color::white / 2.0f);
  EXPECT_EQ(Color::blue.WithAlpha(0.25f), Color(0, 0, 1, 0.25f));
  EXPECT_NE(Color::black, Color::clear);
}

}  // namespace
}  // namespace engine
