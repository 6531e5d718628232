// The sale manager's run against the local server: the configuration's
// arrival, the start-up restore, closing by time, purchase and refusal, and
// the store prices of the sale products.

#include "tests/meta/store/sales/SaleWorld.h"

namespace sale_test {
namespace {

const std::string kLaunch = Entry("welcome", R"("placement": "launch", "duration": "48", "loop": "-")",
                                  Product("sale_5", 5, 50) + "," + Product("sale_10", 10, 60));

using SaleManagerTest = SaleWorld;

// With no records and no file on the server nothing is active, and the
// update still comes once the download has failed; entering the menu checks
// and finds no configuration.
TEST_F(SaleManagerTest, NoConfigurationAndNoRecordsStartsNothing) {
    StartRun();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(sales->GetActiveSale(), nullptr);
    EXPECT_EQ(sales->GetActiveProduct(), nullptr);
    EXPECT_TRUE(Logged("[SaleManager] Config not loaded. URL: " + urls.UrlGcdnPackServer +
                       "1.0.0.1/common/Android_GP/sale_v2_s1.json"));
    EnterMenu(save::GameState::Empty);
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(Logged("[SaleManager] Config is not loaded"));
    EXPECT_EQ(sales->GetActiveSale(), nullptr);
}

// A new player: the file arrives, the launch sale starts as the file says,
// is stored, offers the cheapest product dearer than anything paid, and its
// products carry the store prices in hundredths (4.99 is 499).
TEST_F(SaleManagerTest, ANewPlayerGetsTheLaunchSaleWithStorePricesInHundredths) {
    PutConfig(Config({kLaunch}));
    StartRun();
    EXPECT_TRUE(Logged("[SaleManager] Sale config found on remote and valid."));
    ASSERT_EQ(ActiveName(), "welcome");
    const auto active = sales->GetActiveSale();
    EXPECT_FALSE(active->IsFirstShow);
    EXPECT_EQ(active->StartDate, meta::kMinDateTime);
    EXPECT_EQ(active->Duration, core::TimeSpan(48h));
    ASSERT_EQ(active->Products.size(), 2u);
    EXPECT_EQ(active->Products[0]->Price, 499);
    EXPECT_EQ(active->Products[1]->Price, 999);
    EXPECT_EQ(active->Products[0]->PriceTitle, "$4.99");
    EXPECT_TRUE(active->IsInitialized());
    EXPECT_EQ(sales->GetActiveProduct()->Id, "sale_5");
    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Name, "welcome");
    EXPECT_EQ(stored[0].Products[1]->Discount, 60);
    EXPECT_EQ(stored[0].Products[1]->Economy, "current");
}

// The variant of the SalesGroup test names the file; without it "s1".
TEST_F(SaleManagerTest, TheConfigurationAddressFollowsTheVersionAndPlatform) {
    StartRun();
    EXPECT_EQ(sales->ConfigUrl(), urls.UrlGcdnPackServer + "1.0.0.1/common/Android_GP/sale_v2_s1.json");
    EXPECT_EQ(sales->ArtUrl("window.png"), urls.UrlGcdnPackServer + "1.0.0.1/common/window.png");
}

// A price with no currency is not initialised in a production build, so the
// sale is not ready to be shown; a QA build takes it.
TEST_F(SaleManagerTest, AProductWithoutCurrencyIsNotInitialisedOutsideQa) {
    PutConfig(Config({kLaunch}));
    prices.currency.clear();
    StartRun();
    ASSERT_EQ(ActiveName(), "welcome");
    EXPECT_FALSE(sales->GetActiveSale()->IsInitialized());
    EXPECT_TRUE(Logged("[PremiumMarket] Currency is null or empty product sale_5"));
}

// Outside QA a check waits for the purchase service; nothing starts and no
// update is sent until it is ready.
TEST_F(SaleManagerTest, ACheckBeforeThePurchaseServiceIsReadyIsRejected) {
    PutConfig(Config({kLaunch}));
    prices.initialized = false;
    StartRun();
    EXPECT_EQ(updates, 1) << "only the download's own update";
    EXPECT_TRUE(Logged("[SaleManager] IAP not initialized, reject"));
    EXPECT_EQ(sales->GetActiveSale(), nullptr);
    prices.initialized = true;
    EnterMenu(save::GameState::Empty);
    EXPECT_EQ(ActiveName(), "welcome");
}

// A file that does not read empties the whole download cache and checks; one
// that reads but is invalid changes nothing and checks nothing.
TEST_F(SaleManagerTest, BrokenAndInvalidFilesAreHandledApart) {
    PutConfig("{\"sales\": [");
    StartRun();
    EXPECT_TRUE(Logged("[SaleManager] Sale config broken, clear local data. Exception: "));
    EXPECT_TRUE(Logged("[SaleManager] Config is not loaded"));
    EXPECT_EQ(updates, 2) << "the check's and the download's";

    PutConfig(Config({Entry("nameless", R"("placement": "")")}));
    Restart();
    EXPECT_TRUE(Logged("[SaleManager] Sale config found on remote and invalid."));
    EXPECT_EQ(sales->ServerSaleConfigs(), nullptr);
    EXPECT_EQ(sales->GetActiveSale(), nullptr);
}

// The start-up restore: which stored sale is active after a restart, and
// which the restore check closes at once (one never shown: its countdown
// never started).
TEST_F(SaleManagerTest, TheStartUpRestoreKeepsOnlySalesStillRunning) {
    struct Case {
        const char* what;
        std::string duration;
        bool shown;
        std::chrono::hours startedAgo;
        bool infinite;
        bool payer;
        bool activeAtStart;
        bool activeAfterCheck;
    };
    const std::vector<Case> cases{
        {"shown, within its time", "48", true, 10h, false, false, true, true},
        {"shown, its time over", "48", true, 50h, false, false, false, false},
        {"never shown, within its time", "48", false, 10h, false, false, true, false},
        {"momentary: no time to run after a restart", "0", false, 0h, false, false, false, false},
        {"infinite, player never paid", "0", false, 100h, true, false, true, true},
        {"infinite, player paid", "0", false, 100h, true, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        saves.profile.SetSalesV2<meta::SaleV2>({});
        saves.profile.SetLastTimeEndSale(0.0);
        if (c.payer) saves.profile.SetIsPayUser();
        PutConfig(Config({Entry("kept", R"("placement": "launch", "duration": ")" + c.duration +
                                            R"(", "infinite_sale": )" + (c.infinite ? "1" : "0"))}));
        Restart();
        ASSERT_EQ(ActiveName(), c.payer ? "" : "kept");
        if (c.shown) Show();
        sales->SaveSales();
        clock.Advance(c.startedAgo);
        // The file is gone: what is active comes from the records alone.
        PutConfig("{}");
        const int closes = CountLogged("[SaleManager] Sale kept closed");
        Restart(false);
        Settle(3);
        EXPECT_EQ(ActiveName(), c.activeAfterCheck ? "kept" : "") << "after the restore check";
        const bool closedByRestore = c.activeAtStart && !c.activeAfterCheck;
        EXPECT_EQ(CountLogged("[SaleManager] Sale kept closed") - closes, closedByRestore ? 1 : 0);
        if (closedByRestore) {
            EXPECT_TRUE(Stored()[0].IsPurchased);
            EXPECT_EQ(saves.profile.GetLastTimeEndSale(), clock.GetTotalSeconds());
        }
    }
}

// Records whose products lack an economy group are dropped and leave the
// profile with the next save.
TEST_F(SaleManagerTest, RecordsWithoutEconomyGroupAreDropped) {
    meta::SaleV2 old;
    old.Name = "old";
    old.Duration = 48h;
    old.LastShowTime = std::chrono::time_point_cast<std::chrono::milliseconds>(clock.local);
    old.Products.push_back(std::make_shared<meta::SaleManager::Sale>());
    saves.profile.SetSalesV2<meta::SaleV2>({old});
    StartRun();
    EXPECT_TRUE(sales->GetSales().empty());
    EXPECT_EQ(sales->GetActiveSale(), nullptr);
    sales->SaveSales();
    EXPECT_TRUE(Stored().empty());
}

// The timer closes a shown sale once its time is over, stores the end and
// checks again; a sale never shown stays however old it is.
TEST_F(SaleManagerTest, TheTimerClosesOnlyShownSalesWhoseTimeIsOver) {
    PutConfig(Config({kLaunch}));
    StartRun();
    ASSERT_EQ(ActiveName(), "welcome");
    clock.Advance(100h);
    for (int i = 0; i < 130; ++i) Frame();
    EXPECT_EQ(ActiveName(), "welcome") << "never shown";

    const auto sale = sales->GetActiveSale();
    Show();
    clock.Advance(47h);
    for (int i = 0; i < 70; ++i) Frame();
    EXPECT_EQ(ActiveName(), "welcome");
    clock.Advance(1h + 1s);
    const int before = updates;
    for (int i = 0; i < 70; ++i) Frame();
    EXPECT_EQ(sales->GetActiveSale(), nullptr);
    EXPECT_TRUE(Logged("[SaleManager] Sale welcome closed"));
    EXPECT_TRUE(sale->IsPurchased);
    EXPECT_EQ(saves.profile.GetLastTimeEndSale(), clock.GetTotalSeconds());
    EXPECT_GT(updates, before);
    EXPECT_TRUE(Stored()[0].IsPurchased);
}

// Buying one of two products keeps the sale; the second ends it and stores
// the end. Buying out a sale that is not the active one leaves the active
// one on offer.
TEST_F(SaleManagerTest, PurchasesEndASaleOnlyWhenAllItsProductsAreBought) {
    PutConfig(Config({kLaunch}));
    StartRun();
    ASSERT_EQ(ActiveName(), "welcome");
    bus.Fire(meta::PremiumMarketIAPPurchaseSignal{"sale_5", "welcome"});
    EXPECT_EQ(ActiveName(), "welcome");
    bus.Fire(meta::PremiumMarketIAPPurchaseSignal{"sale_7", "welcome"});
    bus.Fire(meta::PremiumMarketIAPPurchaseSignal{"sale_10", "nobody"});
    EXPECT_EQ(ActiveName(), "welcome");
    EXPECT_LT(saves.profile.GetLastTimeEndSale(), 0.0);
    bus.Fire(meta::PremiumMarketIAPPurchaseSignal{"sale_10", "welcome"});
    EXPECT_EQ(sales->GetActiveSale(), nullptr);
    EXPECT_EQ(saves.profile.GetLastTimeEndSale(), clock.GetTotalSeconds());
    EXPECT_TRUE(Stored()[0].IsPurchased);
}

TEST_F(SaleManagerTest, BuyingOutAnotherSaleKeepsTheActiveOne) {
    meta::SaleV2 earlier;
    earlier.Name = "earlier";
    earlier.IsPurchased = true;
    auto product = std::make_shared<meta::SaleManager::Sale>();
    product->Id = "sale_2";
    product->Economy = "current";
    earlier.Products.push_back(product);
    saves.profile.SetSalesV2<meta::SaleV2>({earlier});
    PutConfig(Config({kLaunch}));
    StartRun();
    ASSERT_EQ(ActiveName(), "welcome");
    // A late purchase of the earlier sale (a deferred payment) arrives now.
    bus.Fire(meta::PremiumMarketIAPPurchaseSignal{"sale_2", "earlier"});
    EXPECT_EQ(ActiveName(), "welcome");
}

// Refusing a momentary sale stores the end time: the next sale waits four
// hours by the server clock.
TEST_F(SaleManagerTest, SkipEndsTheSaleAndStartsThePause) {
    PutConfig(Config({Entry("moment", R"("placement": "launch", "duration": "0")"),
                      Entry("later", R"("placement": "after_level", "duration": "24")")}));
    StartRun();
    ASSERT_EQ(ActiveName(), "moment");
    ASSERT_TRUE(sales->GetActiveSale()->IsMomentary());
    sales->Skip();
    EXPECT_EQ(sales->GetActiveSale(), nullptr);
    EXPECT_TRUE(Stored()[0].IsPurchased);
    clock.Advance(3h + 59min);
    EnterMenu(save::GameState::Victory);
    EXPECT_EQ(sales->GetActiveSale(), nullptr);
    EXPECT_TRUE(Logged("[SaleManager] Skip sale [later]. Aviability by time: False, by previous sales: True, , by language: True"));
    clock.Advance(1min + 1s);
    EnterMenu(save::GameState::Victory);
    EXPECT_EQ(ActiveName(), "later");
    sales->ResetTimerBetweenSales();
    EXPECT_EQ(saves.profile.GetLastTimeEndSale(), 0.0);
}

}  // namespace
}  // namespace sale_test
