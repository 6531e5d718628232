// What each chest kind holds: which container or set it takes (with and
// without the remote patch), the redraws, copy and placeholder resolution,
// the repair and filler coins, and damaged designer data.
#include "tests/support/FakeEventManager.h"
#include "tests/meta/rewards/chests/ChestFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace chests_test {
namespace {

using core::EDay;

// A container of one set: coins of that count (so the test can tell them apart).
ChestSetContainer CoinChest(int count) { return ChestSetContainer{{Coins(count)}}; }

// Returns -1 for anything but a single coin item, so a wrong kind or an extra item fails the
// comparison instead of reading past the end or passing by chance.
int CoinsOf(const std::vector<ChestSetItem>& items) {
    return items.size() == 1 && items[0].ItemType == ChestSetItemType::Coin ? items[0].Count : -1;
}

// Takes the place of one item that cannot be given, such as a locked booster or a placeholder
// nothing can fill. The three fallbacks differ in their count, so an expectation shows which path
// was taken.
const ChestSetItem kRepair{ChestSetItemType::Coin, 15, 100};
// Stands in where a chest has no usable set at all, as opposed to a single bad item.
const ChestSetItem kFiller{ChestSetItemType::Coin, 30, 100};
// Given as a consolation when no configured set yields anything.
const ChestSetItem kConsolation{ChestSetItemType::Coin, 10, 100};

// An event that is also a collecting event, so the same object can supply both measures used for
// consolations: the collected count and the progress.
class TestEvent final : public test_support::StubEvent, public test_support::StubCollectItem {
public:
    meta::EEventType GetEventType() const override { return type; }
    meta::EEventState GetEventState() const override { return meta::EEventState::Ended; }
    std::string GetId() const override { return id; }
    int GetEventAttempt() const override { return 0; }
    float GetProgress() const override { return progress; }
    bool IsCustomReward() const override { return custom.has_value(); }
    // Valid only while `custom` is set, so IsCustomReward has to be asked first. The flag it is
    // called with is kept for the test to read.
    meta::EventChestSetContainer GetCustomReward(bool infinityBooster) const override {
        askedInfinity = infinityBooster;
        return *custom;
    }
    int GetCurrentCount() const override { return collected; }

