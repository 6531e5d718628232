// The store's hot paths: recording and granting one completed purchase
// (ProcessPurchasing: payer records, revenue, analytics, the grant, the save
// requests; limit 50 µs, no icons), and the price refresh of 30 products from
// the store's localised prices (hundredths and the label; limit 1 ms).

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "app/scenes/SceneManagerSignals.h"
#include "core/culture/CurrencyFormatter.h"
#include "fx/audio/AudioSignals.h"
#include "meta/economy/wallet/CoinSignals.h"
#include "meta/economy/wallet/CurrencyManager.h"
#include "meta/economy/wallet/EconomicSystem.h"
#include "meta/store/PremiumMarket.h"
#include "meta/store/PremiumMarketSignals.h"
#include "meta/store/StorePrice.h"
#include "meta/store/purchases/IReceiptValidator.h"
#include "meta/store/purchases/InAppManager.h"
#include "meta/store/sales/ISaleManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/purchases/LocalStorePurchasing.h"
#include "platform/signals/SignalBus.h"
#include "save/SaveSignals.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/meta/store/StoreFakes.h"
#include "tests/support/FakeBoosters.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Checks nothing: the bench times what follows a verified receipt.
struct NoCheck final : meta::IReceiptValidator {
    // Calls neither callback, so a receipt handed to it is never reported as verified or refused.
    // The purchase bench doesn't wait for one: it calls ProcessPurchasing directly.
    void Check(const meta::BuyResultArgs&, Verified, Refused) override {}
};

// A premium market on test doubles and a local store. The constructor goes from the signals to the
// services and ends with the market, which takes references to nearly all the rest; a service
// added for the market has to be made before it.
struct StoreRig : test_support::HostHarness {
    StoreRig() {
        bus.DeclareSignal<meta::PremiumMarketInitializedSignal>();
        bus.DeclareSignal<meta::PremiumMarketUpdatedSignal>();
        bus.DeclareSignal<meta::PremiumMarketIAPPurchaseSignal>();
        bus.DeclareSignal<meta::DefereedProductAdded>();
        bus.DeclareSignal<online::RemoteSettingsLoadedSignal>();
        bus.DeclareSignal<online::LevelGroupChangedSignal>();
        bus.DeclareSignal<online::ABTestSettingsChangedSignal>();
        bus.DeclareSignal<app::SceneLoadedSignal>();
        bus.DeclareSignal<save::SaveReloadSignal>();
        bus.DeclareSignal<fx::UIAudioPlaySignal>();
        bus.DeclareSignal<meta::CoinsUpdatedSignalPtr>();
        // The two managers made with AddComponent belong to their scene objects, so the rig keeps
        // plain pointers and never deletes them.
        async = &platform::engine::SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
        economy = std::make_unique<meta::EconomicSystem>(bus, saves, store_test::StoreEconomics());
        purchasing = std::make_unique<platform::purchases::LocalStorePurchasing>(
            host().Dispatcher(), platform::purchases::LocalStoreSettings{}, "org.example.game");
        inApp = &platform::engine::SceneObject::Create("InAppManager").AddComponent<meta::InAppManager>();
        // The component is created without arguments and gets its collaborators here, so the
        // purchasing object it dereferences must already exist.
        inApp->Construct(analyticsGroup, bus, network, core::GameVersion{}, *purchasing, nullptr);
        // Dereferences async, inApp and economy, which are null until the lines above have set
        // them.
        market = std::make_unique<meta::PremiumMarket>(*async, bonuses, boosters, wallet, nullptr, analyticsGroup, state,
                                                       core::GameVersion{}, *inApp, network, nullptr, saves, bus,
                                                       nullptr, lives, sales, *economy, nullptr, currency, check,
                                                       nullptr);
        state.state = save::GameState::Gameplay;
    }
    ~StoreRig() override {
        // The market goes first because it was given the two scene components that DestroyScenes()
        // takes away; left to the member destructors, it would outlive them.
        market.reset();
        DestroyScenes();
    }

    // Declared ahead of the objects that are given it, and so destroyed after them.
    platform::signals::SignalBus bus;
    test_support::ProfileSaveManager saves;
    test_support::AnalyticsWire analytics;
    // Bound to the member above, so analytics has to stay declared before it.
    analytics::IGameAnalyticsGroup& analyticsGroup = analytics.Group();
    store_test::Network network;
    store_test::State state;
    store_test::Wallet wallet;
    store_test::Lives lives;
    store_test::Bonuses bonuses;
    test_support::FakeBoosterManager boosters;
    store_test::SaleSaves sales;
    meta::CurrencyManager currency{meta::CurrencyManager::Settings{}};
    NoCheck check;
    app::AsyncManager* async = nullptr;
    std::unique_ptr<meta::EconomicSystem> economy;
    std::unique_ptr<platform::purchases::LocalStorePurchasing> purchasing;
    meta::InAppManager* inApp = nullptr;
    std::unique_ptr<meta::PremiumMarket> market;
};

void BM_ProcessPurchasing(benchmark::State& state) {
    StoreRig rig;
    // Takes the third product of the test economics, so that list must hold at least three. The
    // arguments below carry the same product's id.
    meta::PremiumProduct& bundle = *rig.market->GetProducts()[2];
    meta::BuyResultArgs args;
    args.Id = bundle.Id;
    // Parsed from text into a decimal, which keeps 2.99 exact where a binary double could not.
    // This is done once, outside the timing.
    args.Price = core::Decimal::Parse("2.99");
    args.TransactionId = "GPA.0001";
    for (auto _ : state) {
        // Enters after the store and the receipt check, with the same transaction id on every
        // pass, so the figure holds only the handling of a completed purchase.
        rig.market->ProcessPurchasing(bundle, args, {}, {}, true, false);
        // The analytics group keeps every report; a long run would time its growth.
        rig.analytics.Clear();
        // Save requests pile up in the test manager in the same way. Both clears run inside the
        // timed loop and are a part of the figure.
        rig.saves.saves.clear();
    }
}
BENCHMARK(BM_ProcessPurchasing);

// The start routine's price pass over 30 products: the store's decimal
// price to hundredths, and its label in the store's currency.
void BM_RefreshPricesOf30Products(benchmark::State& state) {
    std::vector<meta::PremiumProduct> products(30);
    std::vector<core::Decimal> prices;
    for (int i = 0; i < 30; ++i) {
        products[i].Id = "product_" + std::to_string(i);
        // An unscaled number with two decimal places: i = 0 gives 0.99 and i = 29 gives 2999, that
        // is 29.99. The prices are made before the loop, so building them isn't timed.
        prices.push_back(core::Decimal(99 + 100 * i, 2));
    }
    for (auto _ : state) {
        for (int i = 0; i < 30; ++i) {
            // Turns the decimal back into whole hundredths, so 29.99 becomes 2999.
            products[i].Price = meta::StorePrice::Hundredths(prices[i]);
            // Odd indexes are in euros and even ones in dollars, fifteen of each, so the currency
            // changes with every product. Each pass overwrites the labels of the one before.
            products[i].PriceTitle = core::CurrencyFormatter::GetCurrencyString(prices[i], i % 2 ? "EUR" : "USD");
        }
        benchmark::DoNotOptimize(products.data());
    }
}
// The reported time is for the whole pass; divide it by 30 for one product.
BENCHMARK(BM_RefreshPricesOf30Products);

}  // namespace
