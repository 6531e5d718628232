// The store against the local simulated app store and the backend's receipt
// check: the start with its prices, plain and sale purchases ending each way,
// duplicates, deferred purchases one per menu load (plain, sale, unknown), a
// game killed between payment and grant, restore, coin purchases and content
// grants.
#include "meta/store/StorePrice.h"
#include "meta/store/sales/SaleJson.h"
#include "tests/meta/store/StoreFixture.h"
#include "ui/windows/store/PurchaseResultWindow.h"

#include <optional>

namespace {

using meta::BuyRequestFailureReason;
using store_test::StoreFixture;
using WindowState = ui::PurchaseResultWindow::WindowState;

// Plays whole game runs against the simulated store. StartRun and EndRun bound one run, while the
// store's purchases, the profile and the wallet carry over to the next, so a purchase can be paid
// in one run and granted in another. Frames have to be stepped for the store's answers to arrive.
class PremiumMarketTest : public StoreFixture {
protected:
    static std::shared_ptr<meta::SaleV2> Sale(const std::string& name, const std::string& saleId) {
        auto product = std::make_shared<meta::SaleManager::Sale>();
        // Assigns only the base part of the sale product: 700 coins at a price of 500 hundredths.
        // What the sale type adds keeps its defaults until the id is set below.
        static_cast<meta::PremiumProduct&>(*product) =
            store_test::Product(saleId, meta::PremiumProductType::bundle, 700, 500);
        product->SaleId = saleId;
        auto sale = std::make_shared<meta::SaleV2>();
        sale->Name = name;
        sale->Products = {product};
        return sale;
    }
    // The small and the big coin pack bought while the store kept them
    // pending; the store completes them while no game runs, and the next
    // run starts with both deferred.
    void TwoPurchasesCompletedWhileTheGameWasAway() {
        StartRun();
        Outcome("pending");
        // The order matters: the tests count on the small pack being the older of the two.
        // Settling after each purchase lets it reach the store before the next begins.
        for (const char* id : {"coins_small", "coins_big"}) {
            market->PurchaseProduct({}, Table(id), [] {}, [](BuyRequestFailureReason) {});
            Settle(10);
        }
        // The run ends before the store completes the purchases, so no live request is left to
        // take them and the next run receives them as deferred.
        EndRun();
        server->TestCall("/test/store/complete", nlohmann::json::object());
        StartRun();
        Settle();
    }
    // Applying a deferred purchase includes the receipt check and takes several frames. The wallet
    // may be read only once this has returned.
    void MenuLoaded() {
        bus.Fire(app::SceneLoadedSignal{app::EScene::Menu});
        EXPECT_TRUE(FramesUntil([this] { return !market->IsApplyingDeferred(); }));
        Settle(5);
    }
};

TEST_F(PremiumMarketTest, TheStartGivesEachProductItsStorePriceInHundredthsAndKeepsThem) {
    StartRun();
    // 4.99 is 499 hundredths, not the whole part's 400.
    const struct {
        const char* id;
        int price;
        const char* title;
    } cases[] = {{"coins_small", 99, "$0.99"}, {"coins_big", 499, "$4.99"}, {"bundle_starter", 299, "$2.99"}};
    for (const auto& c : cases) {
        EXPECT_EQ(Table(c.id)->Price, c.price) << c.id;
        EXPECT_EQ(Table(c.id)->PriceTitle, c.title) << c.id;
    }
    // Kept in the profile in the order of the products, so index 1 is the big coin pack.
    const auto stored = saves.profile.GetActualPrices<meta::PremiumActualPrice>();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[1].Price, 499);