    meta::EEventType type = meta::EEventType::CollectItemOnLevel;
    std::string id = "e1";
    float progress = 0;
    int collected = 0;
    std::optional<meta::EventChestSetContainer> custom;
    // Stays empty until GetCustomReward is called, so comparing it with true proves both the call
    // and its argument. It is mutable because that method is const.
    mutable std::optional<bool> askedInfinity;
};

// Leaving out the consolations stores an empty list in the container, which is not the same as
// leaving the field unset.
meta::EventChestSetContainer EventChest(std::string id, std::vector<ChestSet> items,
                                        std::vector<meta::EventConsolationChestSet> consolations = {}) {
    meta::EventChestSetContainer container;
    container.EventId = std::move(id);
    container.Items = std::move(items);
    container.ConsolationItems = std::move(consolations);
    return container;
}

// The threshold is an inclusive upper bound: the set is meant for results up to and including that
// count.
meta::EventConsolationChestSet Consolation(int threshold, std::vector<ChestSetItem> items) {
    meta::EventConsolationChestSet set;
    set.MaxItemCount = threshold;
    set.ChestItems = std::move(items);
    return set;
}

// Settings() and `remote` may be changed between two requests of one test; the next request
// already follows the new data.
class ChestContentsTest : public ChestFixture {};

TEST_F(ChestContentsTest, AdAndSuperAdChestsTakeTheirContainerByNumberAndTheRemotePatchFirst) {
    EXPECT_TRUE(Chests().GetAdChest(0).empty()) << "no containers: nothing, not the filler";
    EXPECT_TRUE(Chests().GetSuperAdChest(0).empty());
    Settings().AdChestSets = {CoinChest(100), CoinChest(101), CoinChest(102)};
    Settings().SuperAdChestSets = {CoinChest(200), CoinChest(201)};
    // Numbers wrap around the three containers: 7 mod 3 = 1 gives 101 and 5 mod 3 = 2 gives 102.
    // In C++ -4 % 3 is -1, which is no index, so a negative number takes the first container.
    const std::pair<int, int> ad[] = {{0, 100}, {7, 101}, {5, 102}, {-4, 100}};
    for (const auto& [number, coins] : ad) EXPECT_EQ(CoinsOf(Chests().GetAdChest(number)), coins) << number;
    const std::pair<int, int> superAd[] = {{0, 200}, {1, 201}, {9, 201}, {-1, 200}};
    for (const auto& [number, coins] : superAd) EXPECT_EQ(CoinsOf(Chests().GetSuperAdChest(number)), coins) << number;

    // The remote list replaces the economy's list as a whole, and the number is applied to its own
    // length: 7 mod 2 = 1 gives 301.
    remote.ad = std::vector<ChestSetContainer>{CoinChest(300), CoinChest(301)};
    remote.superAd = std::vector<ChestSetContainer>{CoinChest(400)};
    EXPECT_EQ(CoinsOf(Chests().GetAdChest(7)), 301);
    EXPECT_EQ(CoinsOf(Chests().GetSuperAdChest(7)), 400);

    // The super ad chest resolves no placeholder: it becomes the repair item.
    remote.superAd = std::vector<ChestSetContainer>{ChestSetContainer{{Set({Item(ChestSetItemType::RandomBooster, 2)})}}};
    // With every booster available the placeholder could be filled, so the repair item below comes
    // from this chest not resolving placeholders, not from a lack of candidates.
    AddAllBoosters();
    EXPECT_EQ(Chests().GetSuperAdChest(0), std::vector<ChestSetItem>{kRepair});
}

TEST_F(ChestContentsTest, StarChestsDrawTheirContainersThenGiveTheCycleSetsWhole) {
    EXPECT_TRUE(Chests().GetStarChest(0).empty());
    // Numbers 0 and 1 use these two containers. From 2 on the cycle applies with index (number -
    // 2) mod 3, so 2, 3 and 4 give its three sets and 5 starts over.
    Settings().StarChestSets = {CoinChest(10), CoinChest(11)};
    Settings().StarChestCycleSets = {Set({Item(ChestSetItemType::Coin, 20), Item(ChestSetItemType::Medal, 2)}),
                                     Coins(21), Coins(22)};
    EXPECT_EQ(CoinsOf(Chests().GetStarChest(0)), 10);
    EXPECT_EQ(CoinsOf(Chests().GetStarChest(1)), 11);
    EXPECT_EQ(Chests().GetStarChest(2), (std::vector<ChestSetItem>{Item(ChestSetItemType::Coin, 20), Item(ChestSetItemType::Medal, 2)}))
        << "a cycle set is given whole, in order";
    EXPECT_EQ(CoinsOf(Chests().GetStarChest(3)), 21);
    EXPECT_EQ(CoinsOf(Chests().GetStarChest(4)), 22);
    // (5 - 2) mod 3 = 0; the first cycle set is the only one with two items, so the size is enough
    // to recognise it.
    EXPECT_EQ(Chests().GetStarChest(5).size(), 2u);
    remote.ad = std::vector<ChestSetContainer>{CoinChest(99)};
    EXPECT_EQ(CoinsOf(Chests().GetStarChest(3)), 21) << "never remote";
    Settings().StarChestCycleSets.clear();
    // Without a cycle, numbers past the containers stay on the last one, so 2 and 9 give the same
    // chest as 1.
    for (const int number : {1, 2, 9}) EXPECT_EQ(CoinsOf(Chests().GetStarChest(number)), 11) << number;
}

TEST_F(ChestContentsTest, LevelChestsTakeTheOverriddenContainerOrTheCycleSetOfTheirStep) {
    // The items are optional; here they are present but empty, which differs from having no value.
    EXPECT_EQ(Chests().GetLevelChest(5).ChestSetItems, std::vector<ChestSetItem>{}) << "no containers";
    // Level 5 is the only overridden level and takes the first container of LevelChestSets. The
    // other levels go through the cycle.
    Settings().LevelChestOverridedLevels = {5};
    Settings().LevelCompleteCount = 10;
    Settings().LevelChestSets = {ChestSetContainer{{Coins(50)}, meta::ChestIconType::Super}};
    Settings().LevelChestCycleSets = {Coins(60), Coins(61), Coins(62)};
    Settings().LevelChestCycleSets[1].ChestIconType = meta::ChestIconType::Super;
    // The index counts full steps of 10 past the last overridden level, less one, not below 0,
    // modulo three sets. Level 25: (25 - 5) / 10 - 1 = 1 gives 61. Level 45: 4 - 1 = 3, which
    // wraps to 0 and gives 60. Levels 1 and 10 would fall below 0 and stay on the first set.
    const std::pair<int, int> levels[] = {{5, 50},  {10, 60}, {15, 60}, {20, 60}, {25, 61},
                                          {30, 61}, {35, 62}, {40, 62}, {45, 60}, {1, 60}};
    for (const auto& [level, coins] : levels) EXPECT_EQ(CoinsOf(*Chests().GetLevelChest(level).ChestSetItems), coins) << level;
    // The icon comes from wherever the items came from: the container for an overridden level, the
    // cycle set for the others.
    EXPECT_EQ(Chests().GetLevelChest(5).ChestIconType, meta::ChestIconType::Super);
    EXPECT_EQ(Chests().GetLevelChest(25).ChestIconType, meta::ChestIconType::Super);
    EXPECT_EQ(Chests().GetLevelChest(45).ChestIconType, meta::ChestIconType::Simple);

    remote.level = std::vector<ChestSetContainer>{CoinChest(70)};
    EXPECT_EQ(CoinsOf(*Chests().GetLevelChest(5).ChestSetItems), 70) << "the remote containers first";
    EXPECT_EQ(CoinsOf(*Chests().GetLevelChest(25).ChestSetItems), 61) << "the cycle stays the economy's";
    // A remote list whose first container holds no sets is passed over, and the economy's
    // container is used again.
    remote.level = std::vector<ChestSetContainer>{ChestSetContainer{}};
    EXPECT_EQ(CoinsOf(*Chests().GetLevelChest(5).ChestSetItems), 50) << "a remote first container without sets";
}

TEST_F(ChestContentsTest, DamagedLevelChestDataGivesTheFillerWithAnErrorLine) {
    Settings().LevelChestSets = {CoinChest(50)};
    Settings().LevelChestCycleSets = {Coins(60)};
    struct Case {
        const char* what;
        std::vector<std::int32_t> overrides;
        int every;
        bool noCycle;
        int level;
        int coins;
        const char* line;
    };
    // Level 8 is the second override while only one container exists. LevelCompleteCount is the
    // length of a step and so a divisor, which is why 0 and negative values end in the filler.
    // With no overrides the steps start at 0: 10 / 10 - 1 = 0 selects the first cycle set.
    const Case cases[] = {
        {"no cycle sets", {5}, 10, true, 20, 30, "No level chest cycle for level 20"},
        {"an overridden level without its container", {5, 8}, 10, false, 8, 30, "No level chest container for overridden level 8"},
        {"LevelCompleteCount 0", {5}, 0, false, 20, 30, "LevelCompleteCount 0"},
        {"LevelCompleteCount below 0", {5}, -3, false, 20, 30, "LevelCompleteCount -3"},
        {"an empty override array counts as level 0", {}, 10, false, 10, 60, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied for each case, so a line found afterwards was logged by this case.
        log->entries.clear();
        Settings().LevelChestOverridedLevels = c.overrides;
        Settings().LevelCompleteCount = c.every;
        Settings().LevelChestCycleSets = c.noCycle ? std::vector<ChestSet>{} : std::vector<ChestSet>{Coins(60)};
        EXPECT_EQ(CoinsOf(*Chests().GetLevelChest(c.level).ChestSetItems), c.coins);
        // A null line means the case makes no statement about the log.
        if (c.line != nullptr) {
            EXPECT_TRUE(Logged(c.line));
        }
    }
}

TEST_F(ChestContentsTest, AChestFailingValidationIsRedrawnAndAFaultThatStaysIsRepaired) {
    AddAllBoosters();
    // Two coin lines fail; the second draw (medal, coin) passes.
    Settings().AdChestSets = {ChestSetContainer{{Set({Item(ChestSetItemType::Coin, 5), Item(ChestSetItemType::Medal, 1)}),
                                                 Coins(7)}}};
    // Each attempt draws once per set, here twice. The first pair 0, 0 picks coin 5 and coin 7,
    // which is rejected; the second pair 1, 0 picks the medal and coin 7.
    randoms.script = std::deque<int>{0, 0, 1, 0};
    EXPECT_EQ(Chests().GetAdChest(0), (std::vector<ChestSetItem>{Item(ChestSetItemType::Medal, 1), Item(ChestSetItemType::Coin, 7)}));

    // A booster locked above the current level stays through every redraw: 15 coins.
    boosters.boosters.front().value.BalanceSettings.UnlockLevel = 30;
    // One level below the unlock level of 30, so the only entry of the first set is invalid on
    // every attempt.
    saves.profile.SetCurrentLevel(29);
    Settings().AdChestSets = {ChestSetContainer{{Set({Item(ChestSetItemType::AccelerationBooster, 2)}), Coins(7)}}};
    randoms.script.reset();
    // Only the faulty item is replaced. The result has two coin lines, which a drawn chest may not
    // have, so a repaired chest is not put through that check again.
    EXPECT_EQ(Chests().GetAdChest(0), (std::vector<ChestSetItem>{kRepair, Item(ChestSetItemType::Coin, 7)}));
    // The unlock level itself counts as unlocked.
    saves.profile.SetCurrentLevel(30);
    EXPECT_EQ(Chests().GetAdChest(0)[0], Item(ChestSetItemType::AccelerationBooster, 2));

    // 1 draw and 100 redraws, all from the request's one generator.
    class CountingRandoms final : public meta::IChestRandomFactory {
    public:
        std::unique_ptr<platform::random::IRandomSource> Create() override {
            ++created;
            return std::make_unique<ScriptedRandom>(std::deque<int>{}, &draws);
        }
        int created = 0;
        int draws = 0;
    } counting;
    // Locks the booster again after the previous step had unlocked it.
    saves.profile.SetCurrentLevel(0);
    // A manager of its own is needed because the random factory is handed over in the constructor.
    // The other collaborators are the fixture's.
    meta::ChestManager manager(&bonuses, &boosters, saves, &remote, &completed, &abTests, &adSettings, economy, nullptr,
                               bus, nullptr, &counting);
    // The coin alone would make a valid chest and end the redraws. Reaching the limit therefore
    // means that each of the 101 draws landed on the locked booster.
    Settings().AdChestSets = {ChestSetContainer{{Set({Item(ChestSetItemType::AccelerationBooster, 2), Item(ChestSetItemType::Coin, 1)})}}};
    EXPECT_EQ(manager.GetAdChest(0), std::vector<ChestSetItem>{kRepair});
    EXPECT_EQ(counting.created, 1);
    EXPECT_EQ(counting.draws, 101);
}

TEST_F(ChestContentsTest, PlaceholdersResolveToConcreteKindsOrBecomeTheRepairItem) {
    Settings().StarChestSets = {CoinChest(1)};
    // A cycle set is given whole, without a draw, so the only randomness left in this chest is the
    // filling of the placeholder.
    Settings().StarChestCycleSets = {Set({Item(ChestSetItemType::RandomBoosterOrBonus, 2)})};
    std::set<ChestSetItemType> kinds;
    for (int i = 0; i < 30; ++i) {
        const auto items = Chests().GetStarChest(1);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0], kRepair) << "nothing is valid without boosters and bonuses";
    }
    AddAllBoosters();
    AddAllBonuses();
    // Enough repeats to see every kind. With equal odds, one given kind out of 14 would be missed
    // with a chance of (13/14)^300, about 2 in 10 billion.
    for (int i = 0; i < 300; ++i) {
        const auto items = Chests().GetStarChest(1);
        ASSERT_EQ(items.size(), 1u);
        // The concrete item takes over the count of the placeholder.
        EXPECT_EQ(items[0].Count, 2);
        kinds.insert(items[0].ItemType);
    }
    EXPECT_EQ(kinds.size(), 14u) << "ten booster and four bonus kinds";
    EXPECT_EQ(kinds.count(ChestSetItemType::RandomBonus) + kinds.count(ChestSetItemType::RandomBooster), 0u);

