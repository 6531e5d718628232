#pragma once
// Heap allocations counted in the benchmark executable (BenchAllocations.cpp
// replaces the global operator new): CountAllocations reports them per
// iteration as the counter "allocs".

#include <benchmark/benchmark.h>

#include <atomic>

namespace bench_pairs {

extern std::atomic<bool> g_countingAllocations;
extern std::atomic<long> g_allocations;

// Counts the allocations of `iterations` calls of `action` (run after the
// timed loop, so the count costs the timing nothing).
template <class F>
void CountAllocations(benchmark::State& state, int iterations, F&& action) {
    g_allocations = 0;
    g_countingAllocations = true;
    for (int i = 0; i < iterations; ++i) action();
    g_countingAllocations = false;
    state.counters["allocs"] = static_cast<double>(g_allocations.load()) / iterations;
}

}  // namespace bench_pairs
