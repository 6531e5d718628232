// The sale configuration's reading and validity check, the sale manager's
// per-frame tick with a sale on offer, and storing a picture of custom art.

#include "BenchAllocations.h"

#include "app/async/AsyncManager.h"
#include "app/flow/GameSignals.h"
#include "app/text/LocalizationSystem.h"
#include "app/version/UpdateManager.h"
#include "meta/economy/wallet/CurrencyManager.h"
#include "meta/store/PremiumMarketSignals.h"
#include "meta/store/sales/SaleConfigV2.h"
#include "meta/store/sales/SaleJson.h"
#include "meta/store/sales/SaleManager.h"
#include "meta/store/sales/SaleSignals.h"
#include "meta/store/sales/SaleV2.h"
#include "online/network/CacheableDownloadHandler.h"
#include "online/packs/UrlSettings.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/image/ImageEncoder.h"
#include "platform/signals/SignalBus.h"
#include "tests/meta/store/StoreFakes.h"
#include "tests/meta/store/sales/SaleFakes.h"
#include "tests/support/FakeBoosters.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// 50 entries of every kind of key: titles, codes, triggers and four
// products each with boosters.
std::string FiftyEntries() {
    // The text is glued together from raw strings, whose line breaks and indents are harmless JSON
    // whitespace. Only the name and the minimum level vary: the first entry is sale0 from level 1,
    // the last sale49 from level 50.
    std::string text = R"({"sales": [)";
    for (int i = 0; i < 50; ++i) {
        // The comma goes before every entry but the first, since JSON allows none after the last.
        // The products below follow the same rule.
        if (i) text += ",";
        text += R"({"titles": [{"language": "en", "title": "Sale"}, {"language": "ru", "title": "Скидка"}],
            "countries": ["ALL"], "currencies": ["usd", "eur"], "icon": "Default", "name": "sale)" + std::to_string(i) +
                R"(", "min_level": )" + std::to_string(1 + i) + R"(, "max_level": 0, "trigger_date": "01-06-2025",
            "trigger_coins": "500", "trigger_boosts": "-", "placement": "after_level", "duration": "48", "loop": "24",
            "non_payers_only": 0, "ignore_max_price": 0, "after_loss": 1, "infinite_sale": 0, "sale_products": [)";
        for (int p = 0; p < 4; ++p) {
            if (p) text += ",";
            // Four identical products per entry make 200 in the file. The boosters are an array
            // inside an array: one group holding two boosters, so 400 boosters are read in all.
            text += R"({"product_id": "sale_5", "price": 5, "analytics_price": "4.99", "hard": 4500, "discount": 40,
                "energy": 6, "header_custom_outline_color": "-", "economy": "current",
                "boosters": [[{"type": "StartPack", "count": 2}, {"type": "SuperWorker", "count": 1, "is_infinity": true}]]})";
        }
        text += "]}";
    }
    return text + "]}";
}

// The text is built once, outside the loop. Each iteration parses it from scratch and drops the
// result, so freeing the parsed entries is timed as well.
void BM_SaleConfigParse50(benchmark::State& state) {
    const std::string text = FiftyEntries();
    for (auto _ : state) benchmark::DoNotOptimize(meta::SaleArrayV2::FromJson(text));
}
BENCHMARK(BM_SaleConfigParse50)->Unit(benchmark::kMicrosecond);

// Parsed once before the loop, so only the check is timed, over and over on the same unchanged
// file.
void BM_SaleConfigIsValid50(benchmark::State& state) {
    const meta::SaleArrayV2 file = meta::SaleArrayV2::FromJson(FiftyEntries());
    for (auto _ : state) benchmark::DoNotOptimize(file.IsValid());
}
BENCHMARK(BM_SaleConfigIsValid50);