    // A later run whose store is out keeps retrying and meanwhile shows the kept prices.
    EndRun();
    server->TestCall("/test/store/available", {{"available", false}});
    StartRun(false);
    Settle(30);
    EXPECT_FALSE(market->IsInitialized());
    EXPECT_EQ(Table("coins_big")->PriceTitle, "$4.99");
    Ending refused;
    // No frame is stepped before the check below: a store that isn't ready refuses within the call
    // itself.
    market->PurchaseProduct({}, Table("coins_big"), [&] { refused.succeeded = true; },
                            [&](BuyRequestFailureReason reason) { refused.failed = reason; });
    EXPECT_EQ(refused.failed, BuyRequestFailureReason::NotInitialized);
    server->TestCall("/test/store/available", {{"available", true}});
    // Half a second beyond the retry interval, so the next attempt is sure to have begun.
    StepSeconds(10.5f);
    EXPECT_TRUE(FramesUntil([this] { return market->IsInitialized(); })) << "retried after 10 s";
}

TEST_F(PremiumMarketTest, APaidPurchaseIsGrantedOnceAfterTheReceiptCheckRecordedAndConsumed) {
    StartRun();
    const Ending ending = Buy("bundle_starter");
    ASSERT_TRUE(ending.succeeded);
    EXPECT_EQ(wallet.coins, 1000);
    EXPECT_EQ(boosters.GetBoosterCount(core::BoosterType::ProductionVan), 1);
    EXPECT_EQ(bonuses.counts[core::BonusType::Acceleration], 2);
    EXPECT_FLOAT_EQ(lives.hours, 2.0f);
    EXPECT_TRUE(saves.profile.GetIsPayUser());
    // After a single purchase the total and the largest payment are the same 2.99; the margin
    // allows for float rounding.
    EXPECT_NEAR(saves.profile.GetTotalRevenue(), 2.99f, 1e-4);
    EXPECT_NEAR(saves.profile.GetMaximumPayUser(), 2.99f, 1e-4);
    EXPECT_EQ(saves.profile.GetNumberOfPurchase(), 1);
    EXPECT_EQ(Reports("FirstPurchase"), 1);
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].ProductId, "bundle_starter");
    EXPECT_EQ(purchases[0].SaleId, "");
    // The caller hears of success before the store has consumed the purchase, so the store's state
    // is waited for and not read at once.
    ASSERT_TRUE(FramesUntil([this] { return StorePurchases()[0]["state"] == "consumed"; }));
    // Goes through every value reported so far, so that no part of a signed receipt ends up in
    // analytics.
    for (const auto& report : analyticsGroup.reports) {
        for (const std::string& value : report.Values) {
            EXPECT_EQ(value.find("signature"), std::string::npos) << report.Operation;
        }
    }
    // The second purchase of a kind raises its place among the packs.
    ASSERT_TRUE(Buy("coins_big").succeeded);
    EXPECT_EQ(saves.profile.GetMaxHardPack(), 1);
    // The bundle's 1000 coins plus 3000 from the big pack.
    EXPECT_EQ(wallet.coins, 4000);
}

TEST_F(PremiumMarketTest, EachFailedOutcomeReachesTheCallerAndShowsItsResultWithoutHoldingTheProduct) {
    StartRun();
    const struct {
        const char* outcome;
        BuyRequestFailureReason reason;
        WindowState shown;
    } cases[] = {
        {"cancel", BuyRequestFailureReason::UserCancelled, WindowState::Cancel},
        {"declined", BuyRequestFailureReason::PaymentDeclined, WindowState::NoConnect},
        {"unavailable", BuyRequestFailureReason::ProductUnavailable, WindowState::NoConnect},
        {"duplicate", BuyRequestFailureReason::DuplicateTransaction, WindowState::Duplicate},
    };
    // Each turn buys the same product again. If a failure left it held, the next turn would end as
    // a duplicate and not with its own reason.
    for (const auto& c : cases) {
        Outcome(c.outcome);
        const Ending ending = Buy("coins_small");
        ASSERT_TRUE(ending.failed.has_value()) << c.outcome;
        EXPECT_EQ(*ending.failed, c.reason) << c.outcome;
        EXPECT_EQ(ui::PurchaseResultWindow::OutcomeOf(*ending.failed), c.shown) << c.outcome;
        EXPECT_FALSE(inApp->IsDuplicated("coins_small")) << c.outcome;
    }
    EXPECT_EQ(wallet.coins, 0);
    // One report for each of the four outcomes, the player's own cancel included.
    EXPECT_EQ(Reports("InAppError"), 4);
    EXPECT_EQ(ui::PurchaseResultWindow::OutcomeOf(BuyRequestFailureReason::NotInitialized), WindowState::NoConnect);
    EXPECT_EQ(ui::PurchaseResultWindow::OutcomeOf(BuyRequestFailureReason::Steam_TransactionDeniedUser),
              WindowState::Cancel);
}

