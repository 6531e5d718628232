/*
 * Answers chest queries from three public tables, read afresh at each call, so a test may change
 * them between calls. GetResourcesReward picks a set, drops its empty items and settles random
 * kinds through Concrete and Draw. The caller then passes that list to ApplyChest and
 * ConvertIntoAnalyticItems, which look only at the items given. Use one list for both, since
 * asking for the reward again may draw other kinds.
 */
#pragma once
// A chest manager over tables the test fills (none by default: a threshold
// of 0, no reward sets), for the level and window suites: win-star
// capacities (0 where none is set), thresholds, rewards of set `number`
// modulo the number of sets (items with a count above 0, random kinds drawn
// from the global random source, 30 coins for none). ApplyChest grants
// through the booster and bonus managers when they are given.

#include "core/text/EnumExtensions.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/rewards/chests/ChestAnalyticItems.h"
#include "meta/rewards/chests/ChestGrants.h"
#include "meta/rewards/chests/IChestManager.h"
#include "platform/di/Inject.h"
#include "platform/random/Random.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>
#include <vector>

namespace test_support {

// The two managers are borrowed, not owned, and either may be nullptr; the default constructor
// leaves both so.
class FakeChestManager : public meta::IChestManager {
public:
    using Interfaces = platform::di::Interfaces<meta::IChestManager>;
    using Inject = platform::di::Inject<meta::IBoosterManager*, meta::IBonusManager*>;
    FakeChestManager() = default;
    FakeChestManager(meta::IBoosterManager* boosterManager, meta::IBonusManager* bonusManager)
        : _boosterManager(boosterManager), _bonusManager(bonusManager) {}

    int GetWinStarChestStarCapacity(int levelIndex, int starIndex) const override {
        const auto found = WinStarCapacities.find(levelIndex);
        // The level is a map key and the star a position from 0. With {3: {5, 8}}, level 3 star 1
        // gives 8, while star 2, star -1 or level 4 gives 0.
        if (found == WinStarCapacities.end() || starIndex < 0 ||
            starIndex >= static_cast<int>(found->second.size())) {
            return 0;
        }
        return found->second[starIndex];
    }

    int GetResourcesChestThreshold(int number) const override;
    std::vector<meta::ChestSetItem> GetResourcesReward(int number) override;
    void ApplyChest(const std::vector<meta::ChestSetItem>& items, core::EChestType chestType) override;
    analytics::AnalyticsItemMap ConvertIntoAnalyticItems(
        const std::vector<meta::ChestSetItem>& items) const override;

    std::map<int, std::vector<int>> WinStarCapacities;
    std::vector<int> ResourcesChestThresholds;
    std::vector<std::vector<meta::ChestSetItem>> ResourcesChestSets;

private:
    meta::IBoosterManager* _boosterManager = nullptr;
    meta::IBonusManager* _bonusManager = nullptr;
};

namespace fake_chest_detail {

using core::ChestSetItemType;
// The concrete kinds a random item can become. The array sizes are deduced, so a kind added here
// joins the draws without further changes.
inline constexpr std::array kBonuses = {ChestSetItemType::FireworksStrikeBonus, ChestSetItemType::QuickResourcesBonus,
                                        ChestSetItemType::AccelerationBonus, ChestSetItemType::SuperWorkerBonus};
inline constexpr std::array kBoosters = {ChestSetItemType::AccelerationBooster, ChestSetItemType::ProductionVanBooster,
                                         ChestSetItemType::FireworksStrikeBooster, ChestSetItemType::SuperWorkerBooster,
                                         ChestSetItemType::QuickResourcesBooster};

// Needs a non-empty list, and relies on Next(n) giving 0 to n-1. Each call advances the global
// source, which shifts later draws by other code that uses it.
inline core::ChestSetItemType Draw(std::span<const core::ChestSetItemType> kinds) {
    return kinds[static_cast<std::size_t>(platform::random::GlobalRandom::Get().Next(static_cast<int>(kinds.size())))];
}

inline core::ChestSetItemType Concrete(core::ChestSetItemType type) {
    switch (type) {
        case core::ChestSetItemType::RandomBonus:
            return Draw(kBonuses);
        case core::ChestSetItemType::RandomBooster:
            return Draw(kBoosters);
        case core::ChestSetItemType::RandomBoosterOrBonus: {
            // Both lists are joined for a single draw, so each kind has one slot in nine: four for
            // bonuses and five for boosters, not an even split between the groups.
            std::array<core::ChestSetItemType, kBonuses.size() + kBoosters.size()> all{};
            std::copy(kBonuses.begin(), kBonuses.end(), all.begin());
            std::copy(kBoosters.begin(), kBoosters.end(), all.begin() + kBonuses.size());
            return Draw(all);
        }
        default:
            // Concrete kinds pass through without using up a random number.
            return type;
    }
}

}  // namespace fake_chest_detail

inline int FakeChestManager::GetResourcesChestThreshold(int number) const {
    // Must come first: on an empty list size() - 1 below would wrap to a huge index.
    if (ResourcesChestThresholds.empty()) return 0;
    if (number < 0) number = 0;
    // Numbers past the end keep the last threshold. With {10, 20, 30}, number 5 gives 30 and
    // number -1 gives 10.
    const std::size_t index = std::min(static_cast<std::size_t>(number), ResourcesChestThresholds.size() - 1);
    return ResourcesChestThresholds[index];
}

inline std::vector<meta::ChestSetItem> FakeChestManager::GetResourcesReward(int number) {
    if (ResourcesChestSets.empty()) return {};
    const std::size_t count = ResourcesChestSets.size();
    // Sets repeat in a cycle, unlike the thresholds: with three sets, number 4 takes set 1, and a
    // negative number takes set 0. The early return above keeps the modulo from dividing by zero.
    const std::size_t index = number < 0 ? 0 : static_cast<std::size_t>(number) % count;
    std::vector<meta::ChestSetItem> rewards;
    for (const meta::ChestSetItem& item : ResourcesChestSets[index]) {
        if (item.Count <= 0) continue;
        // Works on a copy, so the table keeps its random kind and the next call draws anew.
        meta::ChestSetItem copy = item.Clone();
        copy.ItemType = fake_chest_detail::Concrete(copy.ItemType);
        rewards.push_back(copy);
    }
    // Reached only when the chosen set yields nothing; with no sets at all the method has already
    // returned an empty list, without coins.
    if (rewards.empty()) rewards.push_back({core::ChestSetItemType::Coin, 30, 0});
    return rewards;
}

inline void FakeChestManager::ApplyChest(const std::vector<meta::ChestSetItem>& items, core::EChestType) {
    // The chest type plays no part, and the manager pointers are passed on as they are, null
    // included.
    meta::GrantChestItems(items, _boosterManager, _bonusManager);
}

inline analytics::AnalyticsItemMap FakeChestManager::ConvertIntoAnalyticItems(
    const std::vector<meta::ChestSetItem>& items) const {
    analytics::AnalyticsItemMap result;
    // Item kinds are passed on unresolved, so give it a list from GetResourcesReward, where the
    // random kinds are already settled.
    for (const meta::ChestSetItem& item : items) meta::AddAnalyticItem(result, item.ItemType, item.Count);
    return result;
}

}  // namespace test_support
