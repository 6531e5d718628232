// Counts heap allocations made by this test binary, to prove a steady-state
// Fire allocates nothing.
#include "platform/signals/SignalBus.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

namespace {
std::atomic<long> g_allocations{0};
}

// Not inlined: the compiler would otherwise see malloc() and free() at the
// call sites and warn that they do not match the new and delete expressions.
[[gnu::noinline]] void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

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
    std::vector<platform::signals::SubscriptionToken> tokens;
    long lambdaSum = 0;
    for (auto& counter : counters) {
        bus.Subscribe<Ping>(&counter, &Counter::OnPing);
        tokens.push_back(bus.Subscribe<Ping>([&lambdaSum](const Ping& ping) { lambdaSum += ping.Value; }));
    }
    bus.Fire(Ping{1});  // warm-up

    const long before = g_allocations.load();
    for (int i = 0; i < 100; ++i) {
        bus.Fire(Ping{1});
    }
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_EQ(lambdaSum, 5 * 101);
    EXPECT_EQ(counters[0].sum, 101);
}

TEST(SignalBusAllocation, RemovingDuringAFireAllocatesNothingEither) {
    platform::signals::SignalBus bus;
    bus.DeclareSignal<Ping>();
    std::vector<platform::signals::SubscriptionToken> tokens(10);
    for (auto& token : tokens) {
        token = bus.Subscribe<Ping>([&tokens] { tokens.back().Reset(); });
    }
    const long before = g_allocations.load();
    bus.Fire(Ping{});
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_EQ(bus.SubscriberCount<Ping>(), 9u);
}

}  // namespace