TEST_F(PremiumMarketTest, AFailedSalePurchaseIsMatchedOnItsProductIdAndASecondBuyWhileOpenIsADuplicate) {
    StartRun();
    auto sale = Sale("Spring", "sale_5");
    Outcome("cancel");
    Ending cancelled;
    market->PurchaseProduct({}, sale, sale->Products[0], true, [&] { cancelled.succeeded = true; },
                            [&](BuyRequestFailureReason reason) { cancelled.failed = reason; });
    ASSERT_TRUE(FramesUntil([&] { return cancelled.Done(); })) << "the store's \"lv_sale_5\" finds the request";
    EXPECT_EQ(cancelled.failed, BuyRequestFailureReason::UserCancelled);
    EXPECT_FALSE(inApp->IsDuplicated("sale_5"));
    // The pair ties the product to its sale while a purchase is open. A failed purchase must
    // remove it, or a later one could be taken for this sale.
    EXPECT_TRUE(market->SaleProductPairs().empty());

    // Pending keeps the first purchase open, so the second meets it still under way and is refused
    // before any frame is stepped.
    Outcome("pending");
    Ending first, second;
    market->PurchaseProduct({}, sale, sale->Products[0], true, [&] { first.succeeded = true; },
                            [&](BuyRequestFailureReason reason) { first.failed = reason; });
    market->PurchaseProduct({}, sale, sale->Products[0], true, [&] { second.succeeded = true; },
                            [&](BuyRequestFailureReason reason) { second.failed = reason; });
    EXPECT_EQ(second.failed, BuyRequestFailureReason::DuplicateTransaction);
    // The one report is from the cancelled purchase above.
    EXPECT_EQ(Reports("InAppError"), 1) << "a refused duplicate is not reported";
    // Writing the pair at the start, not at the end, is what lets a later run still know which
    // sale was paid for.
    EXPECT_EQ(saves.profile.GetSaleProductPairs<meta::SaleProductPair>().size(), 1u) << "saved as it starts";
    Settle();
    EXPECT_FALSE(first.Done());
}

TEST_F(PremiumMarketTest, ASaleKilledBetweenPaymentAndGrantIsGrantedOnceAsTheSaleAtTheNextMenu) {
    StartRun();
    auto sale = Sale("Spring", "sale_5");
    Outcome("pending");
    market->PurchaseProduct({}, sale, sale->Products[0], true, [] {}, [](BuyRequestFailureReason) {});
    Settle();
    // Ending the run while the purchase is pending stands for the killed game: the money is taken
    // but the callbacks never run.
    EndRun();
    server->TestCall("/test/store/complete", nlohmann::json::object());

    StartRun();
    Settle();
    EXPECT_EQ(market->DefereedProducts().size(), 1u) << "delivered with no request";
    EXPECT_EQ(wallet.coins, 0) << "nothing granted before the menu";
    MenuLoaded();
    EXPECT_EQ(wallet.coins, 700);
    ASSERT_EQ(purchases.size(), 1u);
    // The announcement carries the name of the sale, not the product's "sale_5". Only the saved
    // pair can supply it in this run.
    EXPECT_EQ(purchases[0].SaleId, "Spring");
    EXPECT_TRUE(market->DefereedProducts().empty());
    EXPECT_TRUE(market->SaleProductPairs().empty());
    ASSERT_TRUE(FramesUntil([this] { return StorePurchases()[0]["state"] == "consumed"; }));

    // A third run over the same store and profile: a consumed purchase must not be delivered and
    // granted again.
    EndRun();
    StartRun();
    MenuLoaded();
    EXPECT_EQ(wallet.coins, 700) << "granted once";
}

