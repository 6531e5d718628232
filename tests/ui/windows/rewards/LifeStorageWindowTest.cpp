// The life storage window from its template over a storage and an ad that
// the test scripts: the free, paid and ad refills with each ad outcome, the
// storage tab's rows behind the progress bar, taking packs, updates while
// open, the countdown and the bot's close.
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "meta/economy/wallet/IEnergyMarket.h"
#include "platform/ui/graphics/Text.h"
#include "tests/ui/windows/rewards/EnergyStorageDoubles.h"
#include "tests/ui/windows/rewards/RewardWindowFixture.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/windows/level/IPremiumMarketOpener.h"
#include "ui/windows/rewards/IEnergyAds.h"
#include "ui/windows/rewards/LifeStorageWindow.h"
#include "ui/windows/tabs/WindowTab.h"
#include "ui/windows/tabs/WindowTabsController.h"

#include <gtest/gtest.h>

#include <system_error>
#include <vector>

namespace ui_test {
namespace {

using meta::EnergyStorage;
using platform::promise::Promise;
using Result = ui::AdShowResult;

// Sells the missing lives for 90 of the wallet's coins.
class ScriptedMarket final : public meta::IEnergyMarket {
public:
    explicit ScriptedMarket(FakeCoins& coins) : coins(coins) {}
    // Both arguments are ignored, so the price is the same 90 however many lives are missing and
    // the tests can work out the coins left by hand.
    std::int32_t GetEnergyPrice(std::int32_t, float) const override { return kPrice; }
    // The request is noted before the wallet is checked, so a refused purchase also shows up in
    // asked. A success takes just the coins: the lives are not touched here, so any gain a test
    // sees was granted by the window's side.
    bool PurchaseEnergy(std::int32_t needed, float) override {
        asked.push_back(needed);
        if (!coins.HasCount(kPrice)) return false;
        coins.Decrease(kPrice);
        return true;
    }
    static constexpr int kPrice = 90;
    // A reference to the fixture's wallet. The wallet is a member of the base fixture, so it is
    // constructed before the market that points at it.
    FakeCoins& coins;
    std::vector<int> asked;
};

class NotedStore final : public ui::IPremiumMarketOpener {
public:
    void OpenHardGems() override { ++opened; }
    int opened = 0;
};

class LifeStorageWindowTest : public RewardWindowFixture {
protected:
    // Call this before Window(), Open() or Part(), which resolve from the menu container made
    // here. The services go into the project container, the window into the menu's. Scripted state
    // such as lives.current or storage.packs may be set before or after, as long as it is in place
    // when the window opens.
    void Build() {
        BuildWorld(
            [this](DiContainer& c) {
                c.Bind<meta::IEnergyStorageManager>().FromInstance(storage);
                c.Bind<ui::IEnergyAds>().FromInstance(ads);
                c.Bind<meta::IEnergyMarket>().FromInstance(market);
                c.Bind<ui::IPremiumMarketOpener>().FromInstance(store);
            },
            [](DiContainer& c) {
                ui::BindLifeStorageWindowRow(c, platform::engine::Template::Load("ui/windows/rewards/LifeStorageWindow"),
                                             NoParent());
            });
        // The bus comes from the project container, which BuildWorld sets up, so the storage can
        // be given it no earlier than this.
        storage.bus = &project->Bus();
    }
    ui::LifeStorageWindow& Window() { return menu->Resolve<ui::LifeStorageWindow>(); }
    // The path must exist in the template, as the found object is dereferenced without a check.
    // TextOf also needs a Text component on it.
    SceneObject& Part(const std::string& path) { return *Window().gameObject().Find(path); }
    std::string TextOf(const std::string& path) { return Part(path).GetComponent<platform::ui::Text>()->text(); }
    // Settle lets the show animation finish, so the checks that follow see the window at rest.
    void Open() {
        Menu().Show<ui::LifeStorageWindow>();
        Settle();
    }
    // Tabs count from zero, so index 1 is the second tab. The window must have been opened first.
    void StorageTab() {
        auto* tabs = Window().Tabs();
        tabs->OnTabClick(*tabs->Tab(1));
    }
    // A pack is one life sent by mail unless a test says otherwise. The parameters are ordered by
    // how often tests set them, while the aggregate takes id, source, name and count, so keep the
    // two orders apart when adding a field.
    static EnergyStorage Pack(std::string id, int count = 1, EnergyStorage::ESourceType source = EnergyStorage::ESourceType::Mail,
                              std::string name = {}) {
        return EnergyStorage{std::move(id), source, std::move(name), count};
    }

