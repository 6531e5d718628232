/*
 * Exercises the collection helpers on small standard containers and checks side effects as well as
 * results: how often a callback ran, which random ranges were asked for, whether the source stayed
 * unchanged. Lazy results are told from eager ones by counters that must stand still until the
 * result is walked. The shuffle test swaps the global random generator through scope objects, so
 * the scope in force decides where a shuffle gets its numbers.
 */
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/collections/ArrayExtensions.h"
#include "core/collections/DictionaryHelper.h"
#include "core/collections/LinqExtensions.h"
#include "core/orvex/DictionaryExtensions.h"
#include "tests/core/RandomSupport.h"

namespace {

using core::ArrayExtensions;
using core::LinqExtensions;
using Orvex::Utils::Extensions::DictionaryExtensions;

// Element that counts its copies. Copy() is const and returns a new object, so the counter is a
// static shared by all instances; a test has to set it to zero before it measures.
struct Stack final : core::ICopyable<Stack> {
    Stack(int type, int count) : Type(type), Count(count) {}
    Stack Copy() const override {
        ++copies;
        return Stack(Type, Count);
    }
    friend bool operator==(const Stack& a, const Stack& b) { return a.Type == b.Type && a.Count == b.Count; }
    int Type;
    int Count;
    static inline int copies = 0;
};

TEST(ArrayExtensionsTest, ForEachStopsAtAThrowAndPassesItOn) {
    const std::vector<int> values{1, 2, 3};
    int calls = 0;
    EXPECT_THROW(ArrayExtensions::ForEach(values,
                                          [&](int value) {
                                              ++calls;
                                              // The throw comes after the increment, so the
                                              // failing element is counted and calls ends at 2;
                                              // the 3 is never visited.
                                              if (value == 2) throw std::runtime_error("second");
                                          }),
                 std::runtime_error);
    EXPECT_EQ(calls, 2);

    std::map<std::string, int> dictionary{{"b", 2}, {"a", 1}};
    std::string seen;
    // A std::map is walked in key order, so "a" comes first although "b" was listed first.
    ArrayExtensions::ForEach(dictionary, [&](const auto& entry) { seen += entry.first + std::to_string(entry.second); });
    EXPECT_EQ(seen, "a1b2");
}

TEST(ArrayExtensionsTest, WhereAndAddMakeNewArrays) {
    const std::vector<int> values{1, 2, 3, 4};
    EXPECT_EQ(ArrayExtensions::Where(values, [](int v) { return v % 2 == 0; }), (std::vector<int>{2, 4}));
    EXPECT_TRUE(ArrayExtensions::Where(values, [](int) { return false; }).empty());
    EXPECT_TRUE(ArrayExtensions::Where(std::vector<int>{}, [](int) { return true; }).empty());

    const std::vector<std::string> x{"x"};
    EXPECT_EQ(ArrayExtensions::Add(x, std::vector<std::string>{"a", "b"}), (std::vector<std::string>{"x", "a", "b"}));
    EXPECT_EQ(ArrayExtensions::Add(x, std::vector<std::string>{}), x);
    EXPECT_EQ(ArrayExtensions::Add(x, "y"), (std::vector<std::string>{"x", "y"}));
    // None of the three Add calls above may touch its source.
    EXPECT_EQ(x, std::vector<std::string>{"x"});
}

TEST(ArrayExtensionsTest, CopyMakesIndependentCopiesEagerlyOrLazily) {
    std::vector<Stack> costs{{1, 5}, {2, 7}};
    std::vector<Stack> copied = ArrayExtensions::Copy(costs);
    // Had the vector copy shared its elements, this write would show up in costs, which must still
    // hold 5.
    copied[0].Count = 99;
    EXPECT_EQ(costs[0].Count, 5);
    EXPECT_EQ(copied[1], costs[1]);

    std::list<Stack> listed{{3, 1}};
    Stack::copies = 0;
    // For a std::list the result is lazy: building it copies nothing, and each walk copies the one
    // element again, which makes 2 after two walks.
    auto lazy = ArrayExtensions::Copy(listed);
    EXPECT_EQ(Stack::copies, 0);
    for (const Stack& stack : lazy) EXPECT_EQ(stack, Stack(3, 1));
    for (const Stack& stack : lazy) EXPECT_EQ(stack, Stack(3, 1));
    EXPECT_EQ(Stack::copies, 2);
}

TEST(ArrayExtensionsTest, ShuffleIsForwardFisherYatesOnTheGlobalGenerator) {
    auto scripted = std::make_shared<core_test::ScriptedRandom>(std::vector<int>{2, 0, 0});
    platform::random::ScopedGlobalRandom scope(scripted);
    std::vector<char> letters{'a', 'b', 'c', 'd'};
    ArrayExtensions::Shuffle(letters);
    // Four letters need three draws, because the last position has nothing left to swap with. The
    // lower bound rises by one each time and the upper bound stays at 4.
    EXPECT_EQ(scripted->Ranges, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}}));
    // The first draw, 2, swaps 'a' and 'c'. The two scripted zeros then have to land on positions
    // 1 and 2, the lower ends of their ranges, so 'b' and 'a' stay where they are.
    EXPECT_EQ(letters, (std::vector<char>{'c', 'b', 'a', 'd'}));

    std::vector<char> one{'z'};
    ArrayExtensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<char>{'z'});
    // A single element asks for no random number, so the count is still 3.
    EXPECT_EQ(scripted->Ranges.size(), 3u);

    platform::random::ScopedGlobalRandom seeded(11);
    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    ArrayExtensions::Shuffle(many);
    // The seeded order is not pinned down; the multiset shows that no element is lost or doubled.
    EXPECT_EQ(std::multiset<int>(many.begin(), many.end()), (std::multiset<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ArrayExtensionsTest, ContainsAnyAndAction) {
    EXPECT_TRUE(ArrayExtensions::ContainsAny("abc", {"x", "bc"}));
    // With nothing to look for the answer is false, while an empty search text further down
    // matches, since the empty string is part of every string.
    EXPECT_FALSE(ArrayExtensions::ContainsAny("abc", std::vector<std::string>{}));
    EXPECT_FALSE(ArrayExtensions::ContainsAny("abc", {"B"}));
    EXPECT_TRUE(ArrayExtensions::ContainsAny("abc", {""}));

    std::vector<int> values{1, 2};
    std::size_t seen = 0;
    auto& same = ArrayExtensions::Action(values, [&](const std::vector<int>& all) { seen = all.size(); });
    EXPECT_EQ(&same, &values);
    EXPECT_EQ(seen, 2u);
    // An empty std::function has to be skipped, as calling it would throw std::bad_function_call;
    // the same vector still comes back.
    EXPECT_EQ(&ArrayExtensions::Action(values, std::function<void(std::vector<int>&)>{}), &values);
}

TEST(LinqExtensionsTest, IndexedPairsElementsWithPositions) {
    const std::vector<std::string> letters{"a", "b"};
    std::vector<std::pair<std::string, std::size_t>> seen;
    for (auto [letter, index] : LinqExtensions::Indexed(letters)) seen.emplace_back(letter, index);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, std::size_t>>{{"a", 0}, {"b", 1}}));
}