// A manager whose restored sale is on offer and shown; no content server.
struct SaleRig : test_support::HostHarness {
    // The order matters: the signals are declared before anything is built on the bus, the
    // downloads need the async component, and the sale is in the profile before the manager is
    // created and initialized.
    SaleRig() {
        bus.DeclareSignal<meta::SaleManagerUpdatedSignal>();
        bus.DeclareSignal<meta::SaleCustomArtUpdated>();
        bus.DeclareSignal<app::GameVersionChangedSignal>();
        // The scene object owns the component, so the raw pointer is only borrowed and is good
        // until DestroyScenes.
        async = &platform::engine::SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
        downloads = std::make_unique<online::CacheableDownloadHandler>(saves, *async, nullptr, bus);
        urls.UrlGcdnPackServer = "http://127.0.0.1:1/";
        meta::SaleV2 sale;
        sale.Name = "shown";
        // With the last show set to the clock's present time, none of the 48 hours has passed, so
        // the sale is still running when the manager takes it up.
        sale.Duration = std::chrono::hours(48);
        sale.IsFirstShow = true;
        // The explicit cast cuts the clock's reading down to whole milliseconds, the precision the
        // sale stores.
        sale.LastShowTime = std::chrono::time_point_cast<std::chrono::milliseconds>(clock.local);
        sale.StartDate = sale.LastShowTime;
        auto product = std::make_shared<meta::SaleManager::Sale>();
        product->Id = "sale_5";
        product->Economy = "current";
        sale.Products.push_back(product);
        saves.profile.SetSalesV2<meta::SaleV2>({sale});
        // The manager is built on this rig's own members, and downloads is dereferenced here, so
        // it must already exist.
        sales = std::make_unique<meta::SaleManager>(settings, saves, *async, urls, bus, clock, nullptr,
                                                    core::GameVersion{"1.0.0.1"}, prices, localization, wallet,
                                                    boosters, bonuses, states, space, nullptr, currency, *downloads,
                                                    nullptr, economy);
        sales->Initialize();
    }
    // Taken down against the order of construction: the manager first, as it was given the
    // downloads, then the downloads, as they were given the async component, and last the scenes
    // that own that component. Destroying the scenes earlier would leave the other two with a dead
    // component.
    ~SaleRig() override {
        sales->Dispose();
        sales.reset();
        downloads->Dispose();
        downloads.reset();
        DestroyScenes();
    }

    platform::signals::SignalBus bus;
    test_support::ProfileSaveManager saves;
    app::AsyncManager* async = nullptr;
    std::unique_ptr<online::CacheableDownloadHandler> downloads;
    online::UrlSettings urls;
    meta::SaleManagerSettings settings;
    sale_test::SaleClock clock;
    sale_test::StorePrices prices;
    app::LocalizationSystem localization{core::ELanguage::EN, {}};
    store_test::Wallet wallet;
    test_support::FakeBoosterManager boosters;
    store_test::Bonuses bonuses;
    sale_test::GameStates states;
    sale_test::FreeSpace space;
    meta::CurrencyManager currency{meta::CurrencyManager::Settings{}};
    sale_test::Economy economy;
    // Declared last, so that if the constructor throws, the manager is destroyed before the
    // members it was built on.
    std::unique_ptr<meta::SaleManager> sales;
};

// Tick is called directly in the loop, so the cost of a host frame isn't included.
void BM_SaleManagerTickWithActiveSale(benchmark::State& state) {
    SaleRig rig;
    // One whole frame runs before the check, giving the restored sale the chance to become the
    // active one.
    rig.Step();
    // Without an active sale the ticks would measure an idle manager, so the benchmark reports an
    // error instead of a misleadingly low time.
    if (!rig.sales->GetActiveSale()) state.SkipWithError("no active sale");
    for (auto _ : state) rig.sales->Tick();
    bench_pairs::CountAllocations(state, 1000, [&] { rig.sales->Tick(); });
}
BENCHMARK(BM_SaleManagerTickWithActiveSale);

// The picture is made by formula, so every run encodes the same bytes without needing an image
// file.
void BM_SaleArtEncodePng1024(benchmark::State& state) {
    platform::image::Texture2D picture;
    picture.width = 1024;
    picture.height = 1024;
    // Four bytes per pixel, 4,194,304 in all.
    picture.pixels.resize(1024 * 1024 * 4);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
        // A row is 1024 * 4 = 4096 bytes, so i / 4096 is the row number. Bytes rise by 7 along a
        // row and each row starts 13 higher: byte 0 is 0, byte 1 is 7, and byte 4096 is 13 once
        // the mask has cut the sum to eight bits. The encoder thus gets changing data rather than
        // one flat color.
        picture.pixels[i] = static_cast<std::uint8_t>((i * 7 + (i / 4096) * 13) & 0xFF);
    }
    for (auto _ : state) benchmark::DoNotOptimize(platform::image::EncodeToPNG(picture));
}
BENCHMARK(BM_SaleArtEncodePng1024)->Unit(benchmark::kMillisecond);

}  // namespace
