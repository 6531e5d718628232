// The menu's sale chest through frames: when it shows, its countdown frame
// and 30-second refresh, the first showing by placement and a quit right
// after it, the press under the spotlight, the click report and a sale
// without a product.
#include "core/text/FormatHelper.h"
#include "meta/store/sales/ISaleManager.h"
#include "meta/store/sales/SaleSignals.h"
#include "meta/store/sales/SaleV2.h"
#include "platform/ui/graphics/Text.h"
#include "tests/ui/menu/chests/ChestWidgetsRig.h"
#include "ui/framework/controls/UIButton2022.h"
#include "ui/menu/chests/UISaleChest.h"
#include "ui/windows/sales/SaleCustomWindow.h"
#include "ui/windows/sales/SaleWindow.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <chrono>

namespace ui_test {
namespace {

using namespace std::chrono_literals;

// The sales as the chest reads them; a save keeps a copy of the sale, as the
// profile would.
struct SaleChestSales final : meta::ISaleManager {
    // Copies the sale by value at the moment of the call. A later change to the live sale doesn't
    // reach the copy, so a test can tell whether a field was set before the save or after it. With
    // no active sale only the counter moves.
    void SaveSales() override {
        ++saves;
        if (active != nullptr) saved = *active;
    }
    std::shared_ptr<meta::SaleV2> GetActiveSale() const override { return active; }
    void Skip() override {}
    std::shared_ptr<meta::SaleV2> active;
    std::optional<meta::SaleV2> saved;
    int saves = 0;
};

// The current state is always the menu. Tests vary the previous state, which decides whether a
// sale placed after a level may show itself.
struct SaleChestState final : app::IGameStateSource {
    save::GameState GetCurrentState() const override { return save::GameState::Menu; }
    save::GameState GetPreviousState() const override { return previous; }
    save::GameState previous = save::GameState::Empty;
};

// A template with the chest alone. The countdown frame starts inactive, so it is visible only if
// the widget turns it on.
std::string SaleChestDocument() {
    return R"({"objects": [{"name": "SaleChest", "components": [{"type": "RectTransform"},
        {"type": "UISaleChest", "OpenButton": "SaleChest/OpenButton", "Text": "SaleChest/Frame/Time",
         "_skeletonAnimation": "SaleChest/Icon"}],
      "children": [{"name": "Icon", "components": [{"type": "RectTransform"}, )" +
           ChestRigSkeleton() + R"(]},
        {"name": "OpenButton", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}, {"type": "UIButton2022"}]},
        {"name": "Frame", "active": false, "children": [{"name": "Time", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]})";
}

class SaleChestTest : public ChestWidgetsRig {
protected:
    // A sale that passes the visibility rules: it starts now, runs two hours and has two ready
    // products. IsFirstShow is left unset. In these tests true means that the first showing has
    // already happened, so tests that don't want the window to open by itself set it to true.
    std::shared_ptr<meta::SaleV2> Sale(meta::EPlacement placement = meta::EPlacement::AfterLevel) {
        auto sale = std::make_shared<meta::SaleV2>();
        sale->Name = "welcome";
        sale->Placement = placement;
        sale->Duration = std::chrono::duration_cast<core::TimeSpan>(2h);
        sale->StartDate = Now();
        for (const char* id : {"sale_5", "sale_10"}) {
            auto product = std::make_shared<meta::SaleManager::Sale>();
            product->Id = id;
            product->AnalyticsPrice = "4.99";
            product->IsInitialized = true;
            sale->Products.push_back(product);
        }
        return sale;
    }
    // Cut to milliseconds, so that dates taken from the test clock can be compared for equality.
    core::DateTime Now() const { return std::chrono::time_point_cast<std::chrono::milliseconds>(clock.GetUTCDateTimeWithTimeZone()); }
    // The sale may be set before or after this call. The widget looks at it on Initialize and on
    // each update signal.
    void BuildSaleChest() {
        BuildChests(
            [this](DiContainer& c) {
                c.DeclareSignal<meta::SaleManagerUpdatedSignal>();
                c.Bind<meta::ISaleManager>().FromInstance(sales);
            },
            [this](DiContainer& m) { m.Bind<app::IGameStateSource>().FromInstance(state).WhenInjectedInto<ui::UISaleChest>(); });
        // The sale windows are not built here: doubles record what the chest opens.
        test_support::RegisterRecordingWindows(Menu(), menu->Bus(), {ui::SaleWindow::ClassName, ui::SaleCustomWindow::ClassName});
        chest = Make(SaleChestDocument()).GetComponent<ui::UISaleChest>();
    }
    bool Shown() { return chest->gameObject().activeSelf(); }
    SceneObject& Frame() { return *chest->gameObject().Find("Frame"); }
    std::string Countdown() { return chest->gameObject().Find("Frame/Time")->GetComponent<platform::ui::Text>()->text(); }
    // Gives the window only while it is showing. Null stands both for never opened and for hidden
    // again, which lets HideAll reset the check between steps.
    test_support::RecordingWindow* SaleWindow() {
        test_support::RecordingWindow* window = test_support::FindRecordingWindowIn(Menu(), ui::SaleWindow::ClassName);
        return window != nullptr && window->IsShowing() ? window : nullptr;
    }
    // Counts the analytics reports of a sale being shown, as a second witness beside the window
    // itself.
    int SaleWindowShows() {
        int count = 0;
        for (const auto& r : analyticsGroup.reports()) count += r.Operation == "SaleEnabled" ? 1 : 0;
        return count;
    }
    // Uses the project's own formatter, so the tests check the time left and don't depend on its
    // wording.
    std::string Formatted(std::chrono::milliseconds left) {
        return core::FormatHelper::FormatTimeSpanDHM(localization, std::chrono::duration_cast<core::TimeSpan>(left));
    }

