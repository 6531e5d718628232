// The store window on the assembled game in the menu: one show (the choice,
// the views from their pools, the start of the fade-in), then, untimed, its
// hide to the end, which returns every view; once on the shipped store (a new
// player sees two coin items) and once on a store of four packs and four coin
// items, where a new player's show places five views. One redraw of a pack view
// holding the shipped bundle (two boosters, two bonuses, lives). And one
// rebuild of the custom sale window for a sale of three products whose art
// has arrived (the packs made from their template, placed and drawn).

#include "BenchAllocations.h"
#include "meta/store/PremiumMarket.h"
#include "tests/apps/game/LevelRoad.h"
#include "meta/store/sales/CustomSaleSettings.h"
#include "meta/store/sales/SaleV2.h"
#include "platform/engine/objects/Object.h"
#include "platform/json/Json.h"
#include "tests/support/Paths.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/sales/SaleCustomWindow.h"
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

// Shows and hides the store window: timed from the show to its return.
void MeasureStoreShows(game_test::LevelRoad& road, benchmark::State& state) {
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
    windows.Show<ui::PremiumMarketWindow>();
    state.counters["views"] = static_cast<double>(store.Items().size() + store.Packs().size());
    windows.Hide<ui::PremiumMarketWindow>();
    road.Step(60);
    for (auto _ : state) showAndClose(true);
    bench_pairs::CountAllocations(state, 20, [&] {
        windows.Show<ui::PremiumMarketWindow>();
        bench_pairs::g_countingAllocations = false;
        windows.Hide<ui::PremiumMarketWindow>();
        road.Step(60);
        bench_pairs::g_countingAllocations = true;
    });
}

void BM_StoreWindowShow(benchmark::State& state) {
    game_test::LevelRoad road;
    if (!ToMenu(road, state)) return;
    MeasureStoreShows(road, state);
}
BENCHMARK(BM_StoreWindowShow)->Unit(benchmark::kMicrosecond);

// The shipped economy with three more packs and two more coin items in every
// table: a new player's show then takes two packs and three coin items.
std::string EconomyOfEightProducts() {
    platform::json::Json economy =
        platform::json::LoadFile(test_support::ContentDir() / "settings/EconomicSystemInstaller.json");
    for (auto& [name, table] : economy["Economics"].items()) {
        (void)name;
        platform::json::Json& products = table["PremiumMarketSettings"]["Products"];
        platform::json::Json pack;
        platform::json::Json item;
        for (const auto& product : products) {
            (product["Type"] == 0 ? pack : item) = product;
        }
        for (int i = 1; i <= 3; ++i) {
            platform::json::Json more = pack;
            more["Id"] = "bench_bundle_" + std::to_string(i);
            more["Coins"] = 1000 * (i + 1);
            products.push_back(more);
        }
        for (int i = 1; i <= 2; ++i) {
            platform::json::Json more = item;
            more["Id"] = "bench_coins_" + std::to_string(i);
            more["Coins"] = 5000 * i;
            products.push_back(more);
        }
    }
    return economy.dump();
}

void BM_StoreWindowShowFiveViews(benchmark::State& state) {
    game_test::LevelRoad road;
    road.Write("settings/EconomicSystemInstaller.json", EconomyOfEightProducts());
    if (!ToMenu(road, state)) return;
    MeasureStoreShows(road, state);
}
BENCHMARK(BM_StoreWindowShowFiveViews)->Unit(benchmark::kMicrosecond);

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

std::shared_ptr<meta::SaleCustomArt> BenchArt(const std::string& id, int width, int height) {
    auto art = std::make_shared<meta::SaleCustomArt>(id);
    art->CustomArtTexture2D = std::make_shared<platform::image::Texture2D>();
    art->CustomArtTexture2D->width = width;
    art->CustomArtTexture2D->height = height;
    art->CustomArtTexture2D->pixels.assign(static_cast<std::size_t>(width * height * 4), 255);
    return art;
}

void BM_CustomSaleWindowRebuildOfThreeProducts(benchmark::State& state) {
    game_test::LevelRoad road;
    if (!ToMenu(road, state)) return;
    auto* window = platform::engine::Object::FindObjectOfType<ui::SaleCustomWindow>(true);
    if (window == nullptr) {
        state.SkipWithError("the menu has no custom sale window");
        return;
    }
    auto sale = std::make_shared<meta::SaleV2>();
    sale->IsCustomSale = true;
    sale->Duration = std::chrono::hours(2);
    sale->CustomSaleSettings = meta::CustomSaleSettings("spring", "en", true, BenchArt("close.png", 90, 90),
                                                        {300, 400, 90, 90}, BenchArt("window.png", 700, 900),
                                                        {0, 0, 700, 900});
    for (int i = 0; i < 3; ++i) {
        auto product = std::make_shared<meta::SaleManager::Sale>();
        product->Id = "custom_" + std::to_string(i);
        product->PriceTitle = "$1.99";
        auto pack = std::make_shared<meta::CustomPackSettings>();
        pack->PackImage = BenchArt("pack_" + std::to_string(i) + ".png", 180, 400);
        pack->BuyImage = BenchArt("buy_" + std::to_string(i) + ".png", 180, 80);
        pack->PremiumMarketImage = BenchArt("store_" + std::to_string(i) + ".png", 64, 64);
        pack->TextSize = 40;
        product->CustomPackSettings = pack;
        sale->Products.push_back(product);
    }
    window->Show({std::any(ui::SaleCustomWindow::WindowParam{sale, sale->Products[0], false})});
    window->Hide();
    road.Step(60);
    int rebuilds = 0;
    for (auto _ : state) {
        window->OnSaleCustomArtUpdated();
        // The packs of the rebuild before go at the end of a frame.
        if (++rebuilds % 16 == 0) {
            state.PauseTiming();
            road.Step();
            state.ResumeTiming();
        }
    }
    state.counters["packs"] = static_cast<double>(window->Packs().size());
}
BENCHMARK(BM_CustomSaleWindowRebuildOfThreeProducts)->Unit(benchmark::kMicrosecond);

}  // namespace
