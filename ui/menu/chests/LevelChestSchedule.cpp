/*
 * Finds the level at which the next chest is due, as the smaller of an interval candidate and the
 * next override. The candidate is held in 64 bits so that it can pass the int32 range before kNone
 * caps it.
 */
#include "ui/menu/chests/LevelChestSchedule.h"

#include <algorithm>

namespace ui {

namespace {

bool LevelChestScheduleOpened(std::span<const std::int32_t> openedSorted, std::int64_t level) {
    if (level > LevelChestSchedule::kNone) return false;
    return std::binary_search(openedSorted.begin(), openedSorted.end(), static_cast<std::int32_t>(level));
}

}  // namespace

std::int32_t LevelChestSchedule::NextOverridedLevel(std::span<const std::int32_t> openedSorted,
                                                    std::span<const std::int32_t> overrides) {
    const std::int32_t highest = openedSorted.empty() ? 0 : openedSorted.back();
    for (const std::int32_t level : overrides) {
        // With 10 and 20 opened, overrides 15, 20, 30 give 30: 15 is below the highest opened
        // level and 20 is opened.
        if (level >= highest && !LevelChestScheduleOpened(openedSorted, level)) return level;
    }
    return kNone;
}

std::int32_t LevelChestSchedule::NextAviableLevel(std::int32_t currentLevel, std::int32_t interval,
                                                  std::span<const std::int32_t> openedSorted,
                                                  std::span<const std::int32_t> overrides) {
    const std::int64_t n = Step(interval);
    // Rounds down to the interval: with interval 10, level 47 gives 40, while level 7 gives 0 and
    // is raised to 10.
    std::int64_t b = currentLevel / n * n;
    if (b == 0) b = n;
    if (!overrides.empty()) b = std::max<std::int64_t>(b, *std::max_element(overrides.begin(), overrides.end()));
    // Ends: the list is finite and sorted, and b only grows.
    while (LevelChestScheduleOpened(openedSorted, b)) b += n;
    const std::int64_t overridden = NextOverridedLevel(openedSorted, overrides);
    return static_cast<std::int32_t>(std::min<std::int64_t>({b, overridden, kNone}));
}

}  // namespace ui