TEST(LinqExtensionsTest, DistinctByKeepsFirstPerKeyOnEveryWalk) {
    std::vector<std::pair<std::string, int>> pairs{{"x", 1}, {"y", 1}, {"z", 2}};
    int keyCalls = 0;
    auto distinct = LinqExtensions::DistinctBy(pairs, [&](const auto& pair) {
        ++keyCalls;
        return pair.second;
    });
    // Building the result must not run the key function yet.
    EXPECT_EQ(keyCalls, 0);
    for (int walk = 0; walk < 2; ++walk) {
        std::vector<std::string> names;
        for (const auto& pair : distinct) names.push_back(pair.first);
        EXPECT_EQ(names, (std::vector<std::string>{"x", "z"}));
    }
    // Two walks over three pairs make six key calls. The set of seen keys has to start afresh on
    // each walk, or the second one would yield no names.
    EXPECT_EQ(keyCalls, 6);

    // The source is read when walked, and a key type without a hash works too.
    pairs.push_back({"w", 3});
    struct Key {
        int v;
        // Equality is the single operation offered here, so the helper must manage without a hash
        // or an ordering.
        bool operator==(const Key&) const = default;
    };
    std::vector<std::string> names;
    for (const auto& pair : LinqExtensions::DistinctBy(pairs, [](const auto& p) { return Key{p.second}; })) {
        names.push_back(pair.first);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"x", "z", "w"}));

    auto throwing = LinqExtensions::DistinctBy(pairs, [](const auto& p) -> int {
        if (p.first == "z") throw std::runtime_error("key");
        return p.second;
    });
    // The key function's error appears during the walk, when "z" is reached, and not where the
    // result was built.
    EXPECT_THROW(for (const auto& pair : throwing) (void)pair, std::runtime_error);
}

