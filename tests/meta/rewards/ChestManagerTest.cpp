// The chests' stand-in as the resources chest reads it: thresholds by serial
// number (the last repeats), reward sets drawn by number with the invalid
// items dropped and the random kinds made concrete, and the grant of booster
// and bonus items.

#include <gtest/gtest.h>

#include "meta/rewards/ChestManager.h"
#include "platform/random/Random.h"
#include "tests/support/FakeBoosters.h"

#include <algorithm>
#include <map>

namespace {

using core::ChestSetItemType;
using meta::ChestSetItem;

// Bonus manager that remembers grants and nothing else: IncreaseBonusCount adds into a map, while
// the other methods return null, zero or empty values or do nothing. A test compares the whole
// map, so a grant of an unexpected type fails as surely as a missing one.
class GrantedBonuses final : public meta::IBonusManager {
public:
    meta::IBonus* GetBonus(core::BonusType) const override { return nullptr; }
    std::vector<meta::IBonus*> GetBonuses() const override { return {}; }
    std::vector<core::BonusType> GetActiveBonusTypes() const override { return {}; }
    int GetCountBonuses() const override { return 0; }
    std::string GetBriefingIcon(core::BonusType) const override { return {}; }
    std::string GetMarketIcon(core::BonusType) const override { return {}; }
    // The map starts an unknown type at 0, so repeated grants of one type add up, and even a grant
    // of 0 would leave an entry that a comparison sees.
    void IncreaseBonusCount(core::BonusType type, int count) override { granted[type] += count; }
    void DecreaseBonusCount(core::BonusType, int) override {}
    std::map<core::BonusType, int> granted;
};

TEST(ChestManagerTest, ThresholdsRepeatTheirLastEntryAndAnEmptyTableGivesZero) {
    meta::ChestManager chests;
    // A new manager has no table yet, so the lookup must handle the empty case before it reaches
    // for a last entry.
    EXPECT_EQ(chests.GetResourcesChestThreshold(0), 0);
    chests.ResourcesChestThresholds = {10, 20, 40};
    // The number is held to the table's range at both ends: 3 and 50 lie past the three entries
    // and read the last one, 40, while -1 reads the first, 10.
    const std::pair<int, int> rows[] = {{0, 10}, {1, 20}, {2, 40}, {3, 40}, {50, 40}, {-1, 10}};
    for (const auto& [number, threshold] : rows) EXPECT_EQ(chests.GetResourcesChestThreshold(number), threshold) << number;
}

TEST(ChestManagerTest, RewardsCopyTheValidItemsOfTheNumbersSetAndMakeRandomKindsConcrete) {
    // The seed is set before the manager draws anything, so a failure in the random part below can
    // be repeated.
    platform::random::ScopedGlobalRandom seeded(7);
    meta::ChestManager chests;
    EXPECT_TRUE(chests.GetResourcesReward(0).empty()) << "no sets, no rewards";

    // Set 0 mixes a usable coin item with a medal of count 0, set 1 has nothing but a count of 0,
    // and set 2 holds one item of each random kind with counts 1, 2 and 3 to tell them apart.
    chests.ResourcesChestSets = {
        {{ChestSetItemType::Coin, 40, 5}, {ChestSetItemType::Medal, 0, 1}},
        {{ChestSetItemType::Coin, 0, 1}},
        {{ChestSetItemType::RandomBonus, 1, 1}, {ChestSetItemType::RandomBooster, 2, 1},
         {ChestSetItemType::RandomBoosterOrBonus, 3, 1}},
    };
    // The medal goes because its count is 0; the coin item is copied whole, its third value 5
    // included.
    EXPECT_EQ(chests.GetResourcesReward(0), (std::vector<ChestSetItem>{{ChestSetItemType::Coin, 40, 5}}));
    // The replacement is an item built anew, not the dropped one repaired: its third value is 0,
    // where the set's own item had 1.
    EXPECT_EQ(chests.GetResourcesReward(1), (std::vector<ChestSetItem>{{ChestSetItemType::Coin, 30, 0}}))
        << "a set without valid items gives 30 coins";
    // With three sets, number 3 comes round to set 0. This differs from the thresholds, where a
    // number past the end stays on the last entry.
    EXPECT_EQ(chests.GetResourcesReward(3), chests.GetResourcesReward(0)) << "the sets repeat";
    // One draw could give a good kind by luck, so the set is drawn twenty times. The size is
    // asserted first because the lines after it index items 0 to 2.
    for (int draw = 0; draw < 20; ++draw) {
        const std::vector<ChestSetItem> random = chests.GetResourcesReward(2);
        ASSERT_EQ(random.size(), 3u);
        core::BonusType bonus{};
        core::BoosterType booster{};
        // The conversion succeeds for a concrete bonus kind, so its result shows that the
        // placeholder was replaced. The third item may become either sort, hence the two
        // conversions joined by "or".
        EXPECT_TRUE(core::EnumExtensions::GetBonusType(random[0].ItemType, bonus));
        EXPECT_TRUE(core::EnumExtensions::GetBoosterType(random[1].ItemType, booster));
        EXPECT_TRUE(core::EnumExtensions::GetBonusType(random[2].ItemType, bonus) ||
                    core::EnumExtensions::GetBoosterType(random[2].ItemType, booster));
        // Making the kind concrete leaves the amount alone: the third item went in with 3 and
        // comes out with 3.
        EXPECT_EQ(random[2].Count, 3);
    }
}

TEST(ChestManagerTest, ApplyChestGrantsBoostersInfiniteTimeAndBonusesButNotCoins) {
    test_support::FakeBoosterManager boosters;
    // The fake manager gets a van booster before the chest is applied, so that there is an entry
    // whose count can be read back afterwards.
    meta::BoosterSettings van;
    van.PlayerSettings.Type = core::BoosterType::ProductionVan;
    boosters.boosters.emplace_back(van);
    GrantedBonuses bonuses;
    meta::ChestManager chests(&boosters, &bonuses);
    chests.ApplyChest({{ChestSetItemType::ProductionVanBooster, 2, 1},
                       {ChestSetItemType::QuickResourcesBonus, 3, 1},
                       {ChestSetItemType::Coin, 100, 1}},
                      core::EChestType::ResourcesChest);
    EXPECT_EQ(boosters.GetBoosterCount(core::BoosterType::ProductionVan), 2);
    // The whole map is compared: the three quick resources are the one entry, so neither the
    // booster nor the 100 coins reached the bonus manager.
    EXPECT_EQ(bonuses.granted, (std::map<core::BonusType, int>{{core::BonusType::QuickResources, 3}}));
    // A booster and a bonus of one effect share an analytics kind; the lives'
    // maximum counts once; a placeholder counts nothing.
    using analytics::EAnalyticsItemType;
    // Coins add up over two items, 10 + 5 = 15, and the acceleration booster and bonus join as 2 +
    // 3 = 5. The life maximum went in with 4 and comes out as 1, the random booster leaves no
    // entry, and the infinite booster keeps its 30 under a kind of its own.
    EXPECT_EQ(chests.ConvertIntoAnalyticItems({{ChestSetItemType::Coin, 10, 1},
                                               {ChestSetItemType::AccelerationBooster, 2, 1},
                                               {ChestSetItemType::Coin, 5, 1},
                                               {ChestSetItemType::AccelerationBonus, 3, 1},
                                               {ChestSetItemType::LifeIncreaseMax, 4, 1},
                                               {ChestSetItemType::RandomBooster, 1, 1},
                                               {ChestSetItemType::SuperWorkerBoosterInfinity, 30, 1},
                                               {ChestSetItemType::Medal, 1, 1}}),
              (analytics::AnalyticsItemMap{{EAnalyticsItemType::Coin, 15},
                                           {EAnalyticsItemType::Accelerator, 5},
                                           {EAnalyticsItemType::LifeIncreaseMax, 1},
                                           {EAnalyticsItemType::SuperWorkerInfinity, 30},
                                           {EAnalyticsItemType::ChallengeMedal, 1}}));
}

}  // namespace