    // Copies: changing a chest leaves the designer data alone.
    Settings().StarChestCycleSets = {Coins(5)};
    auto items = Chests().GetStarChest(1);
    items[0].Count = 999;
    EXPECT_EQ(Settings().StarChestCycleSets[0].ChestItems[0].Count, 5);
}

TEST_F(ChestContentsTest, DailyChallengeAndPromotionChests) {
    Settings().RewardDay1Sets = {Coins(1)};
    // Every set of a day contributes one item, so two sets make a chest of two.
    Settings().RewardDay3Sets = {Coins(3), Set({Item(ChestSetItemType::Medal, 2)})};
    EXPECT_EQ(CoinsOf(Chests().GetDailyReward(EDay::Day1)), 1);
    EXPECT_EQ(Chests().GetDailyReward(EDay::Day3).size(), 2u);
    // A value outside the known days falls back to the first day's sets.
    EXPECT_EQ(CoinsOf(Chests().GetDailyReward(static_cast<EDay>(12))), 1);
    EXPECT_EQ(Chests().GetDailyReward(EDay::Day5), std::vector<ChestSetItem>{kFiller}) << "no sets: the filler";
    remote.days[EDay::Day3] = {Coins(33)};
    remote.days[EDay::Day4] = {};
    EXPECT_EQ(CoinsOf(Chests().GetDailyReward(EDay::Day3)), 33);
    EXPECT_EQ(Chests().GetDailyReward(EDay::Day4), std::vector<ChestSetItem>{kFiller}) << "an empty remote day";

    EXPECT_TRUE(Chests().GetChallengeChest().empty());
    Settings().ChallengeGiftSets = {CoinChest(80), CoinChest(81), CoinChest(82)};
    // The first draw chooses the container, so 2 selects the third one.
    randoms.script = std::deque<int>{2};
    EXPECT_EQ(CoinsOf(Chests().GetChallengeChest()), 82);

    // No setting or remote value was supplied for this chest, and it still comes out with its 100
    // coins.
    EXPECT_EQ(Chests().GetPromoChest(), (std::vector<ChestSetItem>{Item(ChestSetItemType::Coin, 100, 1)}));
}

