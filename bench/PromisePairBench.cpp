// Promise chains against plain std::function steps: ten Then on a resolved
// promise against ten std::function steps applied in turn, and ten Then on a
// pending promise, then Resolve, against a chain of ten nested std::function
// continuations called once.

#include "BenchAllocations.h"
#include "PairRatio.h"
#include "platform/promise/Promise.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <utility>

namespace {

using bench_pairs::PairTimer;
using platform::promise::Promise;

// Both sides apply ten increments to 0 and end at 10. On the promise side the timer is finished
// before CountAllocations runs the same body again, so those extra runs stay out of the timed
// stretch. The lambda repeats the loop's body and has to change with it, or time and allocations
// would describe different work.
void BM_PromiseThen10Resolved(benchmark::State& state, bool ours) {
    PairTimer timer(state);
    if (ours) {
        for (auto _ : state) {
            auto p = Promise<int>::Resolved(0);
            // Each Then returns a new promise that replaces p, so the next step hangs on the
            // previous step's result rather than on the first promise.
            for (int i = 0; i < 10; ++i) p = p.Then([](int v) { return v + 1; });
            benchmark::DoNotOptimize(p.Value());
        }
        timer.Finish("PromiseThen10Resolved", true);
        bench_pairs::CountAllocations(state, 100, [] {
            auto p = Promise<int>::Resolved(0);
            for (int i = 0; i < 10; ++i) p = p.Then([](int v) { return v + 1; });
            benchmark::DoNotOptimize(p.Value());
        });
        // Leaving here keeps this side from reaching the shared Finish at the bottom, which would
        // report the same timer a second time.
        return;
    } else {
        for (auto _ : state) {
            int value = 0;
            for (int i = 0; i < 10; ++i) {
                // Built inside the loop so that each step pays for making its callable, as each
                // Then does.
                std::function<int(int)> step = [](int v) { return v + 1; };
                // Makes the compiler treat the callable as seen from outside, so it can't fold the
                // ten calls into a constant.
                benchmark::DoNotOptimize(step);
                value = step(value);
            }
            benchmark::DoNotOptimize(value);
        }
    }
    timer.Finish("PromiseThen10Resolved", ours);
}

void BM_PromiseThen10Pending(benchmark::State& state, bool ours) {
    PairTimer timer(state);
    if (ours) {
        for (auto _ : state) {
            Promise<int> source;
            // The copy refers to the same pending promise. p then moves along to the tail of the
            // chain while source keeps the head, which is the one that must be resolved.
            auto p = source;
            for (int i = 0; i < 10; ++i) p = p.Then([](int v) { return v + 1; });
            // Nothing has a value until this call: 0 enters at the head, passes ten steps, and p
            // holds 10 when Value reads it.
            source.Resolve(0);
            benchmark::DoNotOptimize(p.Value());
        }
        timer.Finish("PromiseThen10Pending", true);
        bench_pairs::CountAllocations(state, 100, [] {
            Promise<int> source;
            auto p = source;
            for (int i = 0; i < 10; ++i) p = p.Then([](int v) { return v + 1; });
            source.Resolve(0);
            benchmark::DoNotOptimize(p.Value());
        });
        return;
    } else {
        for (auto _ : state) {
            int result = 0;
            // The innermost step writes through a reference, so result has to outlive the chain.
            std::function<void(int)> chain = [&result](int v) { result = v; };
            for (int i = 0; i < 10; ++i) {
                // The old chain is moved into the new lambda before the assignment replaces it, so
                // each pass wraps one more layer around it. Capturing chain by reference instead
                // would make the step call itself without end.
                chain = [next = std::move(chain)](int v) { next(v + 1); };
            }
            chain(0);
            benchmark::DoNotOptimize(result);
        }
    }
    timer.Finish("PromiseThen10Pending", ours);
}

}  // namespace

// Each function is registered twice, and the bool picks the side. Both sides give Finish the same
// name, which is what ties the two results together.
BENCHMARK_CAPTURE(BM_PromiseThen10Resolved, ours, true);
BENCHMARK_CAPTURE(BM_PromiseThen10Resolved, peer, false);
BENCHMARK_CAPTURE(BM_PromiseThen10Pending, ours, true);
BENCHMARK_CAPTURE(BM_PromiseThen10Pending, peer, false);
