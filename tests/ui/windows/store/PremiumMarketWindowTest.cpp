// The store window through frames of the headless host: the choice of packs
// and coin items by purchase history, the fades one after another at the
// 0.6 threshold, the views' drawing, and the buy flow with each outcome.
#include "tests/ui/windows/store/StoreWindowFixture.h"

#include "app/text/LocalizationChangedSignal.h"
#include "platform/engine/objects/Object.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/GridLayoutGroup.h"
#include "platform/ui/layout/RectTransform.h"
#include "ui/windows/store/StoreViewLayout.h"
#include "devtools/ICheatSystem.h"

#include <gtest/gtest.h>

namespace ui_test {
namespace {

using ui::PremiumMarketItem;
using ui::PremiumMarketItemPack;
using State = ui::PurchaseResultWindow::WindowState;

// Tests share one pattern: they fill the fake shop and profile, call Build() to create the
// project, then show a window or spawn a view straight from its pool. Time moves through Step and
// StepSeconds, so a test can look at a fade or a pending purchase halfway. Views are read back by
// object path. The fake shop keeps a started purchase in shop.started until the test calls its
// success or failure callback, which is how the buy tests check the locked button before the
// outcome arrives. Tests that loop over cases keep one project, so views and windows are reused
// between rounds.
class PremiumMarketWindowTest : public StoreWindowFixture {
protected:
    // Runs a single frame after Show, so the views are placed but their fades have barely begun.
    // Build() must have run before.
    void ShowStore() {
        Common().Show<ui::PremiumMarketWindow>({ui::PremiumMarketWindow::PremiumMarketType::HardGems});
        Step(1);
    }
    // The path is relative to the view's own object and must lead to a child holding a Text, since
    // neither lookup is checked.
    std::string TextAt(platform::engine::Component& view, const std::string& path) {
        return view.gameObject().Find(path)->GetComponent<platform::ui::Text>()->text();
    }
    // Reads the object's own flag: a child can report active while its parent is hidden, which is
    // why some tests check both.
    bool ActiveAt(platform::engine::Component& view, const std::string& path) {
        return view.gameObject().Find(path)->activeSelf();
    }
    // Spawns a pack with no window involved. The view stays out of the pool until the test
    // despawns it, so a test about reuse must do that itself.
    PremiumMarketItemPack& SpawnPack(const FakeShop::ProductPtr& product) {
        return *project->Resolve<PremiumMarketItemPack::Pool>().Spawn(product, nullptr);
    }
};

TEST(StoreViewLayoutTest, CoinsAreGroupedByThreeWithABlank) {
    // Groups are counted from the right, so 1234567 splits into 1, 234 and 567. 999 is the largest
    // value without a blank, and the minus sign stays outside the grouping.
    const std::pair<long, const char*> cases[] = {{0, "0"}, {999, "999"}, {12345, "12 345"}, {1234567, "1 234 567"}, {-1500, "-1 500"}};
    for (const auto& [coins, text] : cases) EXPECT_EQ(ui::FormatCoins(coins), text) << coins;
}

// One purchase history and shop content with the choice expected from them. Packs and items are
// named by their coin amounts, listed in the order they are added to the shop.
struct SelectionCase {
    const char* name;
    bool payer;
    int maxBundle, maxHardPack;
    std::vector<int> packs, items;
    // Compared in display order, so {4, 3, 2} and {2, 3, 4} are different results.
    std::vector<int> shownPacks, shownItems;
};

TEST_F(PremiumMarketWindowTest, TheChoiceFollowsThePurchaseHistory) {
    // Positions count from 0 in ascending coin order. A new player with packs 100, 500, 1200, 3000
    // gets positions 0 and 2, with three packs 0 and 1, and with two none. A payer gets packs two
    // positions apart: {2, 4} are positions 1 and 3 of five, {3, 5} positions 2 and 4. With a
    // single pack the upper choice is position 0 and the lower would be -2, so {7} stands alone.
    const SelectionCase cases[] = {
        {"new player, four packs", false, 0, 0, {3000, 100, 1200, 500}, {10, 20, 30, 40}, {100, 1200}, {10, 20, 30}},
        {"new player, three packs", false, 0, 0, {100, 500, 1200}, {10}, {100, 500}, {10}},
        {"new player, two packs", false, 0, 0, {100, 500}, {}, {}, {}},
        {"payer at pack 0, five packs", true, 0, 0, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}, {2, 4}, {4, 3, 2}},
        {"payer at pack 3", true, 3, 2, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5, 6}, {3, 5}, {6, 5, 4}},
        // Fewer than the rule needs: positions below 0 are skipped.
        {"payer, one pack and two items", true, 0, 0, {7}, {1, 2}, {7}, {2, 1}},
        {"payer, two packs", true, 0, 0, {7, 8}, {}, {8}, {}},
    };
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The shop object outlives the round, so the products of the round before must go or they
        // would join this choice.
        shop.products.clear();
        if (c.payer) saves.profile.SetIsPayUser();  // the flag is never cleared: payers come last
        saves.profile.SetMaxBundle(c.maxBundle);
        saves.profile.SetMaxHardPack(c.maxHardPack);
        for (int coins : c.packs) shop.Add("pack" + std::to_string(coins), true, coins);
        for (int coins : c.items) shop.Add("item" + std::to_string(coins), false, coins);
        // Built in the first round and kept, so later rounds show the same window again with a
        // changed profile and shop.
        if (!project) Build();
        ShowStore();
        EXPECT_TRUE(Store().IsInitialized());
        EXPECT_EQ(CoinsOf(Store().Packs()), c.shownPacks);
        EXPECT_EQ(CoinsOf(Store().Items()), c.shownItems);
        Store().OnCloseClick();
        // Gives the closing time to finish. The views must be back in their pools before the next
        // round shows the store.
        StepSeconds(1.0f);
        EXPECT_TRUE(Store().Packs().empty()) << "every view went back to its pool";
    }
}