TEST_F(ChestContentsTest, EventRewardsTakeTheEventsContainerThenDefaultThenTheFiller) {
    TestEvent event;
    // The event fallback is three filler items, not the single one other chests give.
    EXPECT_EQ(Chests().GetEventReward(event), std::vector<ChestSetItem>(3, kFiller));
    EXPECT_TRUE(Logged("No event chest for e1 and no default"));

    // One container matches the event's id, one is the default for unknown ids, and one matches
    // but has no sets. The last does not lead on to the default: its event gets the filler.
    Settings().EventChests = {EventChest("default", {Coins(1)}), EventChest("e1", {Coins(2)}), EventChest("e2", {})};
    EXPECT_EQ(CoinsOf(Chests().GetEventReward(event)), 2);
    event.id = "other";
    EXPECT_EQ(CoinsOf(Chests().GetEventReward(event)), 1);
    event.id = "e2";
    EXPECT_EQ(Chests().GetEventReward(event), std::vector<ChestSetItem>(3, kFiller)) << "a container without sets";

    // The same id now has a container in the remote list, which is looked at before the economy's.
    remote.events = std::vector<meta::EventChestSetContainer>{EventChest("e2", {Coins(9)})};
    EXPECT_EQ(CoinsOf(Chests().GetEventReward(event)), 9);

    // The event still has the id "e2" with its remote chest of 9 coins, so 44 shows that the
    // event's own reward outranks the remote one.
    event.custom = EventChest("x", {Coins(44)});
    abTests.SetInfinityBooster(true);
    EXPECT_EQ(CoinsOf(Chests().GetEventReward(event)), 44);
    // The infinity booster setting of the A/B tests has to reach the event unchanged.
    EXPECT_EQ(event.askedInfinity, true);
}

