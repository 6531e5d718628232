#pragma once
// What the level and its windows ask of the chests: the resources chest's
// threshold and rewards by its serial number, one star of the win-star
// chest, granting a chest's booster and bonus items, and the analytics form
// of a chest's content. ChestManager answers it.

#include "analytics/core/AnalyticsItemMap.h"
#include "core/enums/EChestType.h"
#include "meta/rewards/chests/ChestSetItem.h"

#include <map>
#include <vector>

namespace meta {

class IChestManager {
public:
    virtual ~IChestManager() = default;
    // Resources needed for chest `number`; a number past the table takes its last entry.
    virtual int GetResourcesChestThreshold(int number) const = 0;
    // Copies of the valid items of the chest's set (placeholder kinds made
    // concrete); no sets: empty; a set without valid items: 30 coins.
    virtual std::vector<ChestSetItem> GetResourcesReward(int number) = 0;
    // The win points star `starIndex` of the level (index: number minus one) takes.
    virtual int GetWinStarChestStarCapacity(int levelIndex, int starIndex) const = 0;
    // Grants the booster, infinite-booster (count in minutes) and bonus items;
    // coins, lives and medals are the caller's.
    virtual void ApplyChest(const std::vector<ChestSetItem>& items, core::EChestType chestType) = 0;
    virtual analytics::AnalyticsItemMap ConvertIntoAnalyticItems(
        const std::vector<ChestSetItem>& items) const = 0;
};

}  // namespace meta