TEST_F(PremiumMarketWindowTest, TheFullStoreListsPacksLargestFirstForAPayer) {
    for (int coins : {500, 100, 3000}) shop.Add("pack" + std::to_string(coins), true, coins);
    for (int coins : {20, 10}) shop.Add("item" + std::to_string(coins), false, coins);
    Build();
    Common().Show<ui::PremiumMarketFullWindow>();
    Step(1);
    // The shop was filled as 500, 100, 3000, so this order comes from sorting and not from
    // insertion.
    EXPECT_EQ(CoinsOf(Full().Packs()), (std::vector<int>{100, 500, 3000}));
    Full().OnCloseClick();
    StepSeconds(1.0f);
    // Payer status changes between two showings, and the second Show has to lay out the packs
    // anew. The items stay in ascending order for a payer.
    Pay();
    Common().Show<ui::PremiumMarketFullWindow>();
    Step(1);
    EXPECT_EQ(CoinsOf(Full().Packs()), (std::vector<int>{3000, 500, 100}));
    EXPECT_EQ(CoinsOf(Full().Items()), (std::vector<int>{10, 20}));
}

TEST_F(PremiumMarketWindowTest, ViewsFadeInOneAfterAnotherOnceTheOneBeforeIsSixtyPercentOpaque) {
    // With four packs a new player is shown two, 100 and 1200. Together with the one item that
    // makes a chain of three fades: first pack, second pack, item.
    for (int coins : {100, 500, 1200, 3000}) shop.Add("pack" + std::to_string(coins), true, coins);
    shop.Add("item", false, 10);
    wallet.coins = 1234567;
    Build();
    ShowStore();
    EXPECT_EQ(TextAt(Store(), "Window/Header/Coins/Value"), "1 234 567");
    auto* first = Store().Packs()[0]->GetCanvasGroup();
    auto* second = Store().Packs()[1]->GetCanvasGroup();
    auto* item = Store().Items()[0]->GetCanvasGroup();
    // The flags gather a breach over the whole run, so a wrong order is reported once and not on
    // every frame it lasts.
    bool secondBeforeFirstReady = false, itemBeforeSecondReady = false;
    // The check comes before the step, so the state left by ShowStore is covered too. A view with
    // alpha above 0 has started, which is allowed once its predecessor has reached the threshold.
    for (int frame = 0; frame < 60; ++frame) {
        if (second->alpha() > 0 && first->alpha() < ui::PremiumMarketWindow::kFadeThreshold) secondBeforeFirstReady = true;
        if (item->alpha() > 0 && second->alpha() < ui::PremiumMarketWindow::kFadeThreshold) itemBeforeSecondReady = true;
        Step(1);
    }
    EXPECT_FALSE(secondBeforeFirstReady);
    EXPECT_FALSE(itemBeforeSecondReady);
    // The item is last in the chain, so full opacity here proves that the fades ran. Without this
    // the two flags would also stay false if nothing had faded at all.
    EXPECT_FLOAT_EQ(item->alpha(), 1.0f);
    EXPECT_FALSE(Store().IsFadingIn());
}

