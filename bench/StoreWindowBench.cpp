// The store window on the assembled game in the menu: one show (the choice,
// the views from their pools, the start of the fade-in), then, untimed, its
// hide to the end, which returns every view. And one redraw of a pack view
// holding the shipped bundle (two boosters, two bonuses, lives).

#include "BenchAllocations.h"
#include "meta/store/PremiumMarket.h"
#include "tests/apps/game/LevelRoad.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/store/PremiumMarketItemPack.h"
#include "ui/windows/store/PremiumMarketWindow.h"

#include <benchmark/benchmark.h>

namespace {

bool ToMenu(game_test::LevelRoad& road, benchmark::State& state) {
    if (!road.Boot() || !road.ToMenu()) {
        state.SkipWithError("the game does not reach the menu");
        return false;
    }
    road.Step(120);
    return true;
}

void BM_StoreWindowShow(benchmark::State& state) {
    game_test::LevelRoad road;
    if (!ToMenu(road, state)) return;
    auto& windows = road.Project().Resolve<ui::WindowManager>();
    auto& store = road.Project().Resolve<ui::PremiumMarketWindow>();
    const auto showAndClose = [&](bool timed) {
        windows.Show<ui::PremiumMarketWindow>();
        if (timed) state.PauseTiming();
        windows.Hide<ui::PremiumMarketWindow>();
        road.Step(60);
        if (timed) state.ResumeTiming();
    };
    showAndClose(false);  // the first show fills the pools
    for (auto _ : state) showAndClose(true);
    state.counters["views"] = static_cast<double>(store.Items().size() + store.Packs().size());
    bench_pairs::CountAllocations(state, 20, [&] {
        windows.Show<ui::PremiumMarketWindow>();
        bench_pairs::g_countingAllocations = false;
        windows.Hide<ui::PremiumMarketWindow>();
        road.Step(60);
        bench_pairs::g_countingAllocations = true;
    });
}
BENCHMARK(BM_StoreWindowShow)->Unit(benchmark::kMicrosecond);

void BM_StorePackViewRedraw(benchmark::State& state) {
    game_test::LevelRoad road;
    if (!ToMenu(road, state)) return;
    auto& market = road.Project().Resolve<meta::PremiumMarket>();
    meta::PremiumMarket::ProductPtr bundle;
    for (const auto& product : market.GetProducts()) {
        if (product->IsPack()) bundle = product;
    }
    if (!bundle) {
        state.SkipWithError("the shipped store has no pack");
        return;
    }
    auto& pool = road.Project().Resolve<ui::PremiumMarketItemPack::Pool>();
    ui::PremiumMarketItemPack* pack = pool.Spawn(bundle, nullptr);
    for (auto _ : state) pack->UpdateItem();
    bench_pairs::CountAllocations(state, 100, [&] { pack->UpdateItem(); });
    pool.Despawn(pack);
}
BENCHMARK(BM_StorePackViewRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
