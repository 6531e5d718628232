// The level-chest schedule, the thresholds and capacities, the grants of
// ApplyChest, the analytics map, the win-star cheats and the installer.
#include "meta/rewards/chests/ChestManagerInstaller.h"
#include "platform/di/DiContainer.h"
#include "tests/meta/rewards/chests/ChestFixture.h"

#include <gtest/gtest.h>

namespace chests_test {
namespace {

using analytics::EAnalyticsItemType;

class ChestScheduleTest : public ChestFixture {
protected:
    void Open(std::initializer_list<int> levels) {
        // Writes straight to the saved profile, so no chest is granted and no manager is needed.
        for (const int level : levels) saves.profile.SetLevelOpenChest(level);
    }
};

TEST_F(ChestScheduleTest, TheNextLevelChestFollowsTheOverriddenLevelsThenTheSteps) {
    Settings().LevelCompleteCount = 10;
    Settings().LevelChestOverridedLevels = {5};
    // Level 9 is past 5 but still gets 5: a chest that was passed and not opened stays the next
    // one.
    for (const int current : {0, 4, 9}) EXPECT_EQ(Chests().GetLevelChestNextAvailableLevel(current), 5) << current;
    Open({5});
    // With 5 opened, the first multiple of 10 takes over, and it stays the answer at 12 and 19
    // until it is opened too.
    for (const int current : {5, 12, 19}) EXPECT_EQ(Chests().GetLevelChestNextAvailableLevel(current), 10) << current;
    Open({10});
    for (const int current : {10, 19}) EXPECT_EQ(Chests().GetLevelChestNextAvailableLevel(current), 20) << current;
    EXPECT_EQ(Chests().GetLastOpenedLevelChest(), 10);
}

// Level 10 is both an override and the first step. Once opened it must count for both, so the next
// answer is 20 and not 10 again.
TEST_F(ChestScheduleTest, AnOverriddenLevelOnTheStepIsOpenedOnce) {
    Settings().LevelCompleteCount = 10;
    Settings().LevelChestOverridedLevels = {10};
    EXPECT_EQ(Chests().GetLevelChestNextAvailableLevel(0), 10);
    Open({10});
    EXPECT_EQ(Chests().GetLevelChestNextAvailableLevel(10), 20);
    Open({20});
    EXPECT_EQ(Chests().GetLevelChestNextAvailableLevel(20), 30);
}

TEST_F(ChestScheduleTest, AvailabilityNeedsALevelAboveZeroAndBelowTheMaximum) {
    Settings().LevelChestOverridedLevels = {5};
    struct Case {
        int current, max;
        bool available;
    };
    // The chest for level 5 is out of reach at 3 and available from 4, one level earlier. It is
    // still available at 9 because nothing has been opened. The last two rows show that reaching
    // the maximum rules a chest out, even at 4, where the same level passes with a maximum of 100.
    const Case cases[] = {{0, 100, false}, {3, 100, false}, {4, 100, true}, {9, 100, true}, {4, 4, false}, {100, 100, false}};
    for (const Case& c : cases) EXPECT_EQ(Chests().IsLevelChestAvailable(c.current, c.max), c.available) << c.current;
    Open({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    // Level 0 is checked again with ten levels marked as opened, to show that the zero rule does
    // not depend on that list.
    EXPECT_FALSE(Chests().IsLevelChestAvailable(0, 100)) << "whatever the opened list holds";
}

TEST_F(ChestScheduleTest, TheMenuListsTheLastOpenedChestTheOverriddenOnesAndTheSteps) {
    Settings().LevelCompleteCount = 10;
    struct Case {
        const char* what;
        std::vector<std::int32_t> overrides;
        std::vector<int> opened;
        int completed;
        int count;
        std::vector<int> levels;
    };
    // For a new player the steps run on from the override: 5, then 5 + 10 = 15, then 25. An opened
    // chest leads the list, as 10 does at 12 completed levels. With nothing opened, an override
    // already passed is left out: 30 completed levels give 30 and 40, and 33 round up to 40. In
    // the last row 40 is both an override and a step, and is listed once.
    const Case cases[] = {
        {"a new player", {5}, {}, 3, 3, {5, 15, 25}},
        {"past the overridden level", {10}, {10}, 12, 4, {10, 20, 30, 40}},
        {"on a step", {5}, {}, 30, 2, {30, 40}},
        {"between steps", {5}, {}, 33, 2, {40, 50}},
        {"an overridden level ahead", {5, 40}, {5}, 33, 3, {5, 40, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share one profile, one tracker and one manager, so the opened chests and
        // completed levels of the previous row must be cleared before this row's are written.
        saves.profile.Remove(saves.profile.GetLevelOpenChestKey());
        for (const int level : c.opened) saves.profile.SetLevelOpenChest(level);
        completed.Reset();
        CompleteLevels(c.completed);
        Settings().LevelChestOverridedLevels = c.overrides;
        EXPECT_EQ(Chests().GetLevelChestLevels(c.count), c.levels);
    }
}

// A step of 0 would never move past an opened level. Taken as 1, the search from 5 passes the
// opened 6 and 7 and stops at 8. A regression here may hang the test rather than fail it.
TEST_F(ChestScheduleTest, AStepBelowOneNeverLoops) {
    Settings().LevelCompleteCount = 0;
    Open({5, 6, 7});
    EXPECT_EQ(Chests().GetLevelChestNextAvailableLevel(5), 8);
    EXPECT_EQ(Chests().GetLevelChestLevels(2).size(), 2u);
    EXPECT_TRUE(Logged("LevelCompleteCount 0 is below 1, taken as 1"));
}

TEST_F(ChestScheduleTest, ThresholdsAndCapacitiesReadTheEconomyAndTheAdSettings) {
    // The second value is the threshold for the chest number. Numbers past the end of the list use
    // its last entry, so 3 and 9 both give 2000, and negative numbers use the first.
    const std::pair<int, int> thresholds[] = {{0, 1000}, {1, 1500}, {2, 2000}, {3, 2000}, {9, 2000}, {-2, 1000}};
    for (const auto& [number, threshold] : thresholds) EXPECT_EQ(Chests().GetResourcesChestThreshold(number), threshold);
    adSettings.settings.AdChestIntervalInMinutes = 240;
    adSettings.settings.AdChestMinimumLevel = 21;
    // The setting is in minutes: 240 * 60 = 14400 seconds.
    EXPECT_EQ(Chests().GetAdChestIntervalInSeconds(), 14400);
    EXPECT_EQ(Chests().GetAdChestMinimumLevel(), 21);
    // The test sets none of the values behind this check and the three after it, so they pin
    // defaults.
    EXPECT_EQ(Chests().GetSuperAdChestCount(), 10);
    EXPECT_FALSE(Chests().GetSuperAdChestEnabled());
    EXPECT_EQ(Chests().GetSuperAdChestShowLevel(), 28);
    EXPECT_EQ(Chests().GetWinStarChestCapacity(), 30);
    Settings().WinStarChestSettings.CustomStarSettings = std::vector<meta::WinStarChestCustomStarSettings>{{2, {5, 6}}};
    EXPECT_EQ(Chests().GetWinStarChestStarCapacities(2), (std::vector<std::int32_t>{5, 6}));
    // Index 4 is past the two custom capacities, so the last one, 6, is used.
    EXPECT_EQ(Chests().GetWinStarChestStarCapacity(2, 4), 6);
    // Chest 0 has no custom entry and does not borrow the one for 2.
    EXPECT_EQ(Chests().GetWinStarChestStarCapacity(0, 1), 60);
    // Changed after the manager was built and used, so a cached threshold would fail here. With a
    // single entry, number 3 falls back to 7.
    economy.economy.ChestSetSettings.ResourcesChestThreshold = {7};
    EXPECT_EQ(Chests().GetResourcesChestThreshold(3), 7) << "read afresh on every call";
}

// Records only the two increase calls. The getters return null, zero or empty values and the
// remaining setters do nothing, so the maps hold nothing but what was granted.
class GrantedBoosters final : public meta::IBoosterManager {
public:
    meta::IBooster* GetBooster(core::BoosterType) const override { return nullptr; }
    std::vector<meta::IBooster*> GetBonuses() const override { return {}; }
    std::vector<meta::IBooster*> GetActiveBoosters() const override { return {}; }
    int GetBoosterCount(core::BoosterType) const override { return 0; }
    int GetCountBoosters() const override { return 0; }
    core::BoosterType GetRandomBooster(int) const override { return core::BoosterType::None; }
    void IncreaseBoosterCount(core::BoosterType type, int count) override { counts[type] += count; }
    void SetBoosterCount(core::BoosterType, int) override {}
    void DecreaseBoosterCount(core::BoosterType, int) override {}
    // The parameter hides the member of the same name, so `this->` is needed to reach the map.
    void IncreaseBoosterInfinityTime(core::BoosterType type, float hours) override { this->hours[type] += hours; }
    void SetBoosterInfinityTime(core::BoosterType, float) override {}
    std::string GetBriefingIcon(core::BoosterType) const override { return {}; }
    std::string GetMarketIcon(core::BoosterType) const override { return {}; }
    std::map<core::BoosterType, int> counts;
    std::map<core::BoosterType, float> hours;
};

TEST_F(ChestScheduleTest, ApplyChestGrantsOnlyBoostersInfiniteBoostersAndBonuses) {
    GrantedBoosters granted;
    // Built by hand because Chests() is wired to `boosters`; here the grants must land in
    // `granted`. Declared after it, the manager is also destroyed before it.
    meta::ChestManager manager(&bonuses, &granted, saves, &remote, &completed, &abTests, &adSettings, economy, nullptr,
                               bus, nullptr, &randoms);
    manager.ApplyChest({Item(ChestSetItemType::Coin, 50), Item(ChestSetItemType::LifeRestore, 2),
                        Item(ChestSetItemType::SuperWorkerBoosterInfinity, 90), Item(ChestSetItemType::Medal, 3),
                        Item(ChestSetItemType::RandomBooster, 1)},
                       core::EChestType::LevelChest);
    // Coins, lives, medals and the unresolved RandomBooster leave no trace in either recorder. The
    // infinite booster adds time instead of a count: 90 minutes / 60 = 1.5 hours.
    EXPECT_TRUE(granted.counts.empty());
    EXPECT_EQ(granted.hours, (std::map<core::BoosterType, float>{{core::BoosterType::SuperWorker, 1.5f}}));
    EXPECT_TRUE(bonuses.granted.empty());
    manager.ApplyChest({Item(ChestSetItemType::ProductionVanBooster, 2), Item(ChestSetItemType::AccelerationBonus, 4)},
                       core::EChestType::AdChest);
    // Counts are passed on unchanged, boosters to one manager and bonuses to the other. The hours
    // from the first call are not checked again.
    EXPECT_EQ(granted.counts, (std::map<core::BoosterType, int>{{core::BoosterType::ProductionVan, 2}}));
    EXPECT_EQ(bonuses.granted, (std::map<core::BonusType, int>{{core::BonusType::Acceleration, 4}}));
}

TEST_F(ChestScheduleTest, TheAnalyticsMapSumsEachKindsShare) {
    using C = ChestSetItemType;
    using A = EAnalyticsItemType;
    // A booster and a bonus of the same kind share one analytics key: 2 + 3 = 5.
    EXPECT_EQ(Chests().ConvertIntoAnalyticItems({Item(C::AccelerationBooster, 2), Item(C::AccelerationBonus, 3)}),
              (analytics::AnalyticsItemMap{{A::Accelerator, 5}}));
    // LifeIncreaseMax is reported as 1 whatever its count, here 4, and RandomBonus gets no entry
    // at all.
    EXPECT_EQ(Chests().ConvertIntoAnalyticItems({Item(C::LifeIncreaseMax, 4), Item(C::RandomBonus, 9)}),
              (analytics::AnalyticsItemMap{{A::LifeIncreaseMax, 1}}));
    // A count of 7 must come through unchanged for each row. Timed boosters have kinds of their
    // own, apart from the counted ones, while a bonus uses the same kind as its booster.
    const std::pair<C, A> rows[] = {
        {C::Coin, A::Coin},
        {C::ProductionVanBooster, A::SuperVan},
        {C::FireworksStrikeBooster, A::Fireworks},
        {C::SuperWorkerBooster, A::SuperWorker},
        {C::QuickResourcesBooster, A::ResourcesDelivery},
        {C::AccelerationBoosterInfinity, A::AcceleratorInfinity},
        {C::ProductionVanBoosterInfinity, A::SuperVanInfinity},
        {C::SuperWorkerBoosterInfinity, A::SuperWorkerInfinity},
        {C::QuickResourcesBoosterInfinity, A::ResourcesDeliveryInfinity},
        {C::FireworksStrikeBoosterInfinity, A::FireworksInfinity},
        {C::FireworksStrikeBonus, A::Fireworks},
        {C::QuickResourcesBonus, A::ResourcesDelivery},
        {C::SuperWorkerBonus, A::SuperWorker},
        {C::LifeRestore, A::LifeRestore},
        {C::LifeInfinity, A::LifeInfinity},
        {C::Medal, A::ChallengeMedal},
    };
    for (const auto& [chest, kind] : rows) {
        EXPECT_EQ(Chests().ConvertIntoAnalyticItems({Item(chest, 7)}), (analytics::AnalyticsItemMap{{kind, 7}})) << core::EnumToString(chest);
    }
    // Pins the numeric values as well as the names, so inserting or reordering enum entries ahead
    // of these two is noticed.
    EXPECT_EQ(static_cast<int>(A::Coin), 14);
    EXPECT_EQ(static_cast<int>(A::FireworksInfinity), 20);
}

TEST_F(ChestScheduleTest, TheWinStarCheatsChangeTheProfileAndAnnounceTheNewCount) {
    // Called for its side effect: building the manager registers the cheats, and without it the
    // map would be empty.
    Chests();
    ASSERT_EQ(cheats.cheats.size(), 2u);
    cheats.cheats.at("win_chest_increase_serial_number").Actions[0](std::any{});
    EXPECT_EQ(saves.profile.GetWinStarChestSerialNumber(), 1);

    const devtools::Cheat& count = cheats.cheats.at("win_chest_set_items_count");
    EXPECT_TRUE(count.Switchable);
    EXPECT_EQ(count.LocalKitId, "ui.windows.dev_menu.cheat.win_star_chest.set_items_count");
    ASSERT_EQ(count.Arguments.size(), 3u);
    EXPECT_EQ(std::any_cast<int>(count.Arguments[2]), 29);
    std::vector<int> heard;
    auto token = bus.Subscribe<meta::StarChestCountChangedSignal>(
        [&](const meta::StarChestCountChangedSignal&) { heard.push_back(saves.profile.GetWinStarChestItemsCount()); });
    saves.profile.SetWinStarChestItemsCount(3);
    // Starts from 3 and must end at 8. A single 8 in `heard` shows that the profile was written
    // before the signal went out, and that it went out once.
    count.Actions[0](count.Arguments[1]);
    EXPECT_EQ(saves.profile.GetWinStarChestItemsCount(), 8);
    EXPECT_EQ(heard, std::vector<int>{8}) << "listeners read the new count";

    // Dispose takes both cheats out of the map. `count` refers to an element of that map, so it
    // must not be used after this line.
    Chests().Dispose();
    EXPECT_TRUE(cheats.cheats.empty());
}

TEST_F(ChestScheduleTest, TheInstallerDeclaresTheSignalsAndMakesTheManagerAtOnce) {
    platform::di::DiContainer c;
    // Only three services are bound, as references to fixture objects that outlive the container.
    // Ads, bonuses, boosters and A/B tests are left out, so the manager has to work without them.
    c.Bind<save::ISaveManager>().FromInstance(saves);
    c.Bind<meta::IEconomicSystem>().FromInstance(economy);
    c.Bind<devtools::ICheatSystem>().FromInstance(cheats);
    c.Install<meta::ChestManagerInstaller>();
    c.Build();
    // These are looked up on the container's own bus, not the fixture's `bus`, where the
    // constructor had already declared the last of the three.
    EXPECT_TRUE(c.Bus().IsDeclared<meta::ChestOpenSignal>());
    EXPECT_TRUE(c.Bus().IsDeclared<meta::ChestGetSignal>());
    EXPECT_TRUE(c.Bus().IsDeclared<meta::StarChestCountChangedSignal>());
    // Checked before the first Resolve, because resolving could itself create the manager and hide
    // a late start.
    EXPECT_EQ(cheats.cheats.size(), 2u) << "made when the container was built";
    auto& manager = c.Resolve<meta::ChestManager>();
    // The interface and the class must lead to one object, or callers would work with separate
    // managers.
    EXPECT_EQ(&c.Resolve<meta::IChestManager>(), &manager);
    EXPECT_EQ(manager.GetAdChestMinimumLevel(), 15) << "without an ad system, the defaults";
    // There is one set holding one item, so any pick gives the same 3 coins and the result does
    // not depend on the generator.
    Settings().AdChestSets = {ChestSetContainer{{Coins(3)}}};
    EXPECT_EQ(manager.GetAdChest(0), (std::vector<ChestSetItem>{Item(ChestSetItemType::Coin, 3)}))
        << "an unpredictable generator of its own";
    c.Dispose();
    EXPECT_TRUE(cheats.cheats.empty());
}

}  // namespace
}  // namespace chests_test