TEST_F(PremiumMarketTest, DeferredPurchasesAreAppliedOnePerMenuLoadOldestFirst) {
    TwoPurchasesCompletedWhileTheGameWasAway();
    ASSERT_EQ(market->DefereedProducts().size(), 2u);
    bus.Fire(app::SceneLoadedSignal{app::EScene::Level});
    Settle(10);
    EXPECT_EQ(wallet.coins, 0) << "only the menu applies them";
    MenuLoaded();
    EXPECT_EQ(wallet.coins, 500);
    MenuLoaded();
    // The small pack's 500 came first, then the big pack's 3000. Had both been applied at one
    // load, the check after the first would already show 3500.
    EXPECT_EQ(wallet.coins, 3500);
    EXPECT_TRUE(saves.profile.GetDefereedProducts<meta::BuyResultArgs>().empty());
}

// A paid purchase whose grant fails goes to the back so the others get
// their turn, and after three menu loads it is kept aside in the profile,
// not dropped.
TEST_F(PremiumMarketTest, ADeferredPurchaseWhoseGrantFailsIsTriedThriceThenKeptAside) {
    TwoPurchasesCompletedWhileTheGameWasAway();
    ASSERT_EQ(market->DefereedProducts().size(), 2u);
    // The wallet turns down exactly this amount, so the small pack fails at every try while the
    // big pack's 3000 goes through.
    wallet.refused = 500;  // the small pack's coins

    // Load 1 fails the small pack and puts it behind the big one, load 2 grants the big pack, load
    // 3 fails the small one a second time, and load 4 is its third try, after which it leaves the
    // list.
    MenuLoaded();
    EXPECT_EQ(wallet.coins, 0);
    ASSERT_EQ(market->DefereedProducts().size(), 2u);
    EXPECT_EQ(market->DefereedProducts().back().Id, "coins_small") << "the failed one waits behind the others";
    MenuLoaded();
    EXPECT_EQ(wallet.coins, 3000);
    MenuLoaded();
    ASSERT_EQ(market->DefereedProducts().size(), 1u) << "two tries so far";
    MenuLoaded();
    EXPECT_TRUE(market->DefereedProducts().empty());
    EXPECT_TRUE(saves.profile.GetDefereedProducts<meta::BuyResultArgs>().empty());
    // The list kept aside has its own key in the profile. The spelling is part of saved data and
    // must stay as it is.
    const auto kept = saves.profile.Get<save::List<meta::BuyResultArgs>>("defereed_products_kept", {});
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].Id, "coins_small");
    EXPECT_EQ(wallet.coins, 3000);
}

TEST_F(PremiumMarketTest, ADeferredPurchaseWithoutAValidReceiptIsNeverGranted) {
    StartRun();
    meta::BuyResultArgs forged;
    forged.Id = "coins_big";
    forged.Store = "GooglePlay";
    forged.Receipt = R"({"productId":"coins_big","orderId":"GPA.forged"})";
    forged.Signature = "AAAA";
    forged.TransactionId = "GPA.forged";
    // Put on the bus directly, as if the store had delivered it. The product is a real one, so the
    // receipt check alone stands between it and the 3000 coins.
    bus.Fire(meta::DefereedProductAdded{forged, meta::EProductSourceType::Simple});
    MenuLoaded();
    EXPECT_EQ(wallet.coins, 0);
    EXPECT_TRUE(purchases.empty());
    // A refused receipt is final, unlike a failed grant, which is tried again at later menu loads.
    EXPECT_TRUE(market->DefereedProducts().empty()) << "a refused receipt is dropped";
}

