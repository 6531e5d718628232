#pragma once
// What the windows ask of the chests: the resources chest's threshold and
// rewards by its serial number, granting a chest's booster and bonus items,
// and the analytics form of a chest's content.

#include "analytics/core/AnalyticsItemMap.h"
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
    // The items by analytics kind, counts summed (AddAnalyticItem).
    virtual analytics::AnalyticsItemMap ConvertIntoAnalyticItems(const std::vector<ChestSetItem>& items) const = 0;
};

// Adds one chest item to `into` under its analytics kind: a booster and a
// bonus of one effect share a kind and add up; raising the lives' maximum
// counts once; placeholders (random kinds) count nothing.
inline void AddAnalyticItem(analytics::AnalyticsItemMap& into, core::ChestSetItemType type, int count) {
    using analytics::EAnalyticsItemType;
    using core::ChestSetItemType;
    switch (type) {
        case ChestSetItemType::Coin: into.Add(EAnalyticsItemType::Coin, count); break;
        case ChestSetItemType::AccelerationBooster:
        case ChestSetItemType::AccelerationBonus: into.Add(EAnalyticsItemType::Accelerator, count); break;
        case ChestSetItemType::ProductionVanBooster: into.Add(EAnalyticsItemType::SuperVan, count); break;
        case ChestSetItemType::FireworksStrikeBooster:
        case ChestSetItemType::FireworksStrikeBonus: into.Add(EAnalyticsItemType::Fireworks, count); break;
        case ChestSetItemType::SuperWorkerBooster:
        case ChestSetItemType::SuperWorkerBonus: into.Add(EAnalyticsItemType::SuperWorker, count); break;
        case ChestSetItemType::QuickResourcesBooster:
        case ChestSetItemType::QuickResourcesBonus: into.Add(EAnalyticsItemType::ResourcesDelivery, count); break;
        case ChestSetItemType::AccelerationBoosterInfinity:
            into.Add(EAnalyticsItemType::AcceleratorInfinity, count);
            break;
        case ChestSetItemType::ProductionVanBoosterInfinity: into.Add(EAnalyticsItemType::SuperVanInfinity, count); break;
        case ChestSetItemType::SuperWorkerBoosterInfinity:
            into.Add(EAnalyticsItemType::SuperWorkerInfinity, count);
            break;
        case ChestSetItemType::QuickResourcesBoosterInfinity:
            into.Add(EAnalyticsItemType::ResourcesDeliveryInfinity, count);
            break;
        case ChestSetItemType::FireworksStrikeBoosterInfinity:
            into.Add(EAnalyticsItemType::FireworksInfinity, count);
            break;
        case ChestSetItemType::LifeRestore: into.Add(EAnalyticsItemType::LifeRestore, count); break;
        case ChestSetItemType::LifeIncreaseMax: into.Add(EAnalyticsItemType::LifeIncreaseMax, 1); break;
        case ChestSetItemType::LifeInfinity: into.Add(EAnalyticsItemType::LifeInfinity, count); break;
        case ChestSetItemType::Medal: into.Add(EAnalyticsItemType::ChallengeMedal, count); break;
        default: break;
    }
}

}  // namespace meta