TEST_F(PremiumMarketWindowTest, TheStoresStartIsAwaitedAndTheTimeOnScreenIsReportedOnce) {
    shop.Add("item", false, 10);
    // Set before Build and the showing, so the window opens while the shop is still starting and
    // has to wait for it.
    shop.initialized = false;
    Build();
    ShowStore();
    StepSeconds(0.5f);
    EXPECT_FALSE(Store().IsInitialized());
    EXPECT_EQ(Store().Items().size(), 1u) << "placed while the store starts";
    shop.initialized = true;
    // The window notices the changed flag while frames run, so it needs steps before it counts as
    // initialized.
    Step(2);
    EXPECT_TRUE(Store().IsInitialized());
    StepSeconds(12.0f);
    Store().OnCloseClick();
    Store().Hide();  // already hiding: still showing, so it reports
    StepSeconds(1.0f);
    Store().Hide();  // closed: nothing
    EXPECT_EQ(analytics.CallsOf("ScreenVisit").size(), 1u);
    // Two calls: one for the close click and one for the Hide made while the window was still
    // closing. The last Hide finds it closed and adds none, while the visit itself is counted
    // once.
    EXPECT_EQ(analytics.CallsOf("ScreenSpentTime").size(), 2u);
}

struct LivesCase {
    int hours;
    std::string text;
    // When false, the text is not compared, because the lives block is hidden.
    bool shown;
};

TEST_F(PremiumMarketWindowTest, APackShowsLivesSlotsAndBadgesByItsProduct) {
    Build();
    // Builds the expected text from the same localization the view uses, so the cases test the
    // choice of number and unit and not the wording.
    const auto counted = [this](int number, const char* unit) {
        return std::to_string(number) + " " + localization._(number, unit);
    };
    // Up to 24 hours the label counts hours, above that whole days with the rest dropped: 25 / 24
    // and 47 / 24 both give 1, 48 / 24 gives 2. Zero hours hides the block.
    const LivesCase lives[] = {{24, counted(24, "ui.common.hours"), true}, {25, counted(1, "ui.common.days"), true},
                               {47, counted(1, "ui.common.days"), true}, {48, counted(2, "ui.common.days"), true},
                               {0, "", false}};
    for (const LivesCase& c : lives) {
        auto product = shop.Add("lives" + std::to_string(c.hours), true, 100);
        // Set before the spawn, because the view draws its product as it is spawned and the checks
        // follow without a frame in between.
        product->EnergyHours = c.hours;
        PremiumMarketItemPack& pack = SpawnPack(product);
        EXPECT_EQ(ActiveAt(pack, "Lives"), c.shown) << c.hours;
        if (c.shown) {
            EXPECT_EQ(TextAt(pack, "Lives/Value"), c.text) << c.hours;
        }
    }

    // Only Acceleration gets an icon. Of the three bonuses below, the two Acceleration entries
    // therefore take slots 0 and 1, kept apart and not summed to x5.
    bonuses.icons = {{core::BonusType::Acceleration, "bonus_acceleration"}};
    auto three = shop.Add("three", true, 100);
    three->Bonuses = {{core::BonusType::Acceleration, 2}, {core::BonusType::FireworksStrikeBonus, 4},
                      {core::BonusType::Acceleration, 3}};
    // The label names both badges, yet just PlayersChoice is shown: a pack carries one of the two.
    three->Label = "players_choice best_deal";
    PremiumMarketItemPack& pack = SpawnPack(three);
    // The firework has no market icon: it gets no slot.
    EXPECT_EQ(TextAt(pack, "Items/Slot0/Text"), "x2");
    EXPECT_EQ(TextAt(pack, "Items/Slot1/Text"), "x3");
    EXPECT_TRUE(ActiveAt(pack, "Items/Slot1"));
    EXPECT_FALSE(ActiveAt(pack, "Items/Slot2"));
    auto* grid = pack.gameObject().Find("Items")->GetComponent<platform::ui::GridLayoutGroup>();
    auto* rect = pack.gameObject().Find("Items")->GetComponent<platform::ui::RectTransform>();
    // The grid's height follows the filled slots: two cells and the one gap between them. Cells 50
    // high with a spacing of 10 would give 110.
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 2 * grid->cellSize().y + grid->spacing().y);
    EXPECT_TRUE(ActiveAt(pack, "PlayersChoice"));
    EXPECT_FALSE(ActiveAt(pack, "BestDeal"));
    EXPECT_TRUE(ActiveAt(pack, "NoAds"));

    // A pooled view takes the next product without the last one's slots.
    project->Resolve<PremiumMarketItemPack::Pool>().Despawn(&pack);
    Pay();
    auto none = shop.Add("none", true, 0);
    PremiumMarketItemPack& again = SpawnPack(none);
    EXPECT_FALSE(ActiveAt(again, "Items"));
    // Checked besides its parent, since a slot left active under the hidden Items block would
    // reappear with the next product that has bonuses.
    EXPECT_FALSE(ActiveAt(again, "Items/Slot0"));
    EXPECT_FALSE(ActiveAt(again, "Coins"));
    EXPECT_FALSE(ActiveAt(again, "NoAds")) << "a payer never sees it";
}