    // The doubles share the base fixture's lives and coins, so a refill or a taken pack shows
    // directly in lives.current and coins.coins.
    ScriptedEnergyStorage storage{lives};
    ScriptedEnergyAds ads;
    ScriptedMarket market{coins};
    NotedStore store;
};

// With no stored pack and 2 of 5 lives, the first refill is free and adds the missing 3. The
// second opening, with one life missing, must ask the price, because the free refill has been
// used.
TEST_F(LifeStorageWindowTest, TheFreeRefillFillsEveryMissingLifeOnceThenTheRefillCosts) {
    lives.current = 2;
    Build();
    Open();
    EXPECT_TRUE(Window().IsFreeRestore());
    EXPECT_EQ(TextOf("Window/Restore/Restoring/Refill/Price"), "Sale -100%");
    EXPECT_FALSE(Part("Window/Restore/Restoring/AdOffer").activeSelf()) << "no ad beside the free refill";
    Window().OnRestoreClick();
    // Checked before Settle: the lives arrive within the click itself, and the window needs more
    // frames to close.
    EXPECT_EQ(lives.current, 5);
    Settle();
    EXPECT_FALSE(Window().IsShowing());

    lives.current = 4;
    Open();
    EXPECT_FALSE(Window().IsFreeRestore());
    EXPECT_EQ(TextOf("Window/Restore/Restoring/Refill/Price"), "90");
    // 89 coins is the largest amount that still cannot pay 90, so this tests the edge of the price
    // check.
    coins.coins = ScriptedMarket::kPrice - 1;
    Window().OnRestoreClick();
    EXPECT_EQ(lives.current, 4) << "no coins, no lives";
    EXPECT_TRUE(DialogShows());
}

// One wallet serves both halves: 100 coins pay for the first refill, and the 10 left are too few
// for the second.
TEST_F(LifeStorageWindowTest, ThePaidRefillTakesThePriceAndTheNoCoinsDialogLeadsToTheStore) {
    Build();
    storage.packs = {Pack("p1")};  // a stored pack: the refill is paid
    coins.coins = 100;
    lives.current = 3;
    Open();
    ASSERT_FALSE(Window().IsFreeRestore());
    Window().OnRestoreClick();
    // The market is asked for the missing lives, 5 - 3 = 2, and not for a full set.
    EXPECT_EQ(market.asked, std::vector<int>{2});
    EXPECT_EQ(lives.current, 5);
    EXPECT_EQ(coins.coins, 100 - ScriptedMarket::kPrice);
    EXPECT_FALSE(DialogShows());
    Settle();
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_EQ(storage.packs.size(), 1u) << "the refill leaves the stored pack";

    lives.current = 4;
    Open();
    Window().OnRestoreClick();
    EXPECT_EQ(lives.current, 4);
    EXPECT_EQ(coins.coins, 100 - ScriptedMarket::kPrice) << "too few coins: nothing taken";
    ASSERT_TRUE(DialogShows());
    EXPECT_EQ(DialogText(), "ui.popup.nogems.text");
    EXPECT_TRUE(Window().IsShowing()) << "the window waits behind the dialog";
    EXPECT_EQ(store.opened, 0);
    // Button 0 is the dialog's way to the store. The count checked just above proves that nothing
    // opened it before this press.
    project->Resolve<ui::GenericDialogWindow>().OnClick(0);
    Settle();
    EXPECT_EQ(store.opened, 1) << "the store opens on its gems page";
    EXPECT_FALSE(DialogShows());
    EXPECT_FALSE(Window().IsShowing());
    EXPECT_EQ(lives.current, 4);
}

// One ad outcome and what must follow from it, with 3 lives at the start of the case. The lives
// and the dialog are checked after one step, stillShowing after the animations have settled.
struct AdCase {
    const char* name;
    std::optional<Result> result;  // none: the show is rejected
    int lives;
    bool stillShowing;
    bool errorDialog;
};

TEST_F(LifeStorageWindowTest, OnlyAWatchedAdPaysLives) {
    // A skipped ad closes the window just as a watched one does, but pays nothing. A failed or
    // rejected show keeps the window open under an error dialog, so the player can still choose
    // another way to refill.
    const AdCase cases[] = {
        {"success", Result::Success, 4, false, false},
        {"skipped", Result::Skipped, 3, false, false},
        {"failed", Result::Failed, 3, true, true},
        {"rejected", std::nullopt, 3, true, true},
    };
    Build();
    storage.packs = {Pack("p1")};  // a stored pack: the paid refill, so the ad is offered
    // All cases run in one world, so lives are reset here and whatever is still open is hidden at
    // the end of the loop.
    for (const AdCase& c : cases) {
        lives.current = 3;
        Open();
        ASSERT_TRUE(Part("Window/Restore/Restoring/AdOffer").activeSelf()) << c.name;
        Window().OnAdRestoreClick();
        // The show is still pending here, and the button stays off so that a second press cannot
        // start another ad.
        EXPECT_FALSE(Window().gameObject().Find("Window/Restore/Restoring/AdOffer/Ad")->GetComponent<ui::UIButton2022>()->Interactable());
        if (c.result) {
            ads.pending.Resolve(*c.result);
        } else {
            // The promise is rejected with an exception, unlike the failed case, which resolves
            // normally with a result that says so.
            ads.pending.Reject(std::make_exception_ptr(std::system_error(std::error_code(7, std::generic_category()), "no fill")));
        }
        Step();
        EXPECT_EQ(lives.current, c.lives) << c.name;
        EXPECT_EQ(DialogShows(), c.errorDialog) << c.name;
        if (c.errorDialog) {
            EXPECT_EQ(DialogText(), "ui.common.error.ad");
        }
        Settle();
        EXPECT_EQ(Window().IsShowing(), c.stillShowing) << c.name;
        // The dialog belongs to the common manager and the window to the menu's, so each is hidden
        // through its own. A dialog left over would spoil the next case's DialogShows check.
        if (DialogShows()) Common().Hide<ui::GenericDialogWindow>();
        if (Window().IsShowing()) Menu().Hide<ui::LifeStorageWindow>();
        Settle();
    }
    // The count covers all four cases, and of these just the rejected show carries an exception to
    // report.
    EXPECT_EQ(analyticsGroup.EventsNamed("ad_exception").size(), 1u);
}

TEST_F(LifeStorageWindowTest, TheStorageTabAddsRowsBehindTheBarAndTakingAPackNeedsRoom) {
    Build();
    storage.packs = {Pack("a"), Pack("b", 1, EnergyStorage::ESourceType::User, "<b>Ann</b>"), Pack("c")};
    Open();
    StorageTab();
    // The count is read from the storage at once, before the rows have been added.
    EXPECT_EQ(TextOf("Window/Storage/Count"), "3/10");
    std::vector<std::string> percents;
    // The text is sampled before each tenth of a second. The limit of 20 steps, about two seconds,
    // turns a load that never ends into a failed size check below instead of a hanging test.
    for (int i = 0; i < 20 && Window().IsAddingRows(); ++i) {
        percents.push_back(TextOf("Window/Storage/Loading/Percent"));
        StepSeconds(0.1f);
    }
    ASSERT_EQ(Window().ListItems().size(), 3u);
    EXPECT_EQ(TextOf("Window/Storage/Loading/Percent"), "100%");
    // One of three rows gives 33%, so seeing it proves that the rows come in over several frames
    // and not all at once.
    EXPECT_NE(std::find(percents.begin(), percents.end(), "33%"), percents.end());
    ui::LifeStorageListItem& ann = *Window().ListItems()[1];
    // The sender's name is text from another user, so its angle brackets must be escaped or the
    // label would read them as markup.
    EXPECT_EQ(ann.gameObject().Find("From")->GetComponent<platform::ui::Text>()->text(), "&lt;b&gt;Ann&lt;/b&gt;");

    ann.OnGetClick();
    EXPECT_EQ(storage.packs.size(), 3u) << "lives full: the pack stays";
    EXPECT_EQ(DialogText(), "ui.common.error.lifes.full");
    Common().Hide<ui::GenericDialogWindow>();
    Settle();

    // Two packs of one life each take the lives from 2 to 4. Index 2 still reaches the third row
    // after the first was taken, so a taken row keeps its place in the list. The refused press
    // above does not count towards RestoredCount.
    lives.current = 2;
    Window().ListItems()[0]->OnGetClick();
    Window().ListItems()[2]->OnGetClick();
    EXPECT_EQ(lives.current, 4);
    EXPECT_EQ(Window().RestoredCount(), 2);
    EXPECT_EQ(TextOf("Window/Storage/Count"), "1/10");
    Menu().Hide<ui::LifeStorageWindow>();
    Settle();
}

TEST_F(LifeStorageWindowTest, StorageUpdatesWhileOpenRebuildOrClearTheList) {
    Build();
    storage.packs = {Pack("a")};
    Open();
    StorageTab();
    StepSeconds(1.0f);
    storage.packs.push_back(Pack("b"));
    // Changing the vector tells nobody, so the signal is fired by hand, and after the change, as
    // the window must find the new contents when it reacts.
    project->Bus().Fire(meta::EnergyStorageUpdatedSignal{meta::EChangeStatus::Added, "b"});
    StepSeconds(1.0f);
    ASSERT_EQ(Window().ListItems().size(), 2u);
    storage.packs.clear();
    project->Bus().Fire(meta::EnergyStorageUpdatedSignal{meta::EChangeStatus::Removed, ""});
    // No frames are run before this check: clearing takes effect within the signal, while new rows
    // need time to load.
    EXPECT_TRUE(Window().ListItems().empty());
}

TEST_F(LifeStorageWindowTest, TheCountdownRedrawsEverySecondAndTheBotClosesTheWindow) {
    lives.current = 3;
    Build();
    Open();
    auto* timer = Part("Window/Restore/Restoring/Timer").GetComponent<platform::ui::Text>();
    // A marker that no redraw would produce. Stepping 1.1 seconds passes one whole second with
    // some margin, and any new text proves the redraw without fixing the format of the countdown.
    timer->SetText("stale");
    StepSeconds(1.1f);
    EXPECT_NE(timer->text(), "stale");
    Window().OnBotClick();
    Settle();
    EXPECT_FALSE(Window().IsShowing());
}

}  // namespace
}  // namespace ui_test
