#include "platform/promise/Promise.h"

#include <benchmark/benchmark.h>

// Ten Then steps on an already-resolved promise: each runs at once and costs
// one shared state.
static void BM_PromiseThenChain10(benchmark::State& state) {
    for (auto _ : state) {
        auto p = platform::promise::Promise<int>::Resolved(0);
        for (int i = 0; i < 10; ++i) {
            p = p.Then([](int v) { return v + 1; });
        }
        benchmark::DoNotOptimize(p.Value());
    }
}
BENCHMARK(BM_PromiseThenChain10);

// The same chain built on a pending promise, then resolved.
static void BM_PromiseThenChain10Pending(benchmark::State& state) {
    for (auto _ : state) {
        platform::promise::Promise<int> source;
        auto p = source;
        for (int i = 0; i < 10; ++i) {
            p = p.Then([](int v) { return v + 1; });
        }
        source.Resolve(0);
        benchmark::DoNotOptimize(p.Value());
    }
}
BENCHMARK(BM_PromiseThenChain10Pending);