// A pack view keeps the texts it drew: another language or another product
// must still be looked up again.
TEST_F(PremiumMarketWindowTest, APackRedrawnInAnotherLanguageOrForAnotherProductTakesItsTexts) {
    app::LocalizationSystem::LocalizationAssetParams english = EnglishTexts();
    // The first entry spells out std::pair so that the element type can be deduced; the other
    // braces convert to it.
    for (const auto& [key, value] : {std::pair{"ui.market.pack.starter", "Starter"}, {"ui.market.pack.big", "Big"},
                                     {"ui.common.hours_genetiv", "hours"}}) {
        // Keys and Values are parallel lists matched by index, so both must grow together.
        english.Asset.Keys.push_back(key);
        english.Asset.Values.push_back(value);
    }
    app::LocalizationSystem::LocalizationAssetParams russian;
    russian.Asset.Id = "ru";
    // The key for the big pack is left out on purpose of the Russian texts: its name must later
    // come from the English asset.
    russian.Asset.Keys = {"ui.market.pack.starter", "ui.common.hours_genetiv"};
    russian.Asset.Values = {"Стартовый", "часа"};
    localization = app::LocalizationSystem(core::ELanguage::EN, {english, russian});
    Build();
    auto starter = shop.Add("starter", true, 100);
    starter->EnergyHours = 2;
    auto& pool = project->Resolve<PremiumMarketItemPack::Pool>();
    PremiumMarketItemPack& pack = SpawnPack(starter);
    EXPECT_EQ(TextAt(pack, "Name/Value"), "Starter");
    EXPECT_EQ(TextAt(pack, "Lives/Value"), "2 hours");
    // A redraw with nothing changed must leave the text as it was. This is the case where the kept
    // text may be used again.
    pack.UpdateItem();
    EXPECT_EQ(TextAt(pack, "Name/Value"), "Starter");

    localization.SelectAsset(core::ELanguage::RU);
    // Selecting the language does not go through the view; the signal on the project's bus is what
    // makes it redraw. The texts are checked at once, without a frame.
    project->Bus().Fire(app::LocalizationChangedSignal{});
    EXPECT_EQ(TextAt(pack, "Name/Value"), "Стартовый");
    EXPECT_EQ(TextAt(pack, "Lives/Value"), "2 часа");

    pool.Despawn(&pack);
    auto big = shop.Add("big", true, 100);
    big->EnergyHours = 3;
    PremiumMarketItemPack& again = SpawnPack(big);
    // The rest of the test is about texts left from the starter pack, so it means something only
    // if this is the very same view. That is why it stops here otherwise.
    ASSERT_EQ(&again, &pack) << "the pool hands the same view out again";
    EXPECT_EQ(TextAt(again, "Name/Value"), "Big") << "the default language's text";
    EXPECT_EQ(TextAt(again, "Lives/Value"), "3 часа");
}

