#include "platform/routines/detail/FramePool.h"
#include "platform/routines/detail/FramePoolLimits.h"

#include <array>
#include <new>

namespace platform::routines::detail {
namespace {

constexpr std::size_t kStep = kFrameSizeStep;
constexpr std::size_t kClasses = kLargestPooledFrame / kFrameSizeStep;
constexpr int kKeptPerClass = kFramesKeptPerSize;

struct FreeFrame {
    FreeFrame* next;
};

// Trivially destructible, so a frame freed while statics are destroyed
// still finds its list; the frames kept go with the process.
struct FrameLists {
    std::array<FreeFrame*, kClasses> heads{};
    std::array<int, kClasses> counts{};
};

thread_local FrameLists t_lists;

// 0 for a frame the lists do not keep.
std::size_t ClassOf(std::size_t size) { return size == 0 || size > kStep * kClasses ? 0 : (size + kStep - 1) / kStep; }

}  // namespace

void* AllocateRoutineFrame(std::size_t size) {
#ifndef ROUTINE_FRAMES_FROM_HEAP
    if (const std::size_t c = ClassOf(size); c != 0) {
        if (FreeFrame* frame = t_lists.heads[c - 1]) {
            t_lists.heads[c - 1] = frame->next;
            --t_lists.counts[c - 1];
            return frame;
        }
        return ::operator new(c * kStep);
    }
#endif
    return ::operator new(size);
}

void ReleaseRoutineFrame(void* frame, std::size_t size) noexcept {
#ifndef ROUTINE_FRAMES_FROM_HEAP
    if (const std::size_t c = ClassOf(size); c != 0) {
        if (t_lists.counts[c - 1] < kKeptPerClass) {
            t_lists.heads[c - 1] = new (frame) FreeFrame{t_lists.heads[c - 1]};
            ++t_lists.counts[c - 1];
            return;
        }
    }
#endif
    ::operator delete(frame);
}

}  // namespace platform::routines::detail
