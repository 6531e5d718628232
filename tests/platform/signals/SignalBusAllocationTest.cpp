// Counts heap allocations made by this test binary, to prove a steady-state
// Fire allocates nothing.
#include "platform/signals/SignalBus.h"

#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>


namespace {

struct Ping {
    int Value = 0;
};

struct Counter {
    void OnPing(const Ping& ping) { sum += ping.Value; }
    void OnAny() { ++hits; }
    long sum = 0;
    long hits = 0;
};

TEST(SignalBusAllocation, FiringToTenListenersAllocatesNothing) {
    platform::signals::SignalBus bus;
    bus.DeclareSignal<Ping>();
    Counter counters[5];
    // Callable subscriptions last only as long as their tokens, so those are kept here; the member
    // subscriptions stay without one.
    std::vector<platform::signals::SubscriptionToken> tokens;
    long lambdaSum = 0;
    for (auto& counter : counters) {
        bus.Subscribe<Ping>(&counter, &Counter::OnPing);
        tokens.push_back(bus.Subscribe<Ping>([&lambdaSum](const Ping& ping) { lambdaSum += ping.Value; }));
    }
    bus.Fire(Ping{1});  // warm-up

    EXPECT_EQ(test_support::AllocationsDuring([&] {
                  for (int i = 0; i < 100; ++i) bus.Fire(Ping{1});
              }),
              0);
    // Five lambdas each saw the warm-up and the 100 measured fires, so the sum is 505.
    EXPECT_EQ(lambdaSum, 5 * 101);
    EXPECT_EQ(counters[0].sum, 101);
}

TEST(SignalBusAllocation, RemovingDuringAFireAllocatesNothingEither) {
    platform::signals::SignalBus bus;
    bus.DeclareSignal<Ping>();
    // Sized up front, so back() is the tenth token from the first call on and the fire grows no
    // vector.
    std::vector<platform::signals::SubscriptionToken> tokens(10);
    for (auto& token : tokens) {
        // The first call removes the tenth subscription. The later Resets find a token that is
        // already empty and do nothing, which leaves nine.
        token = bus.Subscribe<Ping>([&tokens] { tokens.back().Reset(); });
    }
    EXPECT_EQ(test_support::AllocationsDuring([&] { bus.Fire(Ping{}); }), 0);
    EXPECT_EQ(bus.SubscriberCount<Ping>(), 9u);
}

}  // namespace
