#pragma once

#include <cstddef>

#include "engine/audio/aurix.h"
#include "tests/support/counting_allocator.h"

namespace test {

// Heap allocations of one round of sound calls, once while the audio recorder's ring is
// still filling and once after it has begun to drop its oldest calls. The caller plays
// a first round before, so the names have been seen.
struct RecorderRoundAllocations {
  std::size_t filling = 0;
  std::size_t full = 0;
};

template <typename Round>
RecorderRoundAllocations AllocationsWhileRecorderFillsAndWhenFull(Round&& round) {
  RecorderRoundAllocations out;
  {
    AllocationScope scope;
    round();
    out.filling = scope.count();
  }
  while (engine::Aurix::calls().size() < engine::Aurix::kRecordCapacity) round();
  {
    AllocationScope scope;
    round();
    out.full = scope.count();
  }
  return out;
}

}  // namespace test
