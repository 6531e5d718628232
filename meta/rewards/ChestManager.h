/*
 * Answers chest questions from three public tables and hands out rewards through two optional
 * managers. A resources chest goes in two steps: GetResourcesReward picks a set and turns its
 * random kinds into concrete ones, then ApplyChest grants the list it is given. The caller should
 * show and apply that same list, because a second call to GetResourcesReward draws the random
 * kinds again. Each lookup has its own answer for an empty table or an index out of range.
 */
#pragma once
// The chests until they are built: a working stand-in over tables its binder
// fills (none by default: a threshold of 0, no reward sets). The level timer
// reads the win-star capacities (0 where none is set); the resources chest
// window reads thresholds and draws rewards: set `number` modulo the number
// of sets, items with a count above 0, random kinds drawn from the global
// random source. ApplyChest grants through the booster and bonus managers
// when they are bound. Header-only: the level reads it without linking the
// meta library (its type is named in the level timer's dependencies).

#include "core/text/EnumExtensions.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/rewards/IChestManager.h"
#include "platform/di/Inject.h"
#include "platform/random/Random.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <vector>

namespace meta {

class ChestManager : public IChestManager {
public:
    using Interfaces = platform::di::Interfaces<IChestManager>;
    using Inject = platform::di::Inject<IBoosterManager*, IBonusManager*>;
    // Leaves both managers null, in which case ApplyChest changes nothing.
    ChestManager() = default;
    // The pointers are stored but not owned, so the managers must outlive this object; either may
    // be null.
    ChestManager(IBoosterManager* boosterManager, IBonusManager* bonusManager)
        : _boosterManager(boosterManager), _bonusManager(bonusManager) {}

    int GetWinStarChestStarCapacity(int levelIndex, int starIndex) const {
        // find leaves the table untouched for an unknown level. With {10, 20, 30} stored for a
        // level, star index 2 gives 30, while 3 or -1 gives 0.
        const auto found = WinStarCapacities.find(levelIndex);
        if (found == WinStarCapacities.end() || starIndex < 0 ||
            starIndex >= static_cast<int>(found->second.size())) {
            return 0;
        }
        return found->second[starIndex];
    }

    int GetResourcesChestThreshold(int number) const override;
    std::vector<ChestSetItem> GetResourcesReward(int number) override;
    void ApplyChest(const std::vector<ChestSetItem>& items, core::EChestType chestType) override;
    analytics::AnalyticsItemMap ConvertIntoAnalyticItems(
        const std::vector<ChestSetItem>& items) const override;

