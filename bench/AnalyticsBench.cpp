// The analytics spine's hot paths: an event the send gate drops (limit
// 300 ns, no allocation), "inapp_purchase_received" with six sub-products
// built and passed (limit 3 us), one operation fanned out to three sinks
// (limit 10 us) and IsCutoffAnalyticDisable (limit 100 ns).

#include "BenchAllocations.h"
#include "analytics/core/GameAnalyticsGroup.h"
#include "tests/support/AnalyticsWire.h"

#include <benchmark/benchmark.h>

namespace {

// A sink that counts what reached it and keeps nothing.
class CountingSink final : public analytics::GenericAnalyticsSystem {
public:
    using GenericAnalyticsSystem::GenericAnalyticsSystem;
    // Counting is all the sink does, so the measured time belongs to the path that leads here. The
    // parameter pointer is only kept from being optimised away and is never followed, so null is
    // fine.
    void LogEventInternal(std::string_view, const analytics::ParameterMap* parameters) override {
        events += 1;
        benchmark::DoNotOptimize(parameters);
    }
    // Read after the timed loops to prove that events were dropped or delivered as the benchmark
    // intends.
    long events = 0;
};

// A tier-3 player who never paid: only the tier list passes.
void MakeTier3(test_support::AnalyticsWire& wire) {
    // The tier is written to the profile, where the sinks find it through the save manager they
    // share. Both callers do this before they build their sink.
    online::LocationDescription location;
    location.tier = 3;
    wire.saves.profile.Set("location_for_analytics", location);
}

void BM_AnalyticsEventDroppedByTheGate(benchmark::State& state) {
    test_support::AnalyticsWire wire;
    MakeTier3(wire);
    CountingSink sink(wire.context, wire.saves, wire.remote);
    analytics::GameAnalyticsGroup group({&sink});
    for (auto _ : state) group.LowOnCoins(3, 120);
    // A single event reaching the sink would mean the loop timed delivery instead of the drop, so
    // the count must still be zero.
    if (sink.events != 0) state.SkipWithError("the gate passed a dropped event");
    bench_pairs::CountAllocations(state, 1000, [&] { group.LowOnCoins(3, 120); });
}
BENCHMARK(BM_AnalyticsEventDroppedByTheGate);

void BM_AnalyticsPurchaseWithSixSubProducts(benchmark::State& state) {
    test_support::AnalyticsWire wire;
    CountingSink sink(wire.context, wire.saves, wire.remote);
    analytics::GameAnalyticsGroup group({&sink});
    meta::PremiumProduct product;
    product.Id = "bundle_big";
    product.Coins = 5000;
    product.EnergyHours = 24;
    // Three kinds of booster here and three of bonus below make the six sub-products. The amounts,
    // such as 2 or 4, do not add to that number.
    product.Boosters = {{core::BoosterType::Acceleration, 2, false},
                        {core::BoosterType::ProductionVan, 1, true},
                        {core::BoosterType::SuperWorker, 3, false}};
    product.Bonuses = {{core::BonusType::MultifunctionalHammer, 2},
                       {core::BonusType::FireworksStrikeBonus, 1},
                       {core::BonusType::CancelTask, 4}};
    for (auto _ : state) group.InAppPurchaseReceived(product, "sale_5", 9.99f);
    // MakeTier3 is not called here, as this event has to pass the gate. A count of zero would mean
    // only the refusal was timed.
    if (sink.events == 0) state.SkipWithError("nothing reached the sink");
}
BENCHMARK(BM_AnalyticsPurchaseWithSixSubProducts);

void BM_AnalyticsFanOutToThreeSinks(benchmark::State& state) {
    test_support::AnalyticsWire wire;
    CountingSink first(wire.context, wire.saves, wire.remote);
    CountingSink second(wire.context, wire.saves, wire.remote);
    CountingSink third(wire.context, wire.saves, wire.remote);
    // The three sinks share one context, save manager and remote, so they reach the same decision
    // about an event. The group holds their addresses, so they are declared before it and outlive
    // it.
    analytics::GameAnalyticsGroup group({&first, &second, &third});
    const analytics::AnalyticsItemMap reward{{analytics::EAnalyticsItemType::Coin, 50},
                                             {analytics::EAnalyticsItemType::LifeRestore, 1}};
    for (auto _ : state) {
        group.AdRewardedVideoWatched(meta::EAdType::RewardedVideo, meta::EAdPlacement::DoubleCoins, std::nullopt,
                                     reward, 1);
    }
    // The third sink is last in the list, so an event counted there shows that the fan-out ran to
    // its end.
    if (third.events == 0) state.SkipWithError("nothing reached the last sink");
}
BENCHMARK(BM_AnalyticsFanOutToThreeSinks);

void BM_AnalyticsIsCutoffAnalyticDisable(benchmark::State& state) {
    test_support::AnalyticsWire wire;
    MakeTier3(wire);
    CountingSink sink(wire.context, wire.saves, wire.remote);
    // The check is called directly on the sink, which leaves out the cost of building an event and
    // passing it through a group.
    for (auto _ : state) benchmark::DoNotOptimize(sink.IsCutoffAnalyticDisable());
    bench_pairs::CountAllocations(state, 1000, [&] { benchmark::DoNotOptimize(sink.IsCutoffAnalyticDisable()); });
}
BENCHMARK(BM_AnalyticsIsCutoffAnalyticDisable);

}  // namespace
