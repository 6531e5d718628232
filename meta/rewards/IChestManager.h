#pragma once
// What the windows ask of the chests: the resources chest's threshold and
// rewards by its serial number, granting a chest's booster and bonus items,
// and the analytics form of a chest's content.

#include "core/enums/ChestSetItemType.h"
#include "core/enums/EChestType.h"
#include "meta/rewards/ChestSetItem.h"

#include <map>
#include <vector>

namespace meta {

class IChestManager {
public:
    virtual ~IChestManager() = default;
    // Resources needed for chest `number`; a number past the table takes its last entry.
    virtual int GetResourcesChestThreshold(int number) const = 0;
    // Copies of the valid items of one set (random kinds made concrete); no
    // sets: empty; a set without valid items: 30 coins.
    virtual std::vector<ChestSetItem> GetResourcesReward(int number) = 0;
    // Grants the booster, infinite-booster (count in minutes) and bonus items;
    // coins, lives and medals are the caller's.
    virtual void ApplyChest(const std::vector<ChestSetItem>& items, core::EChestType chestType) = 0;
    // The summed count of each kind the items hold.
    virtual std::map<core::ChestSetItemType, int> ConvertIntoAnalyticItems(
        const std::vector<ChestSetItem>& items) const = 0;
};

}  // namespace meta
