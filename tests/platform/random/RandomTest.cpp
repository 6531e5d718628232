/*
 * Checks the random sources by comparing generators with equal seeds, by their bounds over many
 * draws, and by replacing the global source for a scope.
 */
#include "platform/random/Random.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

using platform::random::GlobalRandom;
using platform::random::ScopedGlobalRandom;
using platform::random::SeededRandom;

TEST(SeededRandom, SameSeedSameSequenceAndBoundsHold) {
    SeededRandom a(7), b(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int x = a.Next(5);
        EXPECT_EQ(x, b.Next(5));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 5);
        // Seeing both 0 and 4 shows that Next(5) reaches each end of its range and isn't merely
        // inside it.
        sawLow |= x == 0;
        sawHigh |= x == 4;
        int r = a.Range(-3, 3);
        // The result is unused, but b must make the same draws as a or the next comparison would
        // fail.
        b.Range(-3, 3);
        EXPECT_GE(r, -3);
        EXPECT_LT(r, 3);
        float f = a.Range(1.5f, 2.5f);
        b.Range(1.5f, 2.5f);
        EXPECT_GE(f, 1.5f);
        // The float range may include its upper bound, unlike the int range above.
        EXPECT_LE(f, 2.5f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
}

TEST(SeededRandom, DegenerateAndInvalidBounds) {
    SeededRandom random;
    // An empty range gives its lower bound; only a negative count is an error.
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(2.0f, 2.0f), 2.0f);
    EXPECT_THROW(random.Next(-1), std::invalid_argument);
}

TEST(GlobalRandom, ScopedReplacementIsRestored) {
    auto* before = &GlobalRandom::Get();
    {
        ScopedGlobalRandom seeded(11);
        SeededRandom reference(11);
        EXPECT_EQ(GlobalRandom::Get().Next(1000), reference.Next(1000));
    }
    EXPECT_EQ(&GlobalRandom::Get(), before);
}

TEST(GlobalRandom, ForksRepeatWithTheGlobalSeedAndGoTheirOwnWay) {
    auto draws = [](std::uint64_t seed) {
        ScopedGlobalRandom seeded(seed);
        auto first = GlobalRandom::Fork();
        auto second = GlobalRandom::Fork();
        std::vector<int> values;
        for (int i = 0; i < 4; ++i) values.push_back(first->Next(1000));
        for (int i = 0; i < 4; ++i) values.push_back(second->Next(1000));
        return values;
    };
    const auto once = draws(5);
    EXPECT_EQ(once, draws(5));
    // The first four values come from one fork and the last four from the other, so equal halves
    // would mean both repeat one sequence.
    EXPECT_NE(std::vector<int>(once.begin(), once.begin() + 4), std::vector<int>(once.begin() + 4, once.end()));
}

}  // namespace