TEST_F(PremiumMarketTest, RestoreIsRefusedOffApplePlatformsAndCoinPurchasesGrantOnlyItems) {
    StartRun();
    bool failed = false;
    inApp->RestorePurchases([] {}, [&] { failed = true; });
    EXPECT_TRUE(failed);

    meta::PremiumProduct product = store_test::Product("coin_pack", meta::PremiumProductType::pack, 999, 300);
    // The first entry has a count of 0 and must give no booster and no report. The booster entry
    // of 2 and the bonus then make the two reports expected below.
    product.Boosters = {{core::BoosterType::ProductionVan, 0, false}, {core::BoosterType::ProductionVan, 2, false}};
    product.Bonuses = {{core::BonusType::Acceleration, 3}};
    bool bought = false, poor = false;
    // One coin short of the price of 300, so the purchase fails and nothing is taken.
    wallet.coins = 299;
    market->PurchaseHardProduct({}, product, [&] { bought = true; }, [&] { poor = true; });
    EXPECT_TRUE(poor && !bought);
    wallet.coins = 350;
    market->PurchaseHardProduct({}, product, [&] { bought = true; }, [&] { poor = true; });
    EXPECT_TRUE(bought);
    // 350 less 300 leaves 50. The product's own 999 coins stay out, or coins could be bought with
    // coins at a profit.
    EXPECT_EQ(wallet.coins, 50) << "its own coins are not granted";
    EXPECT_EQ(boosters.GetBoosterCount(core::BoosterType::ProductionVan), 2);
    EXPECT_EQ(bonuses.counts[core::BonusType::Acceleration], 3);
    EXPECT_EQ(Reports("ItemPurchase"), 2) << "the empty entry is skipped";
}

TEST_F(PremiumMarketTest, AContentGrantGivesTheProductAndReportsItsPriceInCurrencyUnits) {
    StartRun();
    meta::PremiumProduct product = store_test::Product("dlc_pack", meta::PremiumProductType::bundle, 250, 299);
    market->ProcessDlcPurchasing(product, "content_1");
    EXPECT_EQ(wallet.coins, 250);
    EXPECT_EQ(Reports("DLCPurchased"), 1);
    // Reads the last report, so the revenue has to be the final thing that the grant sends.
    const auto& revenue = analyticsGroup.reports.back();
    ASSERT_EQ(revenue.Operation, "LogRevenue");
    // The price of 299 hundredths goes out as the text "2.99", in the eighth value. The place in
    // the list is fixed, and adding a value before it would shift it.
    EXPECT_EQ(revenue.Values[7], "2.99");
    EXPECT_FALSE(saves.profile.GetIsPayUser()) << "no payer records";
    EXPECT_TRUE(purchases.empty());
}

TEST(StorePriceTest, HundredthsAreRoundedAndPrefixesPickTheirStore) {
    const struct {
        const char* price;
        int hundredths;
    } cases[] = {{"4.99", 499}, {"0.5", 50}, {"4.995", 500}, {"199", 19900}, {"0", 0}};
    // 4.995 must give 500, where cutting off would give 499. A price without a fraction is still
    // in whole units, so "199" gives 19900.
    for (const auto& c : cases) {
        EXPECT_EQ(meta::StorePrice::Hundredths(core::Decimal::Parse(c.price)), c.hundredths) << c.price;
    }
    meta::CustomStorePrefixes prefixes{{{"AppleAppStore", "com.game."}}};
    // The store's name is matched without regard to case. A store that has no prefix gets the id
    // back unchanged.
    EXPECT_EQ(prefixes.GetCustomProductId("appleappstore", "coins_1"), "com.game.coins_1");
    EXPECT_EQ(prefixes.GetCustomProductId("GooglePlay", "coins_1"), "coins_1");
}

}  // namespace
