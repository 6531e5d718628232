// The energy page of the bottom tabs from its shipped layouts, made by its
// sub-container installer as the menu makes it, over a storage, an ad and
// a clan unlock level that the test scripts: the rows and the counter, the
// soft redraw after a pack is taken, the rebuild after a pack is added,
// the report on hiding, the ask-in-clan button, the access change and the
// promo row's ad outcomes.
#include "app/access/GameAccessManager.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "online/community/IClansManager.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"
#include "tests/ui/windows/rewards/EnergyStorageDoubles.h"
#include "tests/ui/windows/rewards/RewardWindowFixture.h"
#include "ui/menu/UIButtonPressHandler.h"
#include "ui/windows/rewards/EnergyStorageWindow.h"
#include "ui/windows/rewards/EnergyStorageWindowInstaller.h"
#include "ui/windows/rewards/IEnergyAds.h"

#include <gtest/gtest.h>

#include <system_error>
#include <vector>

namespace ui_test {
namespace {

using meta::EnergyStorage;
using platform::promise::Promise;
using Result = ui::AdShowResult;

// The tests drive the energy page through the tabs manager and read the outcome from its texts,
// canvas groups, rows and the recorded analytics. Build binds the doubles, creates the page and
// then connects the storage to the project bus; packs are put into the storage before Open, so
// that the show finds them. Pressing a row takes the pack through the storage, which hands its
// lives to the fake lives and fires the removal signal that the page redraws on. The promo row
// comes from a pool of its own, and its ad ends when the test settles the pending promise.
class FixedClans final : public online::IClansManager {
public:
    std::int32_t GetUnlockLevel() const override { return unlockLevel; }
    std::int32_t unlockLevel = 5;
};

// Shared by the page's installer and the separate pool, so both use the same promo layout.
constexpr const char* kPromoLayout = "ui/windows/rewards/EnergyStoragePromoItem";

class EnergyStorageWindowTest : public RewardWindowFixture {
protected:
    void Build() {
        BuildWorld(
            [this](DiContainer& c) {
                c.DeclareSignal<app::GameAccessTypeChangedSignal>();
                c.Bind<meta::IEnergyStorageManager>().FromInstance(storage);
                c.Bind<ui::IEnergyAds>().FromInstance(ads);
                c.Bind<online::IClansManager>().FromInstance(clans);
            },
            [](DiContainer& c) {
                // The page is built inside a container of its own and the menu only gets the page
                // from it. The tests therefore reach the list rows through GetItems().
                c.Bind<ui::EnergyStorageWindow>()
                    .FromSubContainerInstaller<ui::EnergyStorageWindowInstaller>(ui::EnergyStorageWindowInstaller::Layouts{
                        "ui/windows/rewards/EnergyStorageWindow", "ui/windows/rewards/EnergyStorageListItem", kPromoLayout})
                    .AsSingle()
                    .NonLazy();
                // The page spawns no promo row: the row is tried from a pool of its own layout.
                c.BindMemoryPool<ui::EnergyStoragePromoItem::Pool>().FromComponentInNewPrefab(
                    platform::engine::Template::Load(kPromoLayout));
            });
        // The project bus exists only after BuildWorld. While bus is null, ConsumeEnergy takes the
        // pack without firing its signal, and the page would not hear of the removal.
        storage.bus = &project->Bus();
    }
    ui::EnergyStorageWindow& Page() { return menu->Resolve<ui::EnergyStorageWindow>(); }
    ui::TabsManager& Tabs() { return menu->Resolve<ui::TabsManager>(); }
    // Paths are relative to the page's "Frame" child, and the result is dereferenced, so the path
    // has to name an existing part.
    SceneObject& Part(const std::string& path) { return *Page().gameObject().Find("Frame/" + path); }
    std::string TextOf(const std::string& path) { return Part(path).GetComponent<platform::ui::Text>()->text(); }
    platform::ui::CanvasGroup& GroupOf(const std::string& path) { return *Part(path).GetComponent<platform::ui::CanvasGroup>(); }
    // Shows the page by way of the tabs manager and steps once, so the tests read it after an
    // update.
    void Open() {
        Tabs().Show<ui::EnergyStorageWindow>();
        Step();
    }
    void Close() {
        Tabs().Hide(Page());
        Step();
    }
    // A press on a row's button, as the pointer gives it.
    static void Press(platform::engine::Component& row) {
        // Calls the press handler directly, so the press also reaches a row that is toggled off.
        // The test of a second press depends on this.
        row.gameObject().Find("Receive")->GetComponent<ui::UIButtonPressHandler>()->OnPointerDown({});
    }
    static std::string RowText(platform::engine::Component& row, const std::string& child) {
        return row.gameObject().Find(child)->GetComponent<platform::ui::Text>()->text();
    }
    // By default a pack holds one life, came by mail and has no sender name. The struct takes the
    // name before the count, the other way round from these parameters.
    static EnergyStorage Pack(std::string id, int count = 1, EnergyStorage::ESourceType source = EnergyStorage::ESourceType::Mail,
                              std::string name = {}) {
        return EnergyStorage{std::move(id), source, std::move(name), count};
    }

