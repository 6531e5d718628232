#pragma once
// Heap allocations counted in the benchmark executable (BenchAllocations.cpp
// replaces the global operator new): CountAllocations reports them per
// iteration as the counter "allocs".
//
// Where they come from: run with GAME_BENCH_ALLOC_STACKS=<file> and the call
// stack of every counted allocation is kept (no allocation while keeping) and
// written to <file> at exit, the stacks most often seen first, each frame as
// "module+0xoffset" for addr2line -Cfip -e <module> 0xoffset. A bench may
// file the stacks kept since its last call under a group of its own
// (FileCountedStacks), e.g. frames with a tap apart from those without.

#include <benchmark/benchmark.h>

#include <atomic>

namespace bench_pairs {

extern std::atomic<bool> g_countingAllocations;
extern std::atomic<long> g_allocations;

// Moves the stacks kept since the last call into group `group` (0 to 3;
// what is never filed lands in group 0 at exit).
void FileCountedStacks(int group);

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
