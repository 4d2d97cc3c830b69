#include "puzzles/drag_speed.h"

#include <array>
#include <limits>

namespace game::DragSpeed {

namespace {

// Some neighbouring bands give the same value; they are kept apart because their
// bounds are where a speed keeps the previous value.
constexpr std::array<Band, 12> kBands{{
    {0, 2, 0},
    {2, 10, 0.5f},
    {10, 20, 0.5f},
    {20, 30, 0.6f},
    {30, 40, 0.7f},
    {40, 50, 0.7f},
    {50, 60, 0.7f},
    {60, 70, 0.8f},
    {70, 80, 0.8f},
    {80, 90, 0.9f},
    {90, 100, 0.9f},
    {100, std::numeric_limits<float>::infinity(), 1},
}};

}  // namespace

float Lookup(std::span<const Band> bands, float speed, float previous) {
  if (speed == 0) return 0;
  for (const Band& band : bands) {
    if (speed > band.above && speed < band.below) return band.value;
  }
  return previous;
}

float Percentage(float speed, float previous) { return Lookup(kBands, speed, previous); }

float Measure(float distance, float frameTime) { return frameTime > 0 ? distance / frameTime : 0; }

}  // namespace game::DragSpeed
