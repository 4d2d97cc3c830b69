#pragma once

#include <cstddef>

namespace engine::detail {

// Coroutine frames of routines come from free lists kept by size, so starting a routine
// allocates nothing once a routine of that size has ended before. Freed frames are kept
// for the run. Sanitizer builds use the plain heap, so a use after free is still caught.
void* AllocateRoutineFrame(std::size_t size);
void FreeRoutineFrame(void* frame, std::size_t size) noexcept;
// Frames waiting on the free lists (for tests).
std::size_t PooledRoutineFrames();

}  // namespace engine::detail
