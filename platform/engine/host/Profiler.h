#pragma once
// Memory readings for the developer tools' counters, in bytes: what the
// heap allocator has taken from the system (reserved) and what of it is
// handed out (allocated). This runtime has no managed (garbage-collected)
// heap: its size reads 0. Readings are 0 where the C library offers none.

#include <cstdint>

namespace platform::engine {

class Profiler {
public:
    static std::int64_t GetTotalReservedMemory();
    static std::int64_t GetTotalAllocatedMemory();
    static std::int64_t GetManagedHeapSize() { return 0; }
};

}  // namespace platform::engine
