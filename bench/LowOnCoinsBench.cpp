// The low-on-coins test on a coin change: the real handler over a profile,
// for a wallet above the threshold and for one below it on a level inside
// the band of the last report (the common cases; a report is at most once
// per eleven levels).

#include "BenchAllocations.h"
#include "analytics/core/AnalyticsSignals.h"
#include "analytics/reports/AnalyticsLowOnCoinsHandler.h"
#include "meta/economy/wallet/CoinSignals.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/AnalyticsWire.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct LowOnCoinsWorld {
    LowOnCoinsWorld() {
        bus.DeclareSignal<meta::CoinsUpdatedSignalPtr>();
        bus.DeclareSignal<analytics::LowOnCoinsSignal>();
        wire.saves.GetActiveStorage()->SetCurrentLevel(12);
        wire.saves.GetActiveStorage()->SetLatestLowOnCoinsLevel(8);
        handler = std::make_unique<analytics::AnalyticsLowOnCoinsHandler>(bus, 200, 10, wire.saves, wire.Group());
    }
    test_support::AnalyticsWire wire;
    platform::signals::SignalBus bus;
    std::unique_ptr<analytics::AnalyticsLowOnCoinsHandler> handler;
};

void Run(benchmark::State& state, int coins) {
    LowOnCoinsWorld world;
    const meta::CoinsUpdatedSignal signal{coins, true};
    for (auto _ : state) {
        world.handler->OnCoinsUpdated(signal);
        benchmark::ClobberMemory();
    }
    bench_pairs::CountAllocations(state, 1000, [&] { world.handler->OnCoinsUpdated(signal); });
    if (!world.wire.events().empty()) state.SkipWithError("reported inside the band");
}

void BM_LowOnCoinsTestAboveThreshold(benchmark::State& state) { Run(state, 5000); }
void BM_LowOnCoinsTestBelowThresholdInsideTheBand(benchmark::State& state) { Run(state, 150); }

BENCHMARK(BM_LowOnCoinsTestAboveThreshold);
BENCHMARK(BM_LowOnCoinsTestBelowThresholdInsideTheBand);

}  // namespace