    // lives belongs to the base fixture, so it is constructed before this member takes a reference
    // to it and destroyed after it.
    ScriptedEnergyStorage storage{lives};
    ScriptedEnergyAds ads;
    FixedClans clans;
};

TEST_F(EnergyStorageWindowTest, AnEmptyStorageShowsTheEmptyMessageAndNoLives) {
    Build();
    EXPECT_TRUE(Tabs().IsRegistered(Page())) << "the page registers with the tabs manager";
    EXPECT_FALSE(Page().IsShowing());
    EXPECT_FALSE(Page().CanBeClosed());
    EXPECT_FALSE(Page().OnBackButton()) << "the back key never closes a tab page";
    // The header is already filled in before the first show.
    EXPECT_EQ(TextOf("Header"), "ui.energystorage.header");
    Open();
    EXPECT_TRUE(Page().IsShowing());
    EXPECT_TRUE(Page().gameObject().activeSelf());
    // The 10 is the Capacity() of the scripted storage, counted in packs.
    EXPECT_EQ(TextOf("Count"), "0/10");
    // The message is shown and hidden by its canvas group, so both its alpha and whether it
    // catches touches are checked.
    EXPECT_EQ(GroupOf("NoEnergy").alpha(), 1.0f);
    EXPECT_TRUE(GroupOf("NoEnergy").blocksRaycasts());
    EXPECT_TRUE(Page().GetItems().empty());
    EXPECT_EQ(analyticsGroup.CallsOf("ScreenVisit").size(), 1u);
    Close();
    EXPECT_FALSE(Page().IsShowing());
    EXPECT_TRUE(analyticsGroup.EventsNamed("storage_life_used").empty()) << "nothing taken, nothing reported";
}

TEST_F(EnergyStorageWindowTest, TheCounterReadsLivesOverTenPacksAndTakingAPackRedrawsSoftly) {
    Build();
    storage.packs = {Pack("a"), Pack("b", 2, EnergyStorage::ESourceType::Initial),
                     Pack("c", 1, EnergyStorage::ESourceType::User, "<b>Ann</b>"), Pack("d")};
    lives.current = 2;
    Open();
    // The counter is the number of packs times the lives of one game, not the sum of the packs'
    // lives: the four packs hold 1 + 2 + 1 + 1 = 5 lives, yet it reads 4.
    EXPECT_EQ(TextOf("Count"), "4/10");
    EXPECT_EQ(GroupOf("NoEnergy").alpha(), 0.0f);
    EXPECT_FALSE(GroupOf("NoEnergy").blocksRaycasts());
    // A copy of the row pointers from before the press; comparing with it later shows that the
    // same rows stay in the same order.
    const std::vector<ui::EnergyStorageListItem*> rows = Page().GetItems();
    ASSERT_EQ(rows.size(), 4u);
    for (auto* row : rows) EXPECT_TRUE(row->IsToggledOn());
    EXPECT_EQ(rows[1]->GetLifeId(), "b");
    EXPECT_EQ(RowText(*rows[1], "Receive/Caption"), "ui.energystorage.get");
    // The test's texts are the argument and the key's last letter.
    EXPECT_EQ(RowText(*rows[1], "Amount"), "2e");
    EXPECT_EQ(RowText(*rows[2], "Source"), "&lt;b&gt;Ann&lt;/b&gt;s") << "a player's name is plain text";

    // Row 1 is pack "b" with 2 lives, so the lives go from 2 to 4. The checks follow without a
    // step, so the take and the redraw have to happen within the press.
    Press(*rows[1]);
    EXPECT_EQ(lives.current, 4) << "the pack's lives";
    EXPECT_EQ(sounds.back(), fx::AudioUIHandler::EUIAudioClip::ButtonClick);
    EXPECT_EQ(TextOf("Count"), "3/10");
    EXPECT_EQ(Page().GetItems(), rows) << "no row is despawned";
    EXPECT_FALSE(rows[1]->IsToggledOn());
    EXPECT_TRUE(rows[0]->IsToggledOn() && rows[2]->IsToggledOn() && rows[3]->IsToggledOn());
    // Long enough for the shrinking of the taken row to end, which leaves it inactive with a
    // height scale of 0.
    StepSeconds(0.6f);
    EXPECT_FALSE(rows[1]->gameObject().activeSelf()) << "the taken row shrank away";
    EXPECT_EQ(rows[1]->transform().localScale().y, 0.0f);
    EXPECT_TRUE(rows[0]->gameObject().activeSelf());

    // Pressed again (it takes presses while off): nothing more is taken.
    rows[1]->gameObject().SetActive(true);
    Press(*rows[1]);
    EXPECT_EQ(lives.current, 4);
    EXPECT_EQ(storage.packs.size(), 3u);
}

TEST_F(EnergyStorageWindowTest, FullLivesKeepThePackAndAnAddedPackRebuildsTheList) {
    Build();
    storage.packs = {Pack("a")};
    Open();
    Press(*Page().GetItems()[0]);
    EXPECT_EQ(storage.packs.size(), 1u) << "lives full: the pack stays";
    EXPECT_EQ(DialogText(), "ui.common.error.lifes.full");
    Common().Hide<ui::GenericDialogWindow>();
    // Waits as long as a taken row needs to shrink, so a row that had wrongly begun to go would be
    // inactive or faded by now.
    StepSeconds(0.6f);
    EXPECT_TRUE(Page().GetItems()[0]->gameObject().activeSelf());
    EXPECT_EQ(Page().GetItems()[0]->Alpha(), 1.0f);

    // The scripted storage announces only removals, so the test adds the pack itself and fires the
    // Added signal in its place.
    storage.packs.push_back(Pack("b"));
    project->Bus().Fire(meta::EnergyStorageUpdatedSignal{meta::EChangeStatus::Added, "b"});
    ASSERT_EQ(Page().GetItems().size(), 2u);
    EXPECT_EQ(Page().GetItems()[1]->GetLifeId(), "b");
    EXPECT_EQ(TextOf("Count"), "2/10");
}

TEST_F(EnergyStorageWindowTest, HidingReportsTheTimeAndOneGamesLivesPerPackTaken) {
    // A game costs 2 lives while each pack holds 5, which keeps the two measures apart. The
    // maximum of 30 leaves room for both packs, so no press is refused for full lives.
    lives.perGame = 2;
    lives.maximum = 30;
    lives.current = 1;
    saves.profile.SetCurrentLevel(12);
    Build();
    storage.packs = {Pack("a", 5), Pack("b", 5), Pack("c", 5)};
    Open();
    EXPECT_EQ(TextOf("Count"), "6/10") << "lives of one game over ten packs";
    Press(*Page().GetItems()[0]);
    Press(*Page().GetItems()[2]);
    // The lives get the packs' full content, 1 + 5 + 5 = 11, while the session count adds one
    // game's lives for each pack, 2 + 2 = 4.
    EXPECT_EQ(lives.current, 11);
    EXPECT_EQ(Page().SessionEnergyRestored(), 4) << "two games' lives, not the packs' ten";
    EXPECT_EQ(TextOf("Count"), "2/10");
    StepSeconds(2.9f);
    Part("Cancel").GetComponent<platform::ui::Button>()->Press();
    Step();
    EXPECT_FALSE(Page().IsShowing()) << "the cancel button hides the page";
    const auto used = analyticsGroup.EventsNamed("storage_life_used");
    ASSERT_EQ(used.size(), 1u);
    // The count is the session's 4, and the level is reported as one above the profile's 12.
    EXPECT_EQ(test_support::AnalyticsWire::EventLine(used[0]), "storage_life_used count=4 level=13");
    const auto spent = analyticsGroup.CallsOf("ScreenSpentTime");
    ASSERT_EQ(spent.size(), 1u);
    // The 2.9 seconds and the single steps around them are reported as 3.
    EXPECT_EQ(spent[0][1], "3");

    Open();
    EXPECT_EQ(Page().SessionEnergyRestored(), 0) << "each show counts anew";
    Close();
    EXPECT_EQ(analyticsGroup.EventsNamed("storage_life_used").size(), 1u);
    // The page is already hidden here. The two reports of time spent belong to the cancel button
    // and to the Close before this one.
    Close();
    EXPECT_EQ(analyticsGroup.CallsOf("ScreenSpentTime").size(), 2u) << "a page not shown reports nothing";
}

TEST_F(EnergyStorageWindowTest, TheAskInClanButtonShowsFromTheClanUnlockLevel) {
    struct Case {
        int level;
        bool shown;
    };
    Build();
    // One level below the unlock level of 5, the level itself and one above it: the limit is
    // inclusive. The page is opened anew for each, after the level is set.
    for (const Case c : {Case{3, false}, Case{5, true}, Case{9, true}}) {
        saves.profile.SetCurrentLevel(c.level);
        Open();
        EXPECT_EQ(GroupOf("AskInClans").alpha(), c.shown ? 1.0f : 0.0f) << c.level;
        // A hidden button must not catch touches or react to them, so all three canvas group
        // values change together.
        EXPECT_EQ(GroupOf("AskInClans").blocksRaycasts(), c.shown) << c.level;
        EXPECT_EQ(GroupOf("AskInClans").interactable(), c.shown) << c.level;
        Close();
    }
}

TEST_F(EnergyStorageWindowTest, ThePageLivesOnlyInTheEnergyMode) {
    Build();
    EXPECT_TRUE(Page().gameObject().activeSelf());
    project->Bus().Fire(app::GameAccessTypeChangedSignal{app::EGameAccessType::Lifes});
    EXPECT_FALSE(Page().gameObject().activeSelf()) << "at once";
    project->Bus().Fire(app::GameAccessTypeChangedSignal{app::EGameAccessType::Energy});
    EXPECT_TRUE(Page().gameObject().activeSelf());
}

TEST_F(EnergyStorageWindowTest, RowsSpeakTheirSourceAndFollowTheLanguage) {
    // The key lookup is a free function and needs no world, so it is checked before Build.
    EXPECT_EQ(ui::EnergyStorageSourceKey(EnergyStorage::ESourceType::Initial), "ui.energystorage.initial.source");
    EXPECT_EQ(ui::EnergyStorageSourceKey(EnergyStorage::ESourceType::SuperAdChest), "ui.energystorage.superadchest.source");
    EXPECT_EQ(ui::EnergyStorageSourceKey(EnergyStorage::ESourceType::PromoChest), "ui.energystorage.promochest.source");
    Build();
    storage.packs = {Pack("a")};
    Open();
    auto& row = *Page().GetItems()[0];
    // The test texts are the keys themselves and would read the same after a language change. With
    // "stale" in place, only a real redraw can bring the key back.
    row.gameObject().Find("Receive/Caption")->GetComponent<platform::ui::Text>()->SetText("stale");
    project->Bus().Fire(app::LocalizationChangedSignal{});
    EXPECT_EQ(RowText(row, "Receive/Caption"), "ui.energystorage.get");
}

// One ad outcome and what has to follow. readyAfter is what the ads answer once the show is over;
// lives is the total expected from a start of 3; active tells whether the row is still shown.
struct PagePromoCase {
    const char* name;
    std::optional<Result> result;  // none: the show is rejected
    bool readyAfter;
    int lives;
    bool errorDialog;
    bool active;
};

TEST_F(EnergyStorageWindowTest, ThePromoRowPaysOnlyAWatchedAd) {
    // Only Success pays, 3 + 1 = 4. A skipped ad is not an error, while a failed and a rejected
    // one both open the dialog. In every case the row stays exactly when another ad is ready.
    const PagePromoCase cases[] = {
        {"watched", Result::Success, true, 4, false, true},
        {"watched, no ad left", Result::Success, false, 4, false, false},
        {"skipped", Result::Skipped, false, 3, false, false},
        {"failed", Result::Failed, true, 3, true, true},
        {"rejected", std::nullopt, true, 3, true, true},
    };
    lives.perGame = 1;
    Build();
    auto& pool = menu->Resolve<ui::EnergyStoragePromoItem::Pool>();
    for (const PagePromoCase& c : cases) {
        lives.current = 3;
        ads.ready = true;
        ui::EnergyStoragePromoItem* promo = pool.Spawn();
        EXPECT_EQ(RowText(*promo, "Source"), "ui.energystorage.ad.source");
        Press(*promo);
        ASSERT_FALSE(ads.asked.empty()) << c.name;
        EXPECT_EQ(ads.asked.back().at(analytics::EAnalyticsItemType::LifeRestore), 1);
        // Changed between the press and the result: the press needs an ad that is ready, and the
        // row has to go by the new answer when the show ends.
        ads.ready = c.readyAfter;
        if (c.result) {
            ads.pending.Resolve(*c.result);
        } else {
            ads.pending.Reject(std::make_exception_ptr(std::system_error(std::error_code(7, std::generic_category()), "no fill")));
        }
        Step();
        EXPECT_EQ(lives.current, c.lives) << c.name;
        EXPECT_EQ(DialogShows(), c.errorDialog) << c.name;
        if (c.errorDialog) {
            EXPECT_EQ(DialogText(), "ui.common.error.ad") << c.name;
        }
        EXPECT_EQ(promo->gameObject().activeSelf(), c.active) << c.name;
        // The dialog is closed and the row returned to the pool, so the next case starts without a
        // leftover dialog and may be handed the same row again.
        if (DialogShows()) Common().Hide<ui::GenericDialogWindow>();
        Settle();
        pool.Despawn(promo);
    }
    // Only the rejected show carries an exception, so the failed one adds no event.
    EXPECT_EQ(analyticsGroup.EventsNamed("ad_exception").size(), 1u);

    // The last case left the ads ready, so it is the full lives alone that keep this press from
    // asking for an ad.
    lives.current = lives.maximum;
    const std::size_t asked = ads.asked.size();
    ui::EnergyStoragePromoItem* promo = pool.Spawn();
    Press(*promo);
    EXPECT_EQ(ads.asked.size(), asked) << "full lives: no ad";
    EXPECT_EQ(DialogText(), "ui.common.error.lifes.full");
}

}  // namespace
}  // namespace ui_test
