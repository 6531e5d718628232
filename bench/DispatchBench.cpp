/*
 * Times one enqueue followed by one drain on the same thread, so the queue never holds more than
 * one task.
 */
#include "platform/dispatch/MainThreadDispatcher.h"

#include <benchmark/benchmark.h>

static void BM_DispatcherEnqueueDrain(benchmark::State& state) {
    platform::dispatch::MainThreadDispatcher dispatcher;
    int sink = 0;
    for (auto _ : state) {
        dispatcher.Enqueue([&sink] { ++sink; });
        dispatcher.Drain();
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_DispatcherEnqueueDrain);