TEST_F(ChestContentsTest, ConsolationsGoByThresholdAndProgress) {
    TestEvent event;
    EXPECT_EQ(Chests().GetEventConsolation(event), std::vector<ChestSetItem>{kConsolation});
    EXPECT_TRUE(Logged("and no default, consolation coins given"));

    const std::vector<ChestSetItem> ten = {Item(ChestSetItemType::Coin, 10), Item(ChestSetItemType::Medal, 1)};
    const std::vector<ChestSetItem> twenty = {Item(ChestSetItemType::Coin, 20), Item(ChestSetItemType::Medal, 2)};
    const std::vector<ChestSetItem> fifty = {Item(ChestSetItemType::Coin, 50)};
    // Deliberately out of order. Choosing the first threshold that is large enough works only on
    // ascending values, and the logged "10 20 50" shows they were sorted.
    Settings().EventChests = {EventChest("default", {Coins(1)},
                                         {Consolation(50, fifty), Consolation(10, ten), Consolation(20, twenty)})};
    struct Case {
        meta::EEventType type;
        int collected;
        float progress;
        std::vector<ChestSetItem> items;
        bool errorLine;
    };
    // A collected count of 15 goes to the next threshold, 20, while exactly 10 still belongs to
    // 10. With 60 no threshold is large enough, so the lowest set is given along with an error
    // line. StrikeFive goes by progress in percent: 0.45 is 45 and lands on 50, and 0.099 stays
    // under 10 although 99 were collected.
    const Case cases[] = {
        {meta::EEventType::CollectItemOnLevel, 15, 0, twenty, false},
        {meta::EEventType::CollectItemOnLevel, 10, 0, ten, false},
        {meta::EEventType::CollectItemOnLevel, 60, 0, ten, true},
        {meta::EEventType::StrikeFive, 0, 0.45f, fifty, false},
        {meta::EEventType::StrikeFive, 99, 0.099f, ten, false},
    };
    for (const Case& c : cases) {
        log->entries.clear();
        event.type = c.type;
        event.collected = c.collected;
        event.progress = c.progress;
        EXPECT_EQ(Chests().GetEventConsolation(event), c.items) << c.collected << " " << c.progress;
        EXPECT_EQ(Logged("Consolation reward is null, accept first config value"), c.errorLine);
        EXPECT_TRUE(Logged("[EventManager] progress GetEventConsolation 10 20 50"));
    }
    // The sorting for the lookup must work on a copy; the configured list keeps its first entry.
    EXPECT_EQ(Settings().EventChests[0].ConsolationItems->front().MaxItemCount, 50) << "designer order kept";

    // A default chest exists but lists no consolations, which has a log line of its own, different
    // from the one for a missing default.
    Settings().EventChests = {EventChest("default", {Coins(1)})};
    EXPECT_EQ(Chests().GetEventConsolation(event), std::vector<ChestSetItem>{kConsolation});
    EXPECT_TRUE(Logged("config values not found, accept 10 Coins"));

    // The threshold of 100 fits, yet a count of 0 makes the item worthless, so the set counts as
    // having nothing to give.
    Settings().EventChests = {EventChest("default", {}, {Consolation(100, {Item(ChestSetItemType::Coin, 0)})})};
    EXPECT_EQ(Chests().GetEventConsolation(event), std::vector<ChestSetItem>{kConsolation}) << "no item of positive count";
}

