#include "platform/engine/host/Profiler.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform::engine {

std::int64_t Profiler::GetTotalReservedMemory() {
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    // The main arena and the blocks mapped on their own.
    return static_cast<std::int64_t>(info.arena + info.hblkhd);
#else
    return 0;
#endif
}

std::int64_t Profiler::GetTotalAllocatedMemory() {
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
#else
    return 0;
#endif
}

}  // namespace platform::engine
