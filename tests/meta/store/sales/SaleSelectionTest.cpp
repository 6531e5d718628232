// Which configured sale a check starts: the filters, the orders, the
// placement, the pause between sales, the repeat rule, the language, the
// infinite entry and the economy group.

#include "tests/meta/store/sales/SaleWorld.h"
#include "meta/store/sales/SaleConfigV2.h"

#include "online/backend/records/LocationDescriptionJson.h"

namespace sale_test {
namespace {

// Each test writes a small configuration, starts a fresh manager over a prepared profile and reads
// back which entry, if any, became active. Pick does this in one call. It wipes the sale history,
// sets the state the player comes from, writes the file, restarts and returns the active name, so
// an empty string means nothing started. The profile, wallet, clock and language belong to the
// world and outlive a restart, so a test sets them before it calls Pick. Tests about repeats,
// pauses or a change within one run go on with EnterMenu on the same manager.
class SaleSelectionTest : public SaleWorld {
protected:
    // A fresh player's first check against this file, entering from `from`.
    std::string Pick(const std::vector<std::string>& entries, save::GameState from = save::GameState::Empty) {
        // The profile survives Restart, so without this reset an entry started by an earlier Pick
        // would still count under the repeat rule.
        saves.profile.SetSalesV2<meta::SaleV2>({});
        // Zero means no sale has ended lately, so the pause between sales holds nothing back.
        saves.profile.SetLastTimeEndSale(0.0);
        // This has to be set before Restart, because the check that reads it runs inside that
        // call.
        states.previous = from;
        PutConfig(Config(entries));
        Restart();
        return ActiveName();
    }
};

// JSON members without braces, so a test can append more with a leading comma. The launch
// placement matches Pick's default state, Empty.
const std::string kLaunchMembers = R"("placement": "launch", "duration": "24")";

TEST_F(SaleSelectionTest, TiesGoToTheLowerLevelThenToTheFileOrder) {
    EXPECT_EQ(Pick({Entry("b", kLaunchMembers + R"(, "min_level": 2)"), Entry("a", kLaunchMembers)}), "a");
    EXPECT_EQ(Pick({Entry("first", kLaunchMembers), Entry("second", kLaunchMembers)}), "first");
    // More triggers first, then the larger discount.
    EXPECT_EQ(Pick({Entry("coins", kLaunchMembers + R"(, "trigger_coins": "1000")"),
                    Entry("date_and_coins", kLaunchMembers + R"(, "trigger_coins": "1000", "trigger_date": "02-06-2025")")}),
              "date_and_coins");
    // Price, level and triggers are equal here, so only the discount, 70 against 20, can lift the
    // second entry over the first.
    EXPECT_EQ(Pick({Entry("small", kLaunchMembers, Product("sale_5", 5, 20)), Entry("big", kLaunchMembers, Product("sale_5", 5, 70))}),
              "big");
}

TEST_F(SaleSelectionTest, TriggersAndFiltersDecideWhoMayStart) {
    wallet.coins = 600;
    saves.profile.SetFailLevelCount(1, 1, save::ELevelType::Current);
    online::LocationDescription location;
    location.country = "DE";
    saves.profile.SetLocationInfo(location);
    // 4.0 is below the default product's price of 5, so what the player paid does not stop the
    // cases below.
    saves.profile.SetMaximumPayUser(4.0f);
    struct Case {
        const char* members;
        bool starts;
    };
    // With 600 coins a limit of 600 passes and 599 does not, so the limit itself is included.
    // Dates are day-month-year. At noon on 2 June a 48-hour sale from 1 June still runs, one from
    // 31 May ended at midnight, and one from 3 June has not begun. Country codes match in either
    // case. For non_payers_only, 2 admits this player, who never paid, while 1 and 3 do not. Entry
    // already writes min_level 1, so the min_level case relies on the later of two equal keys
    // winning.
    const std::vector<Case> cases{
        {R"("trigger_coins": "600")", true},
        {R"("trigger_coins": "599")", false},
        {R"("trigger_boosts": "0")", true},
        {R"("trigger_date": "01-06-2025")", true},
        {R"("trigger_date": "31-05-2025")", false},
        {R"("trigger_date": "03-06-2025")", false},
        {R"("trigger_date": "2025-06-02")", false},
        {R"("countries": ["de", "ru"])", true},
        {R"("countries": ["ALL"])", true},
        {R"("countries": ["RU"])", false},
        {R"("after_loss": 1)", true},
        {R"("after_loss": 2)", false},
        {R"("max_level": 1)", true},
        {R"("min_level": 2)", false},
        {R"("non_payers_only": 2)", true},
        {R"("non_payers_only": 1)", false},
        {R"("non_payers_only": 3)", false},
        {R"("ignore_max_price": 0)", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pick({Entry("x", std::string(R"("placement": "launch", "duration": "48", )") + c.members)}),
                  c.starts ? "x" : "")
            << c.members;
    }
    // The dearest product must cost more than the most the player paid.
    saves.profile.SetMaximumPayUser(5.0f);
    // The price of 5 equals the 5.0 paid, and equal is not dearer, so nothing starts. With
    // ignore_max_price set to 1 the same product is accepted.
    EXPECT_EQ(Pick({Entry("cheap", kLaunchMembers, Product("sale_5", 5, 50))}), "");
    EXPECT_EQ(Pick({Entry("cheap", kLaunchMembers + R"(, "ignore_max_price": 1)", Product("sale_5", 5, 50))}), "cheap");
    // 5.0 paid: the first product dearer than that is offered.
    Pick({Entry("two", kLaunchMembers, Product("sale_10", 10, 50) + "," + Product("sale_5", 5, 50))});
    EXPECT_EQ(sales->GetActiveProduct()->Id, "sale_10");
}

TEST_F(SaleSelectionTest, PayersAreToldApart) {
    // Marks the player as a payer, which turns the filter's results around: 1 now starts and 2
    // does not.
    saves.profile.SetIsPayUser();
    EXPECT_EQ(Pick({Entry("payers", kLaunchMembers + R"(, "non_payers_only": 1)")}), "payers");
    EXPECT_EQ(Pick({Entry("others", kLaunchMembers + R"(, "non_payers_only": 2)")}), "");
    EXPECT_EQ(Pick({Entry("endless", kLaunchMembers + R"(, "infinite_sale": 1)")}), "") << "a payer never gets the infinite sale";
}

TEST_F(SaleSelectionTest, LaunchSalesComeOnlyAtStartAndOthersOnlyAfterALevel) {
    // The launch entry stands first in the file, so when the other one wins it is through
    // placement and not file order.
    const std::vector<std::string> entries{Entry("launch", kLaunchMembers), Entry("after", R"("placement": "after_level")")};
    struct Case {
        save::GameState from;
        const char* chosen;
    };
    // LevelLoading and BoosterApplying count neither as a start nor as coming from a level, so
    // neither entry is chosen.
    for (const Case& c : {Case{save::GameState::Empty, "launch"}, Case{save::GameState::GameOver, "after"},
                          Case{save::GameState::Gameplay, "after"}, Case{save::GameState::Victory, "after"},
                          Case{save::GameState::PreGameplay, "after"}, Case{save::GameState::LevelLoading, ""},
                          Case{save::GameState::BoosterApplying, ""}}) {
        EXPECT_EQ(Pick(entries, c.from), c.chosen) << core::EnumToString(c.from);
    }
}

// "-" starts once; 24 may start again more than 24 hours after its last start.
TEST_F(SaleSelectionTest, TheLoopDecidesWhetherASaleComesBack) {
    // Both values go through the same steps, so the different ending comes from the loop alone.
    for (const char* loop : {"-", "24"}) {
        SCOPED_TRACE(loop);
        Pick({Entry("again", std::string(R"("placement": "after_level", "duration": "1", "loop": ")") + loop + "\"")},
             save::GameState::Victory);
        ASSERT_EQ(ActiveName(), "again");
        sales->Skip();
        clock.Advance(24h);
        EnterMenu(save::GameState::Victory);
        EXPECT_EQ(ActiveName(), "") << "24 hours are not more than 24";
        // At 24 hours and one second the limit of 24 is passed. The "-" entry still stays away.
        clock.Advance(1s);
        EnterMenu(save::GameState::Victory);
        EXPECT_EQ(ActiveName(), std::string(loop) == "-" ? "" : "again");
    }
}

TEST_F(SaleSelectionTest, ACustomSaleInAnotherLanguageIsPassedOver) {
    const std::string custom = kLaunchMembers + R"(, "is_custom_sale": true, "custom_sale_config": {"language": "DE",
        "window_image": "w.png", "close_image": "c.png", "close_area": {"x": 0, "y": 0, "w": 1, "h": 1},
        "window_image_area": {"x": 0, "y": 0, "w": 1, "h": 1}})";
    const std::string product = Product("sale_5", 5, 50, "current", R"(, "custom_pack_config": {"pack_image": "p.png",
        "buy_area": {"x": 0, "y": 0, "w": 1, "h": 1}, "pack_image_area": {"x": 0, "y": 0, "w": 1, "h": 1}})");
    EXPECT_EQ(Pick({Entry("german", custom, product)}), "");
    // The text must match the manager's message character for character, spelling and doubled
    // comma included. Time and previous sales are both True, which leaves the language as the one
    // reason for the skip.
    EXPECT_TRUE(Logged("[SaleManager] Skip sale [german]. Aviability by time: True, by previous sales: True, , by language: False"));
    localization.SelectAsset(core::ELanguage::DE);
    // No picture was put on the server, yet the sale becomes active: choosing a sale does not wait
    // for its art.
    EXPECT_EQ(Pick({Entry("german", custom, product)}), "german");
}