TEST_F(ChestContentsTest, ResourcesChestsFollowTheVariantAndKeepOnlyValidItems) {
    EXPECT_TRUE(Chests().GetResourcesReward(0).empty());
    auto& star = Settings().WinStarChestSettings;
    star.TimeResources = std::vector<ChestSet>{Coins(0 + 100), Coins(101), Coins(102), Coins(103), Coins(104)};
    star.HardResources = std::vector<ChestSet>{Coins(200), Coins(201), Coins(202), Coins(203), Coins(204)};
    // Time_boosters wraps over all five sets: 7 mod 5 = 2 gives 102. The Hard_boosters rule below
    // would have chosen the fifth set.
    EXPECT_EQ(CoinsOf(Chests().GetResourcesReward(7)), 102) << "Time_boosters without a running test";
    abTests.SetStarsChest("Hard_boosters");
    // The first five numbers run through the list once, and later ones repeat only its last three
    // sets: 5 gives 202, 7 gives 204 and 8 is back at 202.
    const int hard[] = {200, 201, 202, 203, 204, 202, 203, 204, 202};
    for (int number = 0; number < 9; ++number) EXPECT_EQ(CoinsOf(Chests().GetResourcesReward(number)), hard[number]) << number;
    EXPECT_EQ(CoinsOf(Chests().GetResourcesReward(-3)), 200) << "a damaged negative number reads as 0";

    star.HardResources = std::vector<ChestSet>{Coins(300), Coins(301)};
    // With only two sets there are no last three to repeat, so the numbers simply alternate.
    const int few[] = {300, 301, 300, 301, 300};
    for (int number = 0; number < 5; ++number) EXPECT_EQ(CoinsOf(Chests().GetResourcesReward(number)), few[number]) << number;

    abTests.SetStarsChest("Other");
    // An unknown option without remote sets gives an empty chest, not the filler.
    EXPECT_TRUE(Chests().GetResourcesReward(0).empty());
    // This test adds no boosters, so the booster entry is invalid, and the medal is the only item
    // that can survive.
    remote.resources = std::vector<ChestSet>{Set({Item(ChestSetItemType::AccelerationBooster, 1), Item(ChestSetItemType::Medal, 3)})};
    EXPECT_EQ(Chests().GetResourcesReward(0), std::vector<ChestSetItem>{kFiller}) << "remote sets, an unknown option";
    abTests.SetStarsChest("Time_boosters");
    EXPECT_EQ(Chests().GetResourcesReward(4), (std::vector<ChestSetItem>{Item(ChestSetItemType::Medal, 3)}))
        << "the invalid booster is dropped, not repaired";
    remote.resources = std::vector<ChestSet>{Set({Item(ChestSetItemType::AccelerationBooster, 1)})};
    // Once dropping invalid items leaves nothing, the filler is given in place of an empty chest.
    EXPECT_EQ(Chests().GetResourcesReward(0), std::vector<ChestSetItem>{kFiller});
}

}  // namespace
}  // namespace chests_test