TEST(DictionaryHelpersTest, CountersAndLookups) {
    std::unordered_map<std::string, int> counts;
    // A missing key is created with the given amount, even when that is 0. For "b" the steps are
    // -2, then -2 + 5 = 3.
    core::DictionaryHelper::IncreaseKey(counts, std::string("a"), 0);
    core::DictionaryHelper::IncreaseKey(counts, std::string("b"), -2);
    core::DictionaryHelper::IncreaseKey(counts, std::string("b"), 5);
    EXPECT_EQ(counts, (std::unordered_map<std::string, int>{{"a", 0}, {"b", 3}}));
    DictionaryExtensions::Increment(counts, std::string("c"), 4);
    DictionaryExtensions::Increment(counts, std::string("c"), 1);
    EXPECT_EQ(counts["c"], 5);

    std::map<int, std::string> names{{1, "one"}};
    EXPECT_EQ(DictionaryExtensions::GetOrElse(names, 2, "none"), "none");
    EXPECT_EQ(DictionaryExtensions::GetOrElse(names, 1, "none"), "one");
    EXPECT_EQ(DictionaryExtensions::GetOrEmpty(names, 2), "");
    EXPECT_EQ(DictionaryExtensions::GetOrDefault(counts, std::string("zz")), 0);
    // Looking up the missing key 2 must not insert it, as operator[] would have done.
    EXPECT_EQ(names.size(), 1u);
}

TEST(DictionaryHelpersTest, GetOrCreateAndAddOrUpdate) {
    std::map<std::string, std::shared_ptr<std::vector<int>>> lists;
    int made = 0;
    auto factory = [&] {
        ++made;
        return std::make_shared<std::vector<int>>();
    };
    DictionaryExtensions::GetOrCreate(lists, std::string("k"), factory)->push_back(1);
    // The key now exists, so the stored list is returned and the factory stays unused; both
    // numbers end up in one list.
    DictionaryExtensions::GetOrCreate(lists, std::string("k"), factory)->push_back(2);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(*lists["k"], (std::vector<int>{1, 2}));

    using Factory = std::function<std::shared_ptr<std::vector<int>>()>;
    try {
        // "k" is already present and needs no factory, yet an empty one is refused: the argument
        // check does not depend on the lookup.
        DictionaryExtensions::GetOrCreate(lists, std::string("k"), Factory{});
        FAIL();
    } catch (const core::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "factory");
    }

    const auto shared = lists["k"];
    // For a present key the update works on the stored value in place, so the map keeps the same
    // shared list.
    DictionaryExtensions::AddOrUpdate(lists, std::string("k"), factory, [](auto& list) { list->push_back(3); });
    EXPECT_EQ(lists["k"], shared);
    EXPECT_EQ(*shared, (std::vector<int>{1, 2, 3}));
    // For a new key the factory alone runs, taking made from 1 to 2; the update callback fails the
    // test if it is reached.
    DictionaryExtensions::AddOrUpdate(lists, std::string("new"), factory, [](auto&) { FAIL(); });
    EXPECT_EQ(made, 2);
}

}  // namespace