    SaleChestSales sales;
    SaleChestState state;
    ui::UISaleChest* chest = nullptr;
};

TEST_F(SaleChestTest, NothingShowsWithoutAnActiveSaleAndTheVisibilityRules) {
    BuildSaleChest();
    chest->Initialize();
    EXPECT_FALSE(Shown());
    struct Case {
        const char* what;
        std::function<void(meta::SaleV2&)> change;
        bool shown;
    };
    // Each case changes one thing on a fresh valid sale. The pair of 59 minutes and one hour fixes
    // the limit: a duration of exactly an hour still shows. The finished sale started three hours
    // ago and lasts two, so it ended an hour ago. The infinite one shows with a duration of zero.
    const Case cases[] = {
        {"a running sale", [](meta::SaleV2&) {}, true},
        {"59 minutes: momentary", [](meta::SaleV2& s) { s.Duration = std::chrono::duration_cast<core::TimeSpan>(59min); }, false},
        {"an hour", [](meta::SaleV2& s) { s.Duration = std::chrono::duration_cast<core::TimeSpan>(1h); }, true},
        {"finished", [this](meta::SaleV2& s) { s.StartDate = Now() - 3h; }, false},
        {"no products", [](meta::SaleV2& s) { s.Products.clear(); }, false},
        {"a product not ready", [](meta::SaleV2& s) { s.Products[1]->IsInitialized = false; }, false},
        {"infinite", [](meta::SaleV2& s) { s.IsInfiniteSale = true; s.Duration = core::TimeSpan{0}; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sales.active = Sale();
        // Marked as already shown, so that no window opens while only visibility is being checked.
        sales.active->IsFirstShow = true;
        c.change(*sales.active);
        project->Bus().Fire(meta::SaleManagerUpdatedSignal{});
        EXPECT_EQ(Shown(), c.shown);
    }
    // Depends on the infinite sale being the last case in the table.
    EXPECT_FALSE(Frame().activeSelf()) << "an infinite sale shows no countdown";
    sales.active = Sale();
    sales.active->IsFirstShow = true;
    // The sale is valid again, so only the lost connection can hide the chest.
    network.online = false;
    project->Bus().Fire(meta::SaleManagerUpdatedSignal{});
    EXPECT_FALSE(Shown()) << "offline";
}

TEST_F(SaleChestTest, TheCountdownRefreshesEveryThirtySecondsAndTheChestHidesAtTheEnd) {
    sales.active = Sale();
    sales.active->IsFirstShow = true;
    sales.active->Duration = std::chrono::duration_cast<core::TimeSpan>(61min);
    BuildSaleChest();
    chest->Initialize();
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(Frame().activeSelf());
    EXPECT_EQ(Countdown(), Formatted(61min));
    // Moves the clock by 30 minutes without running frames. The label has to keep its old text
    // until the next refresh is due.
    clock.now += 1800;
    StepSeconds(29.0f);
    EXPECT_EQ(Countdown(), Formatted(61min)) << "not yet";
    // Brings the frames to 30.1 s, past the refresh: 61 minutes less 30 leaves 31.
    StepSeconds(1.1f);
    EXPECT_EQ(Countdown(), Formatted(31min));
    // The clock has now moved 3700 s in total, more than the 3660 s of the sale, so the next
    // refresh finds it over and hides the chest.
    clock.now += 1900;
    StepSeconds(30.0f);
    EXPECT_FALSE(Shown()) << "the sale has ended";
}

// A launch sale opens with no previous state. A sale placed after a level stays closed then and
// opens when the previous state is a victory.
TEST_F(SaleChestTest, TheFirstShowingFollowsThePlacementAndHappensOnce) {
    struct Case {
        meta::EPlacement placement;
        save::GameState previous;
        bool opens;
    };
    BuildSaleChest();
    for (const Case& c : {Case{meta::EPlacement::AfterLevel, save::GameState::Empty, false},
                          Case{meta::EPlacement::Launch, save::GameState::Empty, true},
                          Case{meta::EPlacement::AfterLevel, save::GameState::Victory, true}}) {
        // The cases share one chest, so the windows and the reports of the case before are cleared
        // first.
        Menu().HideAll();
        analyticsGroup.reports().clear();
        sales.active = Sale(c.placement);
        state.previous = c.previous;
        project->Bus().Fire(meta::SaleManagerUpdatedSignal{});
        EXPECT_EQ(SaleWindow() != nullptr, c.opens) << static_cast<int>(c.placement);
        // The flag is set only when the window really opened, so a sale that was held back can
        // still show later.
        EXPECT_EQ(sales.active->IsFirstShow, c.opens);
        if (!c.opens) continue;
        const test_support::RecordingWindow* shown = SaleWindow();
        ASSERT_NE(shown, nullptr);
        const auto& param = std::any_cast<const ui::SaleWindow::WindowParam&>(shown->Args().at(0));
        EXPECT_EQ(param.Sale, sales.active);
        EXPECT_EQ(param.Product, sales.active->Products[0]);
        EXPECT_FALSE(param.IsMomentary);
        EXPECT_EQ(SaleWindowShows(), 1);
        EXPECT_EQ(analyticsGroup.reports()[0].Values.front(), "welcome");
        EXPECT_EQ(sales.active->LastShowTime, Now());
        // Once: a second update opens nothing.
        Menu().HideAll();
        // The placement and the previous state still allow a showing. Only the flag set by the
        // first one stops a second.
        project->Bus().Fire(meta::SaleManagerUpdatedSignal{});
        EXPECT_EQ(SaleWindow(), nullptr);
        EXPECT_EQ(SaleWindowShows(), 1);
    }
}

TEST_F(SaleChestTest, AQuitRightAfterTheFirstShowingKeepsItShown) {
    sales.active = Sale(meta::EPlacement::Launch);
    // The trigger lies an hour before the start date that the sale was created with, so the check
    // below can tell which of the two was kept.
    sales.active->TriggerDate = Now() - 1h;
    BuildSaleChest();
    chest->Initialize();
    // Looks at the saved copy, not the live sale. The flag and both dates must be set before the
    // save, or a quit at this point would show the sale again on the next launch.
    ASSERT_TRUE(sales.saved.has_value());
    EXPECT_TRUE(sales.saved->IsFirstShow) << "saved as shown";
    EXPECT_EQ(sales.saved->LastShowTime, Now());
    EXPECT_EQ(sales.saved->StartDate, Now() - 1h) << "a trigger date starts the sale";
}

TEST_F(SaleChestTest, APressOpensTheWindowAfterTheOpeningAndReportsTheProducts) {
    sales.active = Sale();
    sales.active->IsFirstShow = true;
    BuildSaleChest();
    chest->Initialize();
    // Runs one frame before the press so that the widget has started.
    Step(1);
    chest->gameObject().Find("OpenButton")->GetComponent<ui::UIButton2022>()->onClick().Invoke();
    EXPECT_TRUE(FadeShows());
    EXPECT_EQ(SaleWindow(), nullptr) << "after the opening";
    // Half a second is still inside the opening. At 1.1 s the window is there, and by 1.6 s the
    // spotlight has gone.
    StepSeconds(0.5f);
    project->Bus().Fire(meta::SaleManagerUpdatedSignal{});
    EXPECT_TRUE(FadeShows()) << "an update leaves the opening playing";
    StepSeconds(0.6f);
    EXPECT_NE(SaleWindow(), nullptr);
    // One report for the press, with the ids of both products joined by a comma in the order of
    // the sale's list.
    EXPECT_EQ(analyticsGroup.EventLines(), (std::vector<std::string>{"sale_chest_click name=welcome product_id=sale_5,sale_10"}));
    StepSeconds(0.5f);
    EXPECT_FALSE(FadeShows());

    // A custom sale opens its own window.
    Menu().HideAll();
    sales.active->IsCustomSale = true;
    // Called directly, so the window comes without the press and its opening animation.
    chest->ShowSaleWindow();
    EXPECT_TRUE(Menu().IsShowingWindow<ui::SaleCustomWindow>());
}

TEST_F(SaleChestTest, AnOpeningCutShortHidesTheSpotlightAndOpensNothing) {
    sales.active = Sale();
    sales.active->IsFirstShow = true;
    BuildSaleChest();
    chest->Initialize();
    Step(1);
    chest->gameObject().Find("OpenButton")->GetComponent<ui::UIButton2022>()->onClick().Invoke();
    StepSeconds(0.5f);
    ASSERT_TRUE(FadeShows());
    // Disabled half a second into the opening. The further second passes the point where the
    // window would have opened.
    chest->gameObject().SetActive(false);
    StepSeconds(1.0f);
    EXPECT_FALSE(FadeShows());
    EXPECT_EQ(SaleWindow(), nullptr);
}

TEST_F(SaleChestTest, ASaleWithoutAProductOnOfferOpensNothing) {
    sales.active = Sale(meta::EPlacement::Launch);
    // The sale has two products, at indexes 0 and 1, so index 5 selects none.
    sales.active->ProductIndex = 5;
    BuildSaleChest();
    chest->Initialize();
    // The sale isn't marked as shown and nothing is saved, so its first showing isn't used up.
    // Asking for the window directly opens nothing either.
    EXPECT_FALSE(sales.active->IsFirstShow);
    EXPECT_EQ(sales.saves, 0);
    chest->ShowSaleWindow();
    EXPECT_FALSE(Menu().IsShowingAny());
}

}  // namespace
}  // namespace ui_test
