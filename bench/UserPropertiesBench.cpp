// The user properties in the assembled game's menu (the road of the tests):
// a full refresh with its pushes, and one reaction (a medal count) with its
// push to the three sinks and the crash reports' metadata. The refresh
// pushes twice (the infinite-lives update pushes on its own).

#include "analytics/AnalyticsUserProperties.h"
#include "analytics/core/AnalyticsSignals.h"
#include "analytics/reports/AnalyticsPropertiesHandler.h"
#include "platform/signals/SignalBus.h"
#include "tests/apps/game/LevelRoad.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

void BM_UserPropertiesFullRefresh(benchmark::State& state) {
    game_test::LevelRoad road;
    if (!road.Boot() || !road.ToMenu()) {
        state.SkipWithError("the road did not reach the menu");
        return;
    }
    auto& handler = road.Project().Resolve<analytics::AnalyticsPropertiesHandler>();
    for (auto _ : state) handler.RefreshProperties();
    state.counters["properties"] =
        static_cast<double>(road.Project().Resolve<analytics::AnalyticsUserProperties>().GetDictionary().size());
}
BENCHMARK(BM_UserPropertiesFullRefresh)->Unit(benchmark::kMicrosecond);

void BM_UserPropertiesReactionWithItsPush(benchmark::State& state) {
    game_test::LevelRoad road;
    if (!road.Boot() || !road.ToMenu()) {
        state.SkipWithError("the road did not reach the menu");
        return;
    }
    auto& bus = road.Project().Bus();
    std::int64_t medals = 0;
    for (auto _ : state) bus.Fire(analytics::MedalUpdatedSignal{++medals});
    state.counters["properties"] =
        static_cast<double>(road.Project().Resolve<analytics::AnalyticsUserProperties>().GetDictionary().size());
}
BENCHMARK(BM_UserPropertiesReactionWithItsPush)->Unit(benchmark::kMicrosecond);

}  // namespace