TEST_F(PremiumMarketWindowTest, AViewWithoutAProductShowsNotAvailable) {
    Build();
    PremiumMarketItem& item = *project->Resolve<PremiumMarketItem::Pool>().Spawn(nullptr, nullptr);
    EXPECT_TRUE(ActiveAt(item, "NotAvailable"));
    EXPECT_FALSE(ActiveAt(item, "Buy"));
    EXPECT_FALSE(ActiveAt(item, "NoAds"));
    // Its buy tells of the network even with one.
    item.OnBuyButton();
    Step(1);
    EXPECT_TRUE(Dialog().IsShowing());
    EXPECT_EQ(Dialog().CurrentParams().DescriptionText, "ui.common.error.network");
    // The failed buy must release the button again, even though the Buy object itself is hidden
    // for this view.
    EXPECT_TRUE(Button(item, "Buy").Interactable());
}

struct BuyCase {
    const char* name;
    bool network;
    std::optional<meta::BuyRequestFailureReason> failure;  // none: success
    std::optional<State> result;                            // none: the error dialog
    // Read one second after the outcome, when a window that is closing has had time to go.
    bool storeOpenAfter;
};

TEST_F(PremiumMarketWindowTest, ABuyFromTheStoreEndsWithItsResultWindow) {
    shop.Add("coins_small", false, 500);
    Build();
    // The order is free, since each round sets the network itself and shows the store anew.
    // Success and the missing network both close the store, while the failures reported by the
    // shop leave it open for another try.
    const BuyCase cases[] = {
        {"success", true, std::nullopt, State::Success, false},
        {"cancelled", true, meta::BuyRequestFailureReason::UserCancelled, State::Cancel, true},
        {"duplicate", true, meta::BuyRequestFailureReason::DuplicateTransaction, State::Duplicate, true},
        {"declined", true, meta::BuyRequestFailureReason::PaymentDeclined, State::NoConnect, true},
        {"no network", false, std::nullopt, std::nullopt, false},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied so that index 0 below is this round's purchase.
        shop.started.clear();
        network.available = c.network;
        ShowStore();
        ui::PremiumMarketItem& item = *Store().Items().at(0);
        ui::UIButton2022& buy = Button(item, "Buy");
        buy.onClick().Invoke();
        buy.onClick().Invoke();  // a second press while the first runs starts nothing
        // With a network the purchase is still pending here, so the button must be locked. Without
        // one the buy has already ended and the button may be usable again, so that case is let
        // through.
        EXPECT_FALSE(buy.Interactable() && c.network);
        if (c.network) {
            ASSERT_EQ(shop.started.size(), 1u);
            EXPECT_EQ(shop.started[0].productId, "coins_small");
            // The test plays the shop's answer by calling the stored callback. The result window
            // must be up when the call returns, as no frame is stepped before the check.
            if (c.failure) shop.started[0].failure(*c.failure);
            else shop.started[0].success();
            EXPECT_TRUE(Result().IsShowing());
            EXPECT_EQ(Result().CurrentState(), *c.result);
        } else {
            EXPECT_TRUE(shop.started.empty());
            EXPECT_EQ(Dialog().CurrentParams().DescriptionText, "ui.common.error.network");
        }
        EXPECT_TRUE(buy.Interactable());
        StepSeconds(1.0f);
        EXPECT_EQ(Store().IsShowing(), c.storeOpenAfter);
        // Closes what the outcome left open, be it the store, the result window or the error
        // dialog, so the next round starts from an empty screen.
        Common().HideAll();
        StepSeconds(1.0f);
    }
    // Five cases less the one without a network. The calls add up over the rounds, and the second
    // presses add none.
    EXPECT_EQ(analytics.CallsOf("ClickBuyButton").size(), 4u);
}

