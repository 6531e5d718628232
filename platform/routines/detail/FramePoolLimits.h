#pragma once
// What the routine frame lists keep (FramePool.h): kept apart so that
// changing them rebuilds only the pool and its tests, not every routine.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define ROUTINE_FRAMES_FROM_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROUTINE_FRAMES_FROM_HEAP 1
#endif
#endif

namespace platform::routines::detail {

#ifdef ROUTINE_FRAMES_FROM_HEAP
inline constexpr bool kRoutineFramesPooled = false;
#else
inline constexpr bool kRoutineFramesPooled = true;
#endif
// Sizes are kept in steps of this many bytes, up to the largest.
inline constexpr std::size_t kFrameSizeStep = 64;
inline constexpr std::size_t kLargestPooledFrame = 2048;
inline constexpr int kFramesKeptPerSize = 32;

}  // namespace platform::routines::detail