    // The key is the level index, and the position in the list is the star index.
    std::map<int, std::vector<int>> WinStarCapacities;
    std::vector<int> ResourcesChestThresholds;
    std::vector<std::vector<ChestSetItem>> ResourcesChestSets;

private:
    IBoosterManager* _boosterManager = nullptr;
    IBonusManager* _bonusManager = nullptr;
};

namespace chest_detail {

using core::ChestSetItemType;
// These two lists are the pools for the random kinds; adding an entry to one also changes the odds
// of RandomBoosterOrBonus.
inline constexpr std::array kBonuses = {ChestSetItemType::FireworksStrikeBonus, ChestSetItemType::QuickResourcesBonus,
                                        ChestSetItemType::AccelerationBonus, ChestSetItemType::SuperWorkerBonus};
inline constexpr std::array kBoosters = {ChestSetItemType::AccelerationBooster, ChestSetItemType::ProductionVanBooster,
                                         ChestSetItemType::FireworksStrikeBooster, ChestSetItemType::SuperWorkerBooster,
                                         ChestSetItemType::QuickResourcesBooster};

inline core::ChestSetItemType Draw(std::span<const core::ChestSetItemType> kinds) {
    // The drawn number is used directly as an index, so the list must not be empty.
    return kinds[static_cast<std::size_t>(platform::random::GlobalRandom::Get().Next(static_cast<int>(kinds.size())))];
}

inline core::ChestSetItemType Concrete(core::ChestSetItemType type) {
    switch (type) {
        case core::ChestSetItemType::RandomBonus:
            return Draw(kBonuses);
        case core::ChestSetItemType::RandomBooster:
            return Draw(kBoosters);
        case core::ChestSetItemType::RandomBoosterOrBonus: {
            // Both pools are joined and drawn from once, without choosing a group first: four of
            // the nine entries are bonuses and five are boosters.
            std::array<core::ChestSetItemType, kBonuses.size() + kBoosters.size()> all{};
            std::copy(kBonuses.begin(), kBonuses.end(), all.begin());
            std::copy(kBoosters.begin(), kBoosters.end(), all.begin() + kBonuses.size());
            return Draw(all);
        }
        default:
            // A kind that is already concrete passes through without using the random source.
            return type;
    }
}

}  // namespace chest_detail

inline int ChestManager::GetResourcesChestThreshold(int number) const {
    // Must come first: with an empty list, size() - 1 below would wrap round to a huge value.
    if (ResourcesChestThresholds.empty()) return 0;
    // Has to happen before the cast, which would turn a negative number into a huge one and select
    // the last threshold instead of the first.
    if (number < 0) number = 0;
    // Numbers past the end stay on the last threshold: with {100, 200, 300}, number 5 gives index
    // 2 and so 300.
    const std::size_t index = std::min(static_cast<std::size_t>(number), ResourcesChestThresholds.size() - 1);
    return ResourcesChestThresholds[index];
}

inline std::vector<ChestSetItem> ChestManager::GetResourcesReward(int number) {
    if (ResourcesChestSets.empty()) return {};
    const std::size_t count = ResourcesChestSets.size();
    // Unlike the thresholds, the sets repeat: with three sets, number 7 gives index 1. A negative
    // number takes the first set.
    const std::size_t index = number < 0 ? 0 : static_cast<std::size_t>(number) % count;
    std::vector<ChestSetItem> rewards;
    for (const ChestSetItem& item : ResourcesChestSets[index]) {
        if (item.Count <= 0) continue;
        // Works on a copy so that the random kind stays in the table and is drawn afresh next
        // time.
        ChestSetItem copy = item.Clone();
        copy.ItemType = chest_detail::Concrete(copy.ItemType);
        rewards.push_back(copy);
    }
    // A set that yields nothing, being empty or having no count above 0, becomes 30 coins. With no
    // sets at all, the early return above gives an empty list instead.
    if (rewards.empty()) rewards.push_back({core::ChestSetItemType::Coin, 30, 0});
    return rewards;
}

inline void ChestManager::ApplyChest(const std::vector<ChestSetItem>& items, core::EChestType) {
    for (const ChestSetItem& item : items) {
        core::BoosterType booster = core::BoosterType::None;
        core::BonusType bonus = core::BonusType::Acceleration;
        // The conversions are tried in order and the first that accepts the kind decides, filling
        // in booster or bonus for the call that follows. A kind that none of them accepts is
        // passed over.
        if (core::EnumExtensions::GetBoosterType(item.ItemType, booster)) {
            if (_boosterManager != nullptr) _boosterManager->IncreaseBoosterCount(booster, item.Count);
        } else if (core::EnumExtensions::GetBoosterInfinityType(item.ItemType, booster)) {
            if (_boosterManager != nullptr) {
                // The count is in minutes and is passed on in hours: 90 becomes 1.5. The cast
                // before the division keeps the fraction.
                _boosterManager->IncreaseBoosterInfinityTime(booster, static_cast<float>(item.Count) / 60.0f);
            }
        } else if (core::EnumExtensions::GetBonusType(item.ItemType, bonus)) {
            if (_bonusManager != nullptr) _bonusManager->IncreaseBonusCount(bonus, item.Count);
        }
    }
}

inline analytics::AnalyticsItemMap ChestManager::ConvertIntoAnalyticItems(const std::vector<ChestSetItem>& items) const {
    analytics::AnalyticsItemMap result;
    // Every item is passed on, with no filter on its count.
    for (const ChestSetItem& item : items) AddAnalyticItem(result, item.ItemType, item.Count);
    return result;
}

}  // namespace meta