TEST_F(PremiumMarketWindowTest, ASaleItemBuysTheSaleItWasGiven) {
    Build();
    auto sale = std::make_shared<meta::SaleV2>();
    sale->Name = "welcome";
    sale->CustomSaleSettings.emplace();
    // This is the name shown to the player, with markup in it to prove that it is escaped. The
    // sale's own Name, "welcome", goes to analytics.
    sale->CustomSaleSettings->Name = "<b>Big</b> sale";
    auto saleProduct = std::make_shared<meta::SaleManager::Sale>();
    saleProduct->Id = "sale_2";
    saleProduct->Coins = 2000;
    saleProduct->Discount = 40;
    auto& view = *project->Resolve<ui::PremiumMarketSaleItem::Pool>().Spawn(sale, saleProduct, saleProduct, nullptr);
    EXPECT_EQ(TextAt(view, "Name/Value"), "&lt;b&gt;Big&lt;/b&gt; sale") << "the remote name is plain text";
    EXPECT_EQ(TextAt(view, "Discount/Value"), "-40%");
    view.OnBuyButton();
    ASSERT_EQ(shop.started.size(), 1u);
    // Compares pointers: the shop must receive the very sale the view was spawned with, not an
    // equal copy.
    EXPECT_EQ(shop.started[0].sale, sale);
    EXPECT_TRUE(shop.started[0].fromMarket);
    EXPECT_EQ(analytics.CallsOf("ClickBuyButton").at(0), (std::vector<std::string>{"sale_2", "welcome", "shop"}));
}

// The pack and sale item rows of the buy flow: every outcome, and what the
// row requires missing, each with its window and its follow-up.
TEST_F(PremiumMarketWindowTest, APackOrSaleItemBuyEndsWithItsResultWindowOrItsError) {
    // Gives the store window an item of its own. The views bought from below come from their
    // pools, not from the window, but their outcome still decides whether the store closes.
    shop.Add("coins_small", false, 500);
    auto bundle = shop.Add("bundle_big", true, 3000);
    auto sale = std::make_shared<meta::SaleV2>();
    sale->Name = "welcome";
    auto saleProduct = std::make_shared<meta::SaleManager::Sale>();
    saleProduct->Id = "sale_2";
    saleProduct->Coins = 2000;
    Build();
    auto& packs = project->Resolve<PremiumMarketItemPack::Pool>();
    auto& saleItems = project->Resolve<ui::PremiumMarketSaleItem::Pool>();
    // One kind of view under test: how to spawn it and what the shop should receive when it is
    // bought.
    struct Row {
        const char* name;
        // Spawns the view, with what its row requires or without it; returns a despawn.
        std::function<std::pair<platform::engine::Component*, std::function<void()>>(bool)> spawn;
        std::string productId;
        // Stands for two expectations at once: the purchase carries the sale, and it is marked as
        // coming from the market.
        bool withSale;
    };
    const Row rows[] = {
        {"pack",
         [&](bool required) -> std::pair<platform::engine::Component*, std::function<void()>> {
             PremiumMarketItemPack* view = packs.Spawn(required ? bundle : nullptr, nullptr);
             // The despawn runs long after this lambda has returned, so it copies the view
             // pointer. The pool is taken by reference because it outlives the loop.
             return {view, [&packs, view] { packs.Despawn(view); }};
         },
         "bundle_big", false},
        {"sale item",
         [&](bool required) -> std::pair<platform::engine::Component*, std::function<void()>> {
             ui::PremiumMarketSaleItem* view =
                 saleItems.Spawn(required ? sale : nullptr, saleProduct, saleProduct, nullptr);
             return {view, [&saleItems, view] { saleItems.Despawn(view); }};
         },
         "sale_2", true},
    };
    struct Case {
        const char* name;
        bool network;
        bool required;
        std::optional<meta::BuyRequestFailureReason> failure;  // none: success
        std::optional<State> result;                            // none: the error dialog
        std::string error;                                      // the dialog's description
        bool storeOpenAfter;
    };
    // The missing case has a network, so its unknown error can't be mistaken for the network one.
    // Neither of the last two cases may reach the shop.
    const Case cases[] = {
        {"success", true, true, std::nullopt, State::Success, "", false},
        {"cancelled", true, true, meta::BuyRequestFailureReason::UserCancelled, State::Cancel, "", true},
        {"duplicate", true, true, meta::BuyRequestFailureReason::DuplicateTransaction, State::Duplicate, "", true},
        {"unavailable", true, true, meta::BuyRequestFailureReason::ProductUnavailable, State::NoConnect, "", true},
        {"no network", false, true, std::nullopt, std::nullopt, "ui.common.error.network", false},
        {"missing", true, false, std::nullopt, std::nullopt, "ui.common.error.unknown", false},
    };
    for (const Row& row : rows) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(row.name) + ", " + c.name);
            shop.started.clear();
            // Cleared so that the search for the failure line below sees this round's log alone.
            logHandler.lines.clear();
            network.available = c.network;
            ShowStore();
            auto [view, despawn] = row.spawn(c.required);
            ui::UIButton2022& buy = Button(*view, "Buy");
            buy.onClick().Invoke();
            buy.onClick().Invoke();  // a second press while the first runs starts nothing
            if (c.result) {
                EXPECT_FALSE(buy.Interactable());
                ASSERT_EQ(shop.started.size(), 1u);
                EXPECT_EQ(shop.started[0].productId, row.productId);
                EXPECT_EQ(shop.started[0].sale, row.withSale ? sale : nullptr);
                EXPECT_EQ(shop.started[0].fromMarket, row.withSale);
                if (c.failure) shop.started[0].failure(*c.failure);
                else shop.started[0].success();
                EXPECT_TRUE(Result().IsShowing());
                EXPECT_EQ(Result().CurrentState(), *c.result);
                // Each failure is logged, a cancel by the user included, and a success writes no
                // such line.
                EXPECT_EQ(logHandler.Holds("[PremiumMarket] FailureReason: "), c.failure.has_value());
            } else {
                EXPECT_TRUE(shop.started.empty());
                EXPECT_TRUE(Dialog().IsShowing());
                EXPECT_EQ(Dialog().CurrentParams().DescriptionText, c.error);
            }
            // Holds for both branches: whatever the outcome, the view can be bought from again.
            EXPECT_TRUE(buy.Interactable());
            StepSeconds(1.0f);
            EXPECT_EQ(Store().IsShowing(), c.storeOpenAfter);
            Common().HideAll();
            StepSeconds(1.0f);
            // Comes last because the button reference belongs to this view. Returned to its pool,
            // the view can serve the next round.
            despawn();
        }
    }
    const auto clicks = analytics.CallsOf("ClickBuyButton");
    // Two rows with four cases each that reach the shop. A fatal check, since front() and back()
    // need a list that is not empty.
    ASSERT_EQ(clicks.size(), 8u) << "one for each purchase started";
    // Product id, sale name and place. A pack has no sale, so its second value is empty.
    EXPECT_EQ(clicks.front(), (std::vector<std::string>{"bundle_big", "", "shop"}));
    EXPECT_EQ(clicks.back(), (std::vector<std::string>{"sale_2", "welcome", "shop"}));
}

