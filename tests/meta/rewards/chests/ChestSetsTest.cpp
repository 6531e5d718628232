// The chest records: the weighted pick (by table, with damaged weights), the
// star capacities, the day lists, the text forms and equality, and the
// designer asset's JSON form.
#include "meta/rewards/chests/ChestSetSettingsJson.h"
#include "tests/meta/rewards/chests/ChestFixture.h"

#include <gtest/gtest.h>

#include <climits>

namespace chests_test {
namespace {

// The index of the picked item, -1 for none.
int Picked(const ChestSet& set, std::deque<int> numbers) {
    // The picked item is a pointer into the set's own ChestItems, so subtracting the vector's
    // start gives its index. The set must outlive the call, and a null item, which an empty set
    // yields, becomes -1 before any subtraction.
    ScriptedRandom random(std::move(numbers));
    const ChestSetItem* item = set.GetRandomItem(random);
    return item == nullptr ? -1 : static_cast<int>(item - set.ChestItems.data());
}

// Weights lie end to end as half-open intervals: 70/30 gives [0, 70) to item 0 and [70, 100) to
// item 1, so 69 and 70 fall on either side of the border. A zero weight has an empty interval,
// which is why a draw of 0 from weights 0 and 5 lands on item 1. When all weights are zero, the
// first item is picked.
TEST(ChestSetTest, TheWeightedPickFollowsTheRunningIntervals) {
    const ChestSet seventyThirty = Set({Item(ChestSetItemType::Coin, 1, 70), Item(ChestSetItemType::Medal, 1, 30)});
    const ChestSet allZero = Set({Item(ChestSetItemType::Coin, 1, 0), Item(ChestSetItemType::Medal, 1, 0)});
    const ChestSet zeroFive = Set({Item(ChestSetItemType::Coin, 1, 0), Item(ChestSetItemType::Medal, 1, 5)});
    const ChestSet negative = Set({Item(ChestSetItemType::Coin, 1, -50), Item(ChestSetItemType::Medal, 1, 10)});
    struct Case {
        const char* what;
        const ChestSet* set;
        int drawn;
        int picked;
    };
    const Case cases[] = {
        {"70/30, r 0", &seventyThirty, 0, 0},   {"70/30, r 69", &seventyThirty, 69, 0},
        {"70/30, r 70", &seventyThirty, 70, 1}, {"70/30, r 99", &seventyThirty, 99, 1},
        {"all 0", &allZero, 0, 0},              {"0 and 5, r 0", &zeroFive, 0, 1},
        {"0 and 5, r 4", &zeroFive, 4, 1},      {"a negative weight counts as 0, r 0", &negative, 0, 1},
        {"a negative weight counts as 0, r 9", &negative, 9, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Picked(*c.set, {c.drawn}), c.picked) << c.what;
    EXPECT_EQ(Picked(ChestSet{}, {0}), -1);

    // The draw asks the source for [0, total).
    class Bound final : public platform::random::IRandomSource {
    public:
        // The comma operator stores the bound and then returns 0, so one call both records what
        // was asked for and gives a valid draw.
        int Next(int n) override { return asked = n, 0; }
        int Range(int min, int) override { return min; }
        float Range(float min, float) override { return min; }
        float Value() override { return 0; }
        int asked = -1;
    } bound;
    seventyThirty.GetRandomItem(bound);
    EXPECT_EQ(bound.asked, 100);
    negative.GetRandomItem(bound);
    // The bound is 10 and not -40: the -50 is raised to 0 before summing, so a damaged weight
    // can't shrink the total or push the other item out of reach.
    EXPECT_EQ(bound.asked, 10);
}

// The three weights add up to 2 * 2147483647 + 10 = 4294967304, past what int and even 32-bit
// unsigned can hold. The pick therefore needs a wider sum and a wider draw, and each script here
// holds two numbers where the table test above gives one.
TEST(ChestSetTest, WeightsPastTheIntRangeAreSummedWideAndStayInsideTheSet) {
    const ChestSet huge = Set({Item(ChestSetItemType::Coin, 1, INT_MAX), Item(ChestSetItemType::Medal, 1, INT_MAX),
                               Item(ChestSetItemType::LifeRestore, 1, 10)});
    const std::deque<int> draws[] = {{0, 0}, {(1 << 30) - 1, (1 << 30) - 1}, {1 << 29, 12345}, {3, 7}};
    for (const auto& numbers : draws) {
        const int index = Picked(huge, numbers);
        EXPECT_GE(index, 0);
        EXPECT_LT(index, 3);
    }
    platform::random::SeededRandom seeded(5);
    std::map<int, int> seen;
    // The item is used without a null check because the set isn't empty and its total is positive.
    // The fixed seed makes the 200 picks the same on each run.
    for (int i = 0; i < 200; ++i) ++seen[static_cast<int>(huge.GetRandomItem(seeded) - huge.ChestItems.data())];
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    // Reading seen[0] and seen[1] above has already put both keys in the map, so a size of 2 says
    // that index 2 was not drawn.
    EXPECT_EQ(seen.size(), 2u) << "10 in 2^32 is all but never drawn";
}

TEST(ChestSetTest, StarCapacitiesDaysTextsAndEquality) {
    meta::WinStarChestSettings star;
    // Level 4 has capacities of its own, so star index 9 stops at its last entry, 20. Level 7 is
    // listed with an empty array and falls back to the default 30, 60, 90, giving 60 for index 1.
    // An index past the end of the defaults also takes the last one, and a negative index gives 0.
    star.CustomStarSettings = std::vector<meta::WinStarChestCustomStarSettings>{{4, {10, 20}}, {7, {}}};
    const std::tuple<int, int, int> capacities[] = {{0, 0, 30}, {0, 2, 90}, {0, 5, 90}, {4, 0, 10},
                                                    {4, 9, 20}, {7, 1, 60}, {3, -1, 0}};
    for (const auto& [level, starIndex, capacity] : capacities) {
        EXPECT_EQ(star.GetStarCapacity(level, starIndex), capacity) << level << " " << starIndex;
    }
    star.DefaultStarCapacity.clear();
    EXPECT_EQ(star.GetStarCapacity(0, 0), 0) << "an empty default array";

    meta::ChestSetSettings settings;
    settings.RewardDay1Sets = {Coins(1)};
    settings.RewardDay7Sets = {Coins(7)};
    // Addresses are compared, not contents: the method returns a reference to the settings' own
    // list, not a copy. Days outside the week, such as 0 and 9, fall back to the first day's list.
    EXPECT_EQ(&settings.GetRewardForDay(core::EDay::Day7), &settings.RewardDay7Sets);
    EXPECT_EQ(&settings.GetRewardForDay(static_cast<core::EDay>(0)), &settings.RewardDay1Sets);
    EXPECT_EQ(&settings.GetRewardForDay(static_cast<core::EDay>(9)), &settings.RewardDay1Sets);

    const ChestSetItem coins = Item(ChestSetItemType::Coin, 30, 100);
    EXPECT_EQ(coins.ToString(), "[100]Coin x 30");
    const ChestSet ab = Set({coins, Item(ChestSetItemType::Medal, 2, 5)});
    const ChestSet ba = Set({Item(ChestSetItemType::Medal, 2, 5), coins});
    EXPECT_EQ(ab.ToString(), "[100]Coin x 30, [5]Medal x 2");
    // The title joins the items with a bare comma while ToString puts a blank after it, so the two
    // texts are not interchangeable.
    EXPECT_EQ(ab.ChestItemsTitle(), "[100]Coin x 30,[5]Medal x 2");
    // Equality goes by position: the same two items in another order make a different set, and the
    // container below treats its sets the same way.
    EXPECT_FALSE(ab.Equals(ba));
    EXPECT_TRUE(ab.Equals(Set({coins, Item(ChestSetItemType::Medal, 2, 5)})));
    const ChestSetContainer container{{ab, ba}};
    EXPECT_EQ(container.ChestSetTitle(), "Items: " + ab.ToString() + ", " + ba.ToString());
    EXPECT_FALSE(container.Equals(ChestSetContainer{{ba, ab}}));

    // An event container needs both lists filled to count as not empty. ConsolationItems holds a
    // list from construction, so it can be appended to without creating one first.
    meta::EventChestSetContainer event;
    event.Items = {ab};
    EXPECT_FALSE(event.IsNotEmpty()) << "no consolation";
    event.ConsolationItems->push_back(meta::EventConsolationChestSet{});
    EXPECT_TRUE(event.IsNotEmpty());
    const ChestSetContainer& asContainer = event;
    EXPECT_TRUE(asContainer.IsNotEmpty());
}

TEST(ChestSetTest, TheDesignerAssetKeepsDefaultsForWhatItLeavesOut) {
    // The text gives item types both by name and by number, and leaves out many fields on purpose.
    // Reading starts from the default-built settings and overwrites what the text names, also
    // inside nested objects.
    const auto settings = platform::json::FromJsonText<meta::ChestSetSettings>(R"({
        "LevelCompleteCount": 12,
        "LevelChestCycleSets": [{"ChestItems": [{"ItemType": "Medal", "Count": 3}], "ChestIconType": 1}],
        "EventChests": [{"EventId": "default", "Items": [{"ChestItems": [{"ItemType": 0, "Count": 5, "Weight": 2}]}],
                         "ConsolationItems": [{"MaxItemCount": 10, "ChestItems": [{"ItemType": "Coin"}]}]}],
        "WinStarChestSettings": {"ChestCapacity": 40, "TimeResources": [{"ChestItems": [{"ItemType": "Coin", "Count": 9}]}]}})",
                                                                         "test");
    EXPECT_EQ(settings.LevelCompleteCount, 12);
    EXPECT_EQ(settings.LevelChestOverridedLevels, std::vector<std::int32_t>{5});
    EXPECT_EQ(settings.ResourcesChestThreshold, (std::vector<std::int32_t>{1000, 1500, 2000}));
    EXPECT_EQ(settings.SuperAdChestShowLevel, 28);
    ASSERT_EQ(settings.LevelChestCycleSets.size(), 1u);
    // The text gives this item no weight, so 1 is the default. The consolation item further down
    // names just its type and gets 1 for both count and weight.
    EXPECT_EQ(settings.LevelChestCycleSets[0].ChestItems[0], Item(ChestSetItemType::Medal, 3, 1));
    EXPECT_EQ(settings.LevelChestCycleSets[0].ChestIconType, meta::ChestIconType::Super);
    ASSERT_EQ(settings.EventChests.size(), 1u);
    EXPECT_EQ(settings.EventChests[0].EventId, "default");
    EXPECT_EQ(settings.EventChests[0].ConsolationItems->at(0).MaxItemCount, 10);
    EXPECT_EQ(settings.EventChests[0].ConsolationItems->at(0).ChestItems[0], Item(ChestSetItemType::Coin, 1, 1));
    EXPECT_EQ(settings.WinStarChestSettings.ChestCapacity, 40);
    // Setting ChestCapacity inside the nested object leaves its neighbours alone: the default star
    // capacities survive, and the optional HardResources stays without a value instead of becoming
    // an empty list.
    EXPECT_EQ(settings.WinStarChestSettings.DefaultStarCapacity, (std::vector<std::int32_t>{30, 60, 90}));
    EXPECT_FALSE(settings.WinStarChestSettings.HardResources.has_value());
    EXPECT_EQ(settings.WinStarChestSettings.TimeResources->at(0).ChestItems[0].Count, 9);
}

}  // namespace
}  // namespace chests_test
