// The chest manager's level-chest schedule, thresholds and capacities.
#include "core/logging/LogSystem.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/store/ads/IAdChestSettings.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"

#include <algorithm>

namespace meta {
namespace {

// LevelCompleteCount as the schedule steps by it: below 1 (damaged designer
// data) it would never leave a level, so it steps by 1 and says so.
int ScheduleStep(int levelCompleteCount) {
    if (levelCompleteCount >= 1) return levelCompleteCount;
    core::LogSystem::Error("[ChestManager] LevelCompleteCount " + std::to_string(levelCompleteCount) +
                           " is below 1, taken as 1");
    return 1;
}

// Gives 0 for an empty list, where max_element would return end(), which must not be dereferenced.
int ScheduleHighest(const std::vector<std::int32_t>& levels) {
    return levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
}

// A template because the levels come both as the save's own list type and as std::vector.
template <class List>
bool ScheduleHas(const List& list, int level) {
    return std::find(list.begin(), list.end(), level) != list.end();
}

}  // namespace

int ChestManager::GetLevelCompleteCount() const { return Settings().LevelCompleteCount; }

const std::vector<std::int32_t>& ChestManager::GetLevelChestOverridedLevels() const {
    return Settings().LevelChestOverridedLevels;
}

// 0 stands for no profile or nothing opened yet; GetLevelChestLevels relies on it to leave that
// entry out.
int ChestManager::GetLastOpenedLevelChest() const {
    const save::ISaveStorage* profile = Profile();
    if (profile == nullptr) return 0;
    const auto opened = profile->GetLevelOpenChestList();
    return opened.empty() ? 0 : *std::max_element(opened.begin(), opened.end());
}

// Combines the regular schedule with the overrides. With a step of 10, overrides {5} and chests 5,
// 10 and 20 opened, level 23 gives base 20, which is opened, so the answer is 30. With nothing
// opened, level 3 gives a regular 10, and the unopened override lowers it to 5.
int ChestManager::GetLevelChestNextAvailableLevel(int currentLevel) const {
    const ChestSetSettings& settings = Settings();
    const int every = ScheduleStep(settings.LevelCompleteCount);
    const auto& overrides = settings.LevelChestOverridedLevels;
    const save::ISaveStorage* profile = Profile();
    const save::List<std::int32_t> opened = profile != nullptr ? profile->GetLevelOpenChestList() : save::List<std::int32_t>{};
    // Integer division rounds down to a multiple of the step; below the first multiple the step
    // itself is used, since the division would give level 0.
    const int base = currentLevel < every ? every : currentLevel / every * every;
    // The regular search starts no lower than the highest override. The loop below then ends
    // because the step is at least 1 and the opened list is finite.
    int level = std::max(base, ScheduleHighest(overrides));
    while (ScheduleHas(opened, level)) level += every;
    const int lastOpened = opened.empty() ? 0 : *std::max_element(opened.begin(), opened.end());
    // An override below the last opened chest counts as passed even if it was never opened. The
    // first match in list order ends the search, and min lets a nearer regular level win.
    for (const int overridden : overrides) {
        if (overridden >= lastOpened && !ScheduleHas(opened, overridden)) return std::min(overridden, level);
    }
    return level;
}

// The + 1 makes a chest available one level ahead: one at level 5 is available from level 4.
bool ChestManager::IsLevelChestAvailable(int currentLevel, int maxLevel) const {
    return currentLevel > 0 && currentLevel < maxLevel && currentLevel + 1 >= GetLevelChestNextAvailableLevel(currentLevel);
}

// Holds the last opened level, then the pending overrides in list order, then regular levels to
// fill up to count. Only the regular part is limited by count, so the result can be longer.
std::vector<int> ChestManager::GetLevelChestLevels(int count) const {
    const ChestSetSettings& settings = Settings();
    const int every = ScheduleStep(settings.LevelCompleteCount);
    const auto& overrides = settings.LevelChestOverridedLevels;
    const int highest = ScheduleHighest(overrides);
    std::vector<int> levels;
    // A negative count would turn into a huge size_t in the cast, hence the max; the extra 1 is
    // room for the last opened level.
    levels.reserve(static_cast<std::size_t>(std::max(count, 0)) + overrides.size() + 1);
    const int lastOpened = GetLastOpenedLevelChest();
    if (lastOpened != 0) levels.push_back(lastOpened);
    const int completed = _levelCompletedManager != nullptr ? _levelCompletedManager->GetLevelCompletedCount() : 0;
    for (const int overridden : overrides) {
        if (overridden >= completed && overridden != lastOpened) levels.push_back(overridden);
    }
    const int missing = count - static_cast<int>(levels.size());
    if (missing > 0) {
        int start = 0;
        if (completed <= highest + every) {
            start = highest + every;
        } else if (completed % every == 0 && !ScheduleHas(levels, completed)) {
            // Exactly on a multiple that is not listed yet: 20 completed with a step of 10 starts
            // at 20 itself.
            start = completed;
        } else {
            // Otherwise the next multiple: 23 completed gives (2 + 1) * 10 = 30.
            start = (completed / every + 1) * every;
        }
        for (int i = 0; i < missing; ++i) levels.push_back(start + i * every);
    }
    return levels;
}

// Without an ad system the default values of AdChestSettings apply, here and for the interval
// below.
int ChestManager::GetAdChestMinimumLevel() const {
    return _adSystem != nullptr ? _adSystem->GetAdChestSettings().AdChestMinimumLevel : AdChestSettings{}.AdChestMinimumLevel;
}

int ChestManager::GetAdChestIntervalInSeconds() const {
    const AdChestSettings settings = _adSystem != nullptr ? _adSystem->GetAdChestSettings() : AdChestSettings{};
    return settings.AdChestIntervalInMinutes * 60;
}

int ChestManager::GetSuperAdChestCount() const { return Settings().SuperAdChestCount; }
bool ChestManager::GetSuperAdChestEnabled() const { return Settings().SuperAdEnabled; }
int ChestManager::GetSuperAdChestShowLevel() const { return Settings().SuperAdChestShowLevel; }

// With thresholds 1000, 1500 and 2000, number 1 gives 1500, 7 gives 2000 and -1 gives 1000. The
// empty check has to come first, as size() - 1 would wrap around on an empty table.
int ChestManager::GetResourcesChestThreshold(int number) const {
    const auto& thresholds = Settings().ResourcesChestThreshold;
    if (thresholds.empty()) return 0;
    const auto index = std::min(static_cast<std::size_t>(std::max(number, 0)), thresholds.size() - 1);
    return thresholds[index];
}

int ChestManager::GetWinStarChestCapacity() const { return Settings().WinStarChestSettings.ChestCapacity; }

const std::vector<std::int32_t>& ChestManager::GetWinStarChestStarCapacities(int levelIndex) const {
    return Settings().WinStarChestSettings.GetStarCapacities(levelIndex);
}

int ChestManager::GetWinStarChestStarCapacity(int levelIndex, int starIndex) const {
    return Settings().WinStarChestSettings.GetStarCapacity(levelIndex, starIndex);
}

}  // namespace meta