// Views placed under the store window die with it: none goes back to its
// pool, and the pools go on handing out live views.
TEST_F(PremiumMarketWindowTest, ViewsDyingWithTheStoreWindowAreNotHandedBackToTheirPools) {
    for (int coins : {10, 20, 30}) shop.Add("item" + std::to_string(coins), false, coins);
    Build();
    ShowStore();
    auto& items = project->Resolve<PremiumMarketItem::Pool>();
    ASSERT_EQ(Store().Items().size(), 3u);
    // Counted while three views are out under the window, so these are the spare ones that should
    // survive it.
    const int kept = items.NumInactive();
    platform::engine::Object::Destroy(&Store().gameObject());
    // Lets the destruction take effect, with the views going down along with their parent.
    Step(2);
    // The message is evaluated only when the check fails, and then there is a first exception to
    // print.
    EXPECT_TRUE(logHandler.exceptions.empty()) << logHandler.exceptions.front();
    EXPECT_EQ(items.NumInactive(), kept) << "no dead view joined the pool";
    // Two more than the pool holds: with 4 spare views, 4 spawns empty it and 2 more make it
    // create new ones. Both sources must give live, active views.
    for (int i = 0; i < kept + 2; ++i) {
        PremiumMarketItem* item = items.Spawn(shop.products[0], nullptr);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->gameObject().IsBeingDestroyed());
        EXPECT_TRUE(item->gameObject().activeSelf());
        EXPECT_EQ(item->Product(), shop.products[0]);
    }
    EXPECT_TRUE(logHandler.exceptions.empty());
}

}  // namespace
}  // namespace ui_test
