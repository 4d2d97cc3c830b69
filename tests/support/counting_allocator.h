#pragma once

#include <cstddef>

namespace test {

// Heap allocations made through operator new since the start of the process. Linked
// into the tests and the benchmarks only, never into the game.
std::size_t AllocationCount();

// Bytes held through operator new on every thread (as the heap rounds them), and the
// most held at once since the start or the last ResetPeakLiveBytes.
std::size_t LiveBytes();
std::size_t PeakLiveBytes();
void ResetPeakLiveBytes();

// Called with the size of every allocation AllocationCount counts (null: none); a
// benchmark hangs a backtrace on it to find who allocates. The hook may allocate: its
// own allocations do not call it again.
using AllocationHook = void (*)(std::size_t size);
void SetAllocationHook(AllocationHook hook);

// Counts the allocations of one stretch of code.
class AllocationScope {
 public:
  AllocationScope() : start_(AllocationCount()) {}
  std::size_t count() const { return AllocationCount() - start_; }

 private:
  std::size_t start_;
};

}  // namespace test
