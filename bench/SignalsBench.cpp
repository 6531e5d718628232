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
