/*
 * Checks the weighted choice by feeding it known draws. ScriptedRandom hands out the given numbers
 * and records in Bounds the limit it was asked for, which shows that Choose draws once below the
 * sum of the weights. The last test swaps in a seeded generator and looks at frequencies instead.
 */
#include "core/math/WeightedRandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <list>
#include <string>
#include <vector>

#include "tests/core/RandomSupport.h"

namespace {

using core::WeightedRandom;
using core_test::ScriptedRandom;

struct Item {
    std::string Name;
    int Weight = 0;
};

int WeightOf(const Item& item) { return item.Weight; }

// Names each item after its index, "#0", "#1" and so on, so that a chosen copy can be traced back
// to its place.
std::vector<Item> Items(std::initializer_list<int> weights) {
    std::vector<Item> items;
    for (int weight : weights) items.push_back({"#" + std::to_string(items.size()), weight});
    return items;
}

// The index chosen for each draw.
std::vector<std::size_t> ChosenFor(std::initializer_list<int> weights, std::vector<int> draws) {
    const auto items = Items(weights);
    std::vector<std::size_t> chosen;
    for (int draw : draws) {
        // A new source for each draw, so every call to Choose sees exactly that number. The index
        // is then read back from the name after the "#".
        ScriptedRandom random({draw});
        const Item picked = WeightedRandom::Choose(items, WeightOf, random);
        chosen.push_back(std::stoul(picked.Name.substr(1)));
    }
    return chosen;
}

TEST(WeightedRandomTest, DrawFallsIntoConsecutiveRanges) {
    // The total is 6: draw 0 belongs to the first item, 1 and 2 to the second, 3 to 5 to the
    // third.
    EXPECT_EQ(ChosenFor({1, 2, 3}, {0, 1, 2, 3, 4, 5}), (std::vector<std::size_t>{0, 1, 1, 2, 2, 2}));
    // A weight of zero has an empty range, so draw 4 still picks index 0 and draw 5 already picks
    // index 2.
    EXPECT_EQ(ChosenFor({5, 0, 5}, {4, 5, 9}), (std::vector<std::size_t>{0, 2, 2}));
    EXPECT_EQ(ChosenFor({0, 5}, {0, 4}), (std::vector<std::size_t>{1, 1}));
}

TEST(WeightedRandomTest, NothingQualifyingFallsBackToTheFirst) {
    struct Row {
        std::initializer_list<int> weights;
        int total;
    };
    // In {5, -3, 2} the total is 4, so draws 0 to 3 all lie below the first weight. The other rows
    // total 0, and no item's range takes the draw.
    for (const Row& row : {Row{{0, 0}, 0}, Row{{-1, 1}, 0}, Row{{5, -3, 2}, 4}, Row{{0}, 0}}) {
        // The max gives rows with a total of 0 one round, with draw 0.
        for (int draw = 0; draw < std::max(row.total, 1); ++draw) {
            ScriptedRandom random({draw});
            const auto items = Items(row.weights);
            EXPECT_EQ(WeightedRandom::Choose(items, WeightOf, random).Name, "#0");
            EXPECT_EQ(random.Bounds, std::vector<int>{row.total});
        }
    }
}

TEST(WeightedRandomTest, EmptySequenceGivesDefaultWithoutDrawing) {
    ScriptedRandom random;
    const std::vector<Item> none;
    EXPECT_EQ(WeightedRandom::Choose(none, WeightOf, random).Name, "");
    const std::vector<const Item*> pointers;
    EXPECT_EQ(WeightedRandom::Choose(pointers, [](const Item* item) { return item->Weight; }, random), nullptr);
    // No bound was recorded, so neither empty call touched the random source.
    EXPECT_TRUE(random.Bounds.empty());
}

TEST(WeightedRandomTest, BadTotalsFail) {
    ScriptedRandom random;
    // The sum is one more than an int can hold and must be refused before anything is drawn.
    const auto overflowing = Items({INT_MAX, 1});
    EXPECT_THROW(WeightedRandom::Choose(overflowing, WeightOf, random), core::OverflowException);
    EXPECT_TRUE(random.Bounds.empty());
    // The total is -2. A negative total fails, unlike the total of 0 that the fallback test
    // accepts.
    const auto negative = Items({3, -5});
    EXPECT_THROW(WeightedRandom::Choose(negative, WeightOf, random), std::invalid_argument);
    const auto single = Items({-1});
    EXPECT_THROW(WeightedRandom::Choose(single, WeightOf, random), std::invalid_argument);
}

TEST(WeightedRandomTest, WorksOnAnyForwardSequenceAndPassesWeightFailuresOn) {
    // A list has no index access, so this holds Choose to plain forward iteration. With weights 1
    // and 1, draw 1 is the second item.
    std::list<Item> items{{"a", 1}, {"b", 1}};
    ScriptedRandom random({1});
    EXPECT_EQ(WeightedRandom::Choose(items, WeightOf, random).Name, "b");
    EXPECT_THROW(WeightedRandom::Choose(items, [](const Item&) -> int { throw std::runtime_error("weight"); }, random),
                 std::runtime_error);
}

TEST(WeightedRandomTest, SeededSourceFollowsTheWeights) {
    platform::random::SeededRandom random(7);
    const auto items = Items({1, 3});
    int second = 0;
    // The comparison is evaluated before the addition, so each pick of "#1" adds 1.
    for (int i = 0; i < 4000; ++i) second += WeightedRandom::Choose(items, WeightOf, random).Name == "#1";
    // Weights 1 and 3 give the second item 3/4 of the picks. The fixed seed keeps the count
    // repeatable.
    EXPECT_NEAR(second / 4000.0, 0.75, 0.03);
}

}  // namespace
