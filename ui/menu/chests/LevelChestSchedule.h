#pragma once
// When the single level chest widget falls due: the next overridden level
// still to open, and the next level of the interval's schedule. Both read
// only their arguments and allocate nothing.
//
// The opened list is sorted ascending. An interval below 1 steps by 1 (it
// would never leave a level); without overridden levels the schedule follows
// the interval alone.

#include <cstdint>
#include <limits>
#include <span>

namespace ui {

struct LevelChestSchedule {
    static constexpr std::int32_t kNone = std::numeric_limits<std::int32_t>::max();

    // The first overridden level, in configured order, not opened and at
    // least the highest opened one; kNone when there is none.
    static std::int32_t NextOverridedLevel(std::span<const std::int32_t> openedSorted,
                                           std::span<const std::int32_t> overrides);
    static std::int32_t NextAviableLevel(std::int32_t currentLevel, std::int32_t interval,
                                         std::span<const std::int32_t> openedSorted,
                                         std::span<const std::int32_t> overrides);
    static std::int32_t Step(std::int32_t interval) { return interval >= 1 ? interval : 1; }
};

}  // namespace ui
