// Then chains reuse their states' memory: counted through a replaced global
// operator new in this test binary.

#include "platform/promise/Promise.h"

#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

using platform::promise::Promise;

int ResolvedChain() {
    auto p = Promise<int>::Resolved(0);
    for (int i = 0; i < 10; ++i) p = p.Then([](int v) { return v + 1; });
    return p.Value();
}

int PendingChain() {
    Promise<int> source;
    auto p = source;
    for (int i = 0; i < 10; ++i) p = p.Then([](int v) { return v + 1; });
    source.Resolve(0);
    return p.Value();
}

TEST(PromiseAllocation, ThenAllocatesAtMostOncePerStep) {
    ASSERT_EQ(ResolvedChain(), 10);
    ASSERT_EQ(PendingChain(), 10);
    int value = 0;
    EXPECT_LE(test_support::AllocationsDuring([&] { value = ResolvedChain(); }), 10);
    EXPECT_EQ(value, 10);
    EXPECT_LE(test_support::AllocationsDuring([&] { value = PendingChain(); }), 10);
    EXPECT_EQ(value, 10);
}

// Callbacks too large to keep inside the state, and more than one per
// promise, still run once each, in the order added, and free what they hold.
TEST(PromiseAllocation, LargeAndManyCallbacksRunInOrder) {
    std::vector<std::string> order;
    auto held = std::make_shared<int>(7);
    {
        Promise<int> source;
        std::array<char, 200> large{};
        large[0] = 'L';
        source.Then([&order, large, held](int v) { order.push_back(std::string(1, large[0]) + std::to_string(v + *held)); });
        for (int i = 0; i < 3; ++i) source.Then([&order, i](int) { order.push_back("small" + std::to_string(i)); });
        source.Resolve(1);
        source.Then([&order](int) { order.push_back("late"); });
    }
    EXPECT_EQ(order, (std::vector<std::string>{"L8", "small0", "small1", "small2", "late"}));
    EXPECT_EQ(held.use_count(), 1) << "the large callback was freed with its state";
}

}  // namespace
