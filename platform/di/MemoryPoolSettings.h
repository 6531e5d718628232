#pragma once
// How a memory pool sizes itself: items made up front, how it grows when a
// Spawn finds no kept item, and how many returned items it keeps.

#include <limits>

namespace platform::di {

struct MemoryPoolSettings {
    enum class ExpandMethod { OneAtATime, Doubling, Disabled };

    // Made when the pool is made.
    int InitialSize = 0;
    // Returned items beyond this many kept ones are destroyed.
    int MaxSize = std::numeric_limits<int>::max();
    // Disabled: a Spawn with no kept item throws DiException (a fixed-size pool).
    ExpandMethod Expand = ExpandMethod::OneAtATime;
};

}  // namespace platform::di
