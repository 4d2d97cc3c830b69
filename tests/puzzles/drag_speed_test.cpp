/*
 * Sorts a speed into fixed percentage steps, where a speed exactly on a bound keeps the previous
 * step, and measures speed as distance over time.
 */
#include "puzzles/drag_speed.h"

#include <gtest/gtest.h>

#include <vector>

namespace game::testing {
namespace {

TEST(DragSpeedTest, EachBandGivesItsValueAndABoundKeepsThePreviousOne) {
  struct Case {
    float speed;
    float percentage;  // with 0.33 as the previous value
  };
  const std::vector<Case> cases{
      {0, 0},     {1, 0},      {2, 0.33f}, {5, 0.5f},    {10, 0.33f}, {15, 0.5f},  {20, 0.33f},
      {25, 0.6f}, {30, 0.33f}, {35, 0.7f}, {45, 0.7f},   {55, 0.7f},  {60, 0.33f}, {65, 0.8f},
      {75, 0.8f}, {85, 0.9f},  {95, 0.9f}, {100, 0.33f}, {100.5f, 1}, {1e6f, 1},
  };
  // 0.33 is no band's value, so getting it back, as for a speed of 10, proves that the previous
  // value was kept.
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(DragSpeed::Percentage(c.speed, 0.33f), c.percentage) << c.speed;
  }
}

TEST(DragSpeedTest, AFrameOfNoTimeMeasuresNoSpeed) {
  EXPECT_FLOAT_EQ(DragSpeed::Measure(0.5f, 0.25f), 2.0f);
  EXPECT_FLOAT_EQ(DragSpeed::Measure(0.5f, 0), 0.0f);
}

}  // namespace
}  // namespace game::testing
