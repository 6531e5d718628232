// A tap on a promotion button by the promotion's state: the invitation, or
// the reward chest once the page was opened (the store hidden first), and
// the reports of the tap and of the accepted invitation.
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "online/remote/files/RemotePromoSettings.h"
#include "platform/ui/links/RecordingUrlOpener.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/ui/windows/WindowFixture.h"
#include "tests/support/RecordingWindow.h"
#include "ui/windows/rewards/ChestWindow.h"
#include "ui/windows/store/CrossPromoWindow.h"

#include <gtest/gtest.h>

namespace {

using meta::CrossPromoButtonManager;
using Source = CrossPromoButtonManager::ESource;
using State = CrossPromoButtonManager::EState;

// Puts a real manager over recording windows, a recording link opener and captured analytics. The
// manager is the last member, so it is destroyed before the objects it was given pointers and
// references to.
class CrossPromoButtonFlowTest : public ui_test::WindowFixture {
protected:
    CrossPromoButtonFlowTest() {
        // The project comes first because its bus and windows go into the manager, and both
        // signals must be declared before Initialize.
        BuildProject([](platform::di::DiContainer& c) {
            c.DeclareSignal<meta::CrossPromoButtonUpdatedSignal>();
            c.DeclareSignal<online::RemoteSettingsLoadedSignal>();
        });
        test_support::RegisterRecordingWindows(Common(), project->Bus(),
                                               {ui::CrossPromoWindow::ClassName, ui::ChestWindow::ClassName});
        // The settings are handed over as a function, so the manager gets whatever promo holds
        // when it asks. It is null at first, which is the state before any remote settings have
        // arrived.
        manager.emplace([this] { return std::shared_ptr<const online::RemotePromoSettings>(promo); }, saves,
                        project->Bus(), &opener, &Common(), &analytics.Group());
        manager->Initialize();
    }
    ~CrossPromoButtonFlowTest() override { manager->Dispose(); }

    void Promote() {
        // The settings are filled in completely before the manager is told, since it reads them
        // during that call. The two addresses differ so that a test can tell which button's page
        // was opened.
        promo = std::make_shared<online::RemotePromoSettings>();
        promo->Enable = true;
        promo->PromoId = "farm";
        promo->UrlMainGooglePlay = "https://play.example.com/main";
        promo->UrlShopGooglePlay = "https://play.example.com/shop";
        manager->OnSettingsLoaded();
    }
    test_support::RecordingWindow* Shown(std::string_view name) {
        test_support::RecordingWindow* window = test_support::FindRecordingWindowIn(Common(), name);
        // A window that isn't found and one that is hidden both give null, so a null result means
        // simply that the player doesn't see it.
        return window != nullptr && window->IsShowing() ? window : nullptr;
    }
    void HideAll() { Common().HideAll(); }

    test_support::ProfileSaveManager saves;
    platform::ui::RecordingUrlOpener opener;
    test_support::AnalyticsWire analytics;
    std::shared_ptr<online::RemotePromoSettings> promo;
    std::optional<CrossPromoButtonManager> manager;
};

TEST_F(CrossPromoButtonFlowTest, ATapOpensTheInvitationUntilThePageWasOpenedThenTheChest) {
    // With no settings loaded the tap is dropped before its report too, so it doesn't count in the
    // totals at the end.
    manager->ProcessClick(Source::Main);
    EXPECT_EQ(Shown(ui::CrossPromoWindow::ClassName), nullptr) << "not initialised: nothing opens";
    EXPECT_TRUE(analytics.EventsNamed("promo_button_click").empty());

    Promote();
    manager->ProcessClick(Source::Shop);
    test_support::RecordingWindow* invitation = Shown(ui::CrossPromoWindow::ClassName);
    ASSERT_NE(invitation, nullptr);
    // The invitation is given the button that was tapped, so the source survives from the tap to
    // the window.
    EXPECT_EQ(std::any_cast<ui::CrossPromoWindow::WindowParams>(invitation->Args().at(0)).Source, Source::Shop);
    HideAll();

    // Accepting opens the page for the given source and makes the reward ready. From then on the
    // same tap leads to the chest, until ClaimReward brings the invitation back.
    manager->ProcessAction(Source::Main);
    EXPECT_EQ(manager->GetState(), State::RewardReady);
    EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"https://play.example.com/main"}));
    manager->ProcessClick(Source::Main);
    test_support::RecordingWindow* chest = Shown(ui::ChestWindow::ClassName);
    ASSERT_NE(chest, nullptr) << "after the page, the reward chest";
    EXPECT_EQ(std::any_cast<ui::ChestWindow::WindowParams>(chest->Args().at(0)).WindowType, ui::ChestWindow::ChestWindowType::Promo);
    EXPECT_EQ(Shown(ui::CrossPromoWindow::ClassName), nullptr);
    HideAll();

    manager->ClaimReward();
    manager->ProcessClick(Source::Main);
    EXPECT_NE(Shown(ui::CrossPromoWindow::ClassName), nullptr) << "claimed: the invitation again";
    // Three taps are reported: one from the shop, one that opened the chest and one after the
    // claim. The play report comes once, from ProcessAction and not from a tap.
    EXPECT_EQ(analytics.EventsNamed("promo_button_click").size(), 3u);
    EXPECT_EQ(analytics.EventsNamed("promo_button_click_play").size(), 1u);
}

}  // namespace
