/*
 * Keeps ended coroutine frames on linked free lists, one for each 64-byte size class, so that a
 * later frame of the same class takes a block from its list instead of the heap. The size alone
 * picks the list, so a frame must be freed with the size it was allocated with.
 */
#include "engine/core/routine_frame_pool.h"

#include <array>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define CLOCKWORLD_POOL_ROUTINE_FRAMES 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CLOCKWORLD_POOL_ROUTINE_FRAMES 0
#endif
#endif
#ifndef CLOCKWORLD_POOL_ROUTINE_FRAMES
#define CLOCKWORLD_POOL_ROUTINE_FRAMES 1
#endif

namespace engine::detail {

namespace {

constexpr std::size_t kGrain = 64;      // sizes are rounded up to this
constexpr std::size_t kLargest = 8192;  // larger frames go to the heap as they are
constexpr std::size_t kClasses = kLargest / kGrain;

struct FreeFrame {
  FreeFrame* next;
};

struct Pool {
  std::array<FreeFrame*, kClasses> heads{};
  std::size_t pooled = 0;
};

Pool& pool() {
  static Pool p;
  return p;
}

// Needs a size of at least 1: 1 to 64 give class 0, 65 gives (65 + 63) / 64 - 1 = 1, and 8192
// gives 127, the last list.
std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* AllocateRoutineFrame(std::size_t size) {
  if (!CLOCKWORLD_POOL_ROUTINE_FRAMES || size == 0 || size > kLargest) return ::operator new(size);
  const std::size_t c = ClassOf(size);
  Pool& p = pool();
  if (FreeFrame* f = p.heads[c]) {
    p.heads[c] = f->next;
    --p.pooled;
    return f;
  }
  // Takes the whole class size, so the block can later serve any size of its class: 100 bytes take
  // (1 + 1) * 64 = 128.
  return ::operator new((c + 1) * kGrain);
}

void FreeRoutineFrame(void* frame, std::size_t size) noexcept {
  if (!frame) return;
  if (!CLOCKWORLD_POOL_ROUTINE_FRAMES || size == 0 || size > kLargest) {
    ::operator delete(frame);
    return;
  }
  const std::size_t c = ClassOf(size);
  Pool& p = pool();
  // The link is written into the dead frame's own bytes, so freeing needs no memory.
  auto* f = static_cast<FreeFrame*>(frame);
  f->next = p.heads[c];
  p.heads[c] = f;
  ++p.pooled;
}

std::size_t PooledRoutineFrames() { return pool().pooled; }

}  // namespace engine::detail
