#pragma once
// The frames of routines come from free lists of this thread, by size in
// steps of 64 bytes up to 2 KiB: a routine started again (a window's fade at
// each show) reuses the frame of one that ended instead of allocating. Each
// list keeps at most 32 frames; larger frames, and builds with the address
// sanitizer (which must see every frame freed), use the heap directly.

#include <cstddef>

namespace platform::routines::detail {

void* AllocateRoutineFrame(std::size_t size);
void ReleaseRoutineFrame(void* frame, std::size_t size) noexcept;

}  // namespace platform::routines::detail
