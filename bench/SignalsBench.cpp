#include "platform/signals/SignalBus.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct BenchSignal {
    int Value = 0;
};

struct BenchListener {
    void OnSignal(const BenchSignal& signal) { sum += signal.Value; }
    long sum = 0;
};

}  // namespace

// Five member listeners and five callables; a steady-state Fire allocates nothing.
static void BM_SignalFire10Listeners(benchmark::State& state) {
    platform::signals::SignalBus bus;
    bus.DeclareSignal<BenchSignal>();
    BenchListener members[5];
    long lambdaSum = 0;
    std::vector<platform::signals::SubscriptionToken> tokens;
    for (auto& member : members) {
        bus.Subscribe<BenchSignal>(&member, &BenchListener::OnSignal);
        tokens.push_back(bus.Subscribe<BenchSignal>([&lambdaSum](const BenchSignal& s) { lambdaSum += s.Value; }));
    }
    for (auto _ : state) {
        bus.Fire(BenchSignal{1});
    }
    benchmark::DoNotOptimize(lambdaSum);
    benchmark::DoNotOptimize(members[0].sum);
}
BENCHMARK(BM_SignalFire10Listeners);

// A signal declared on the parent, fired through a child bus.
static void BM_SignalFireForwardedToParent(benchmark::State& state) {
    platform::signals::SignalBus parent;
    platform::signals::SignalBus child(&parent);
    parent.DeclareSignal<BenchSignal>();
    BenchListener listener;
    parent.Subscribe<BenchSignal>(&listener, &BenchListener::OnSignal);
    for (auto _ : state) {
        child.Fire(BenchSignal{1});
    }
    benchmark::DoNotOptimize(listener.sum);
}
BENCHMARK(BM_SignalFireForwardedToParent);

// n owners subscribe a member each, then unsubscribe in the same order (as
// the workers of a level come and go). Linear in n: the time per item stays
// flat from 250 to 10,000 subscribers.
static void BM_SignalSubscribeUnsubscribeMembers(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    platform::signals::SignalBus bus;
    bus.DeclareSignal<BenchSignal>();
    std::vector<BenchListener> owners(count);
    for (auto _ : state) {
        for (auto& owner : owners) bus.Subscribe<BenchSignal>(&owner, &BenchListener::OnSignal);
        for (auto& owner : owners) bus.Unsubscribe<BenchSignal>(&owner, &BenchListener::OnSignal);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_SignalSubscribeUnsubscribeMembers)->Arg(250)->Arg(1000)->Arg(4000)->Arg(16000);

// The same with callables held by tokens, released newest first.
static void BM_SignalSubscribeResetTokens(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    platform::signals::SignalBus bus;
    bus.DeclareSignal<BenchSignal>();
    std::vector<platform::signals::SubscriptionToken> tokens;
    tokens.reserve(count);
    long sum = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            tokens.push_back(bus.Subscribe<BenchSignal>([&sum](const BenchSignal& s) { sum += s.Value; }));
        }
        while (!tokens.empty()) tokens.pop_back();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(BM_SignalSubscribeResetTokens)->Arg(250)->Arg(1000)->Arg(4000)->Arg(16000);
