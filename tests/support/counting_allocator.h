#pragma once

#include <cstddef>

namespace test {

// Heap allocations made through operator new since the start of the process. Linked
// into the tests and the benchmarks only, never into the game.
std::size_t AllocationCount();

// Counts the allocations of one stretch of code.
class AllocationScope {
 public:
  AllocationScope() : start_(AllocationCount()) {}
  std::size_t count() const { return AllocationCount() - start_; }

 private:
  std::size_t start_;
};

}  // namespace test