// The infinite entry comes to players who never paid when nothing else
// qualifies, from its level on and whatever the pause; each check builds it
// again. Like every entry it needs a product of the player's group.
TEST_F(SaleSelectionTest, TheInfiniteSaleFillsInForPlayersWhoNeverPaid) {
    const std::string endless = Entry("endless", R"("placement": "launch", "infinite_sale": 1, "min_level": 2)");
    EXPECT_EQ(Pick({endless}), "") << "below its level";
    saves.profile.SetCurrentLevel(2);
    // A sale that ended just now starts the pause. Pick would reset this time to zero, so the
    // steps are written out here instead.
    saves.profile.SetLastTimeEndSale(clock.GetTotalSeconds());
    PutConfig(Config({endless, Entry("later", R"("placement": "after_level")")}));
    saves.profile.SetSalesV2<meta::SaleV2>({});
    Restart();
    ASSERT_EQ(ActiveName(), "endless");
    const auto first = sales->GetActiveSale();
    EXPECT_TRUE(first->IsInfiniteSale);
    // Coming from Victory the "later" entry fits by placement, but the pause still holds it back,
    // so the infinite entry is built again.
    EnterMenu(save::GameState::Victory);
    EXPECT_EQ(ActiveName(), "endless");
    EXPECT_NE(sales->GetActiveSale(), first) << "rebuilt as a new record";
    // The rebuilt record replaces the old one, so repeated checks do not pile up records in the
    // list.
    EXPECT_EQ(sales->GetSales().size(), 1u);
    saves.profile.SetLastTimeEndSale(0.0);
    EnterMenu(save::GameState::Victory);
    EXPECT_EQ(ActiveName(), "later") << "a rested entry takes its place";

    // The level is 2 by now and the entry asks for 1, so the product's group is all that stands in
    // the way.
    EXPECT_EQ(Pick({Entry("endless", R"("placement": "launch", "infinite_sale": 1)",
                          Product("sale_5", 5, 50, "inflation"))}),
              "")
        << "another group's products are never offered";
    EXPECT_EQ(sales->GetActiveProduct(), nullptr);
}

