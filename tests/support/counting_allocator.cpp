/*
 * Replaces the global operator new and delete of the program it is linked into, so that heap use
 * can be measured. The forms of new end in Allocate or AllocateAligned, which pass the request to
 * Count and the finished block to Held; the forms of delete end in Free, which takes the same
 * bytes off again. The count follows one thread but the byte totals follow all of them, hence the
 * atomics. Relaxed order is enough because the numbers publish no other data.
 */
#include "tests/support/counting_allocator.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

namespace {
std::atomic<std::size_t> allocations{0};
std::atomic<std::size_t> liveBytes{0};
std::atomic<std::size_t> peakBytes{0};
std::atomic<test::AllocationHook> hook{nullptr};
// Set while the hook runs on this thread. Allocations made inside the hook still raise the count,
// since Count adds before it looks at this flag.
thread_local bool inHook = false;
// The frame's thread only: the file writer's thread allocates off the frame, at moments
// no test can pin down.
const std::thread::id kFrameThread = std::this_thread::get_id();

void Count(std::size_t size) {
  if (std::this_thread::get_id() != kFrameThread) return;
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (test::AllocationHook h = hook.load(std::memory_order_relaxed); h && !inHook) {
    inHook = true;
    h(size);
    inHook = false;
  }
}

// Measures the block by its usable size, which Free can ask for again from the pointer alone, so
// additions and subtractions match. fetch_add returns the old total: with 100 bytes live and a
// 24-byte block, live is 124.
void* Held(void* p) {
  const std::size_t size = malloc_usable_size(p);
  const std::size_t live = liveBytes.fetch_add(size, std::memory_order_relaxed) + size;
  std::size_t peak = peakBytes.load(std::memory_order_relaxed);
  // A failed exchange reloads peak, so the loop ends once this total is stored or another thread
  // has put in one at least as high.
  while (live > peak && !peakBytes.compare_exchange_weak(peak, live, std::memory_order_relaxed)) {
  }
  return p;
}

void Free(void* p) noexcept {
  if (!p) return;
  // The size has to be read before the block is freed; afterwards the pointer may not be queried.
  liveBytes.fetch_sub(malloc_usable_size(p), std::memory_order_relaxed);
  std::free(p);
}

void* Allocate(std::size_t size) {
  Count(size);
  // malloc(0) may return null, which would look like a failure here. Count has already run, so the
  // hook still sees 0.
  if (size == 0) size = 1;
  if (void* p = std::malloc(size)) return Held(p);
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
  Count(size);
  std::size_t a = static_cast<std::size_t>(align);
  // Rounds up to a multiple of the alignment: 40 bytes at 32 gives 71 / 32 * 32 = 64. A size of 0
  // stays 0, so the call below asks for one full alignment unit.
  std::size_t rounded = (size + a - 1) / a * a;
  if (void* p = std::aligned_alloc(a, rounded ? rounded : a)) return Held(p);
  throw std::bad_alloc();
}
}  // namespace

namespace test {
std::size_t AllocationCount() { return allocations.load(std::memory_order_relaxed); }
std::size_t LiveBytes() { return liveBytes.load(std::memory_order_relaxed); }
std::size_t PeakLiveBytes() { return peakBytes.load(std::memory_order_relaxed); }
void ResetPeakLiveBytes() { peakBytes.store(LiveBytes(), std::memory_order_relaxed); }
void SetAllocationHook(AllocationHook h) { hook.store(h, std::memory_order_relaxed); }
}  // namespace test

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return AllocateAligned(size, a); }
// The nothrow forms too: the library allocates with them (std::stable_sort's buffer) and
// frees through the plain delete below, so both sides must be ours.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  // An exception leaving a noexcept function would end the program, so bad_alloc becomes the null
  // that nothrow callers test for.
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  try {
    return AllocateAligned(size, a);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
  try {
    return AllocateAligned(size, a);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Free(p); }
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
void operator delete(void* p, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
