#pragma once

#include <cstddef>

#include <benchmark/benchmark.h>

#include "engine/input/input.h"
#include "engine/math/vector2.h"
#include "tests/support/counting_allocator.h"

namespace bench {

// The input driver queues each pointer call with an allocation of its own; it is counted
// apart, so a frame's figure is the game's alone.
struct DriverAllocations {
  std::size_t count = 0;

  template <typename Call>
  void Counted(Call&& call) {
    const std::size_t before = test::AllocationCount();
    call();
    count += test::AllocationCount() - before;
  }
  void Move(engine::Vector2 p) {
    Counted([p] { engine::InputDriver::Move(p); });
  }
};

// Warms up with `warmSteps` calls of `next` (each stepping `framesPerStep` frames), then
// calls it once per benchmark iteration and reports the game's heap allocations per frame
// ("allocs_per_frame") and the driver's ("driver_allocs_per_frame").
template <typename Next>
std::size_t MeasureFrames(benchmark::State& state, DriverAllocations& driver, int warmSteps,
                          Next&& next, int framesPerStep = 1) {
  for (int i = 0; i < warmSteps; ++i) next();
  test::AllocationScope scope;
  driver.count = 0;
  std::size_t frames = 0;
  for (auto _ : state) {
    next();
    frames += static_cast<std::size_t>(framesPerStep);
  }
  const double n = static_cast<double>(frames);
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(scope.count() - driver.count) / n);
  state.counters["driver_allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(driver.count) / n);
  return frames;
}

}  // namespace bench