// The held file is not cut to the group: after a change of group in the
// run, the new group's products are there.
TEST_F(SaleSelectionTest, AGroupChangeInTheRunFindsTheNewGroupsProducts) {
    const std::string both = Product("sale_5", 5, 50, "current") + "," + Product("sale_10", 10, 50, "inflation");
    Pick({Entry("both", R"("placement": "after_level", "duration": "1", "loop": "1")", both)}, save::GameState::Victory);
    ASSERT_EQ(ActiveName(), "both");
    ASSERT_EQ(sales->GetActiveSale()->Products.size(), 1u);
    EXPECT_EQ(sales->GetActiveProduct()->Id, "sale_5");
    sales->Skip();
    saves.profile.SetLastTimeEndSale(0.0);
    // The same manager goes on with the file it already holds. There is no new file and no
    // restart.
    economy.economy.Name = "inflation";
    // The loop of 1 needs more than one hour since the last start, and two hours clear it.
    clock.Advance(2h);
    EnterMenu(save::GameState::Victory);
    ASSERT_EQ(ActiveName(), "both");
    ASSERT_EQ(sales->GetActiveSale()->Products.size(), 1u);
    EXPECT_EQ(sales->GetActiveProduct()->Id, "sale_10");
    // The held configuration keeps both products, although each started sale carried just one.
    EXPECT_EQ(sales->ServerSaleConfigs()->sales[0].sale_products.size(), 2u);
}

// A check waits for a loaded, trusted server clock; meanwhile no second
// check runs.
TEST_F(SaleSelectionTest, ACheckWaitsForTheServerClock) {
    clock.trusted = false;
    PutConfig(Config({Entry("a", kLaunchMembers)}));
    // Waiting here would run into the ten-second limit, since the check cannot end while the clock
    // is untrusted.
    StartRun(false);
    Settle(10);
    EXPECT_TRUE(sales->IsCheckingInProgress());
    EXPECT_TRUE(Logged("[SaleManager] Check sale wait time load"));
    sales->CheckForStarting();
    Frame();
    EXPECT_TRUE(Logged("[SaleManager] Check already in progress, reject"));
    EXPECT_EQ(sales->GetActiveSale(), nullptr);
    clock.trusted = true;
    // No new check is requested. The first one was only waiting and finishes by itself once the
    // clock is trusted.
    EXPECT_TRUE(FramesUntil([&] { return !sales->IsCheckingInProgress(); }));
    EXPECT_EQ(ActiveName(), "a");
}

}  // namespace
}  // namespace sale_test
