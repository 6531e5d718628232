// The cross-promotion state per promotion id: taken at the end of a remote
// settings pass, saved in the profile, announced; enabled from its level;
// its reward; the store entry until the reward is claimed; accepting opens
// the source's page.
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "meta/rewards/promo/CrossPromoButtonManagerInstaller.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "online/remote/files/RemotePromoSettings.h"
#include "platform/di/DiContainer.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/links/RecordingUrlOpener.h"
#include "tests/app/RecordedLog.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using meta::CrossPromoButtonManager;
using State = CrossPromoButtonManager::EState;

// Plays the remote settings pass by hand: Promote swaps the settings object and fires the loaded
// signal, the manager reads the object through its getter, and each state it announces lands in
// the vector below. The profile, the links and the analytics are recorded too, so one action can
// be checked from all sides.
class CrossPromoButtonManagerTest : public test_support::HostFixture {
protected:
    CrossPromoButtonManagerTest() {
        bus.DeclareSignal<meta::CrossPromoButtonUpdatedSignal>();
        bus.DeclareSignal<online::RemoteSettingsLoadedSignal>();
        // Subscribed before Initialize, so no announcement of the manager can be missed. The token
        // is declared last and is therefore destroyed before the vector that the lambda writes to.
        token = bus.Subscribe<meta::CrossPromoButtonUpdatedSignal>(
            [this](const meta::CrossPromoButtonUpdatedSignal& signal) { announced.push_back(signal.State); });
        manager.Initialize();
    }
    // The destructor body runs before any member goes, so Dispose still finds the bus and the
    // profile alive.
    ~CrossPromoButtonManagerTest() override { manager.Dispose(); }

    // Each call builds a new settings object, so promoting the same id twice is a second pass over
    // equal settings. The links are set directly, without KeepLinksTo, and none is emptied here.
    void Promote(std::string id, int minLevel = 0, int reward = 250) {
        promo = std::make_shared<online::RemotePromoSettings>();
        promo->Enable = true;
        promo->PromoId = std::move(id);
        promo->Reward = reward;
        promo->MinLevel = minLevel;
        promo->UrlMainGooglePlay = "https://play.example.com/main";
        promo->UrlShopGooglePlay = "https://play.example.com/shop";
        bus.Fire(online::RemoteSettingsLoadedSignal{});
    }

    test_support::ProfileSaveManager saves;
    platform::signals::SignalBus bus;
    platform::ui::RecordingUrlOpener opener;
    test_support::AnalyticsWire analytics;
    std::shared_ptr<online::RemotePromoSettings> promo;
    // The getter reads the promo pointer when it is called, so the manager sees null until the
    // first Promote. The manager is built from references to the members above it and has to stay
    // declared after them.
    CrossPromoButtonManager manager{[this] { return std::shared_ptr<const online::RemotePromoSettings>(promo); }, saves,
                                    bus, &opener, nullptr, &analytics.Group()};
    std::vector<State> announced;
    platform::signals::SubscriptionToken token;
};

TEST_F(CrossPromoButtonManagerTest, APassWithoutSettingsChangesNothingAndTheRewardIsTheDefault) {
    bus.Fire(online::RemoteSettingsLoadedSignal{});
    EXPECT_FALSE(manager.IsInitialized());
    EXPECT_EQ(manager.GetState(), State::NotInitialized);
    EXPECT_EQ(manager.GetReward(), 100);
    EXPECT_FALSE(manager.IsStoreEnabled());
    EXPECT_EQ(manager.GetProjectForUserProperty(), "");
    EXPECT_TRUE(announced.empty());
    // With no settings there is no page to go to, and the action neither throws nor opens
    // anything.
    manager.ProcessAction(CrossPromoButtonManager::ESource::Shop);
    EXPECT_TRUE(opener.Opened().empty());
}

TEST_F(CrossPromoButtonManagerTest, TheFirstSightingOfAPromotionIsSavedReportedAndAnnounced) {
    Promote("farm");
    EXPECT_EQ(manager.GetState(), State::NotClicked);
    // The profile keeps the state as a number: 1 for NotClicked, 2 for RewardReady and 3 for
    // Finished. Saved profiles depend on these values, so the states can't be renumbered.
    EXPECT_EQ(saves.profile.GetCrossPromoState("farm"), 1);
    EXPECT_EQ(announced, std::vector<State>{State::NotClicked});
    EXPECT_EQ(analytics.EventLines(), (std::vector<std::string>{"promo_button_enabled id=farm project=QV"}));
    EXPECT_EQ(manager.GetReward(), 250);

    // The saved 1 marks the id as known: the second pass leaves the events at one but brings the
    // announcements to two.
    Promote("farm");
    EXPECT_EQ(analytics.events().size(), 1u) << "known: not reported again";
    EXPECT_EQ(announced.size(), 2u) << "announced at every pass";
}

TEST_F(CrossPromoButtonManagerTest, EnabledFromItsLevelListedInTheStoreUntilClaimed) {
    saves.profile.SetCurrentLevel(19);
    Promote("farm", 20);
    EXPECT_FALSE(manager.IsEnabled());
    // No settings pass is fired between the two checks, so the level is compared at the moment of
    // asking: 19 is under the minimum, 20 meets it.
    saves.profile.SetCurrentLevel(20);
    EXPECT_TRUE(manager.IsEnabled());
    EXPECT_TRUE(manager.IsStoreEnabled());
    EXPECT_EQ(manager.GetProjectForUserProperty(), "QV");

    // The source picks the page: Shop opens the shop link, Main the main one. Only the first visit
    // moves the state, which is why RewardReady is announced once although two pages were opened.
    manager.ProcessAction(CrossPromoButtonManager::ESource::Shop);
    EXPECT_EQ(manager.GetState(), State::RewardReady);
    manager.ProcessAction(CrossPromoButtonManager::ESource::Main);
    EXPECT_EQ(manager.GetState(), State::RewardReady) << "going to the page again changes nothing";
    EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"https://play.example.com/shop", "https://play.example.com/main"}));

    manager.ClaimReward();
    EXPECT_EQ(manager.GetState(), State::Finished);
    EXPECT_EQ(saves.profile.GetCrossPromoState("farm"), 3);
    // Claiming ends the store entry only. IsEnabled depends on the level, not on the claim, and
    // stays true.
    EXPECT_FALSE(manager.IsStoreEnabled());
    EXPECT_TRUE(manager.IsEnabled());
    EXPECT_EQ(announced, (std::vector<State>{State::NotClicked, State::RewardReady, State::Finished}));
    EXPECT_THROW(manager.ProcessAction(static_cast<CrossPromoButtonManager::ESource>(7)), std::invalid_argument);
}

// A link the remote settings emptied (not https, or a host not allowed)
// opens nothing and says so; the acceptance still counts and is reported.
TEST_F(CrossPromoButtonManagerTest, AnEmptiedLinkOpensNothingAndIsLogged) {
    using Source = CrossPromoButtonManager::ESource;
    // The opened list holds what this case alone should add. An empty list also means that the
    // warning is expected.
    struct Case {
        const char* name;
        const char* main;
        const char* shop;
        Source source;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"shop on another host", "https://play.example.com/main", "https://elsewhere.example.org/shop", Source::Shop, {}},
        {"main over http", "http://play.example.com/main", "https://play.example.com/shop", Source::Main, {}},
        {"main left empty", "", "https://play.example.com/shop", Source::Main, {}},
        {"the other page kept", "https://play.example.com/main", "ftp://play.example.com/shop", Source::Main,
         {"https://play.example.com/main"}},
    };
    // All cases share one manager. Using the case name as the promotion id gives each a state of
    // its own, so every pass begins at NotClicked.
    int reports = 0;
    for (const Case& c : cases) {
        // A fresh log per case keeps an earlier warning from counting for a later one.
        app_test::RecordedLog log;
        // The opener keeps its list across cases, so only the links added after this position are
        // compared.
        const auto before = static_cast<std::ptrdiff_t>(opener.Opened().size());
        promo = std::make_shared<online::RemotePromoSettings>();
        promo->Enable = true;
        promo->PromoId = c.name;
        promo->UrlMainGooglePlay = c.main;
        promo->UrlShopGooglePlay = c.shop;
        promo->KeepLinksTo({"play.example.com"});
        bus.Fire(online::RemoteSettingsLoadedSignal{});
        ASSERT_EQ(manager.GetState(), State::NotClicked) << c.name;

        manager.ProcessAction(c.source);
        EXPECT_EQ(std::vector<std::string>(opener.Opened().begin() + before, opener.Opened().end()), c.opened) << c.name;
        // An empty refused list shows that the manager stopped by itself, not that the opener
        // turned the link down.
        EXPECT_TRUE(opener.Refused().empty()) << c.name << ": nothing handed to the device";
        const bool warned = std::any_of(log.Lines().begin(), log.Lines().end(), [](const std::string& line) {
            return line.find("[CrossPromo] No allowed page to open") != std::string::npos;
        });
        EXPECT_EQ(warned, c.opened.empty()) << c.name;
        EXPECT_EQ(manager.GetState(), State::RewardReady) << c.name;
        EXPECT_EQ(saves.profile.GetCrossPromoState(c.name), 2) << c.name;
        EXPECT_EQ(analytics.EventsNamed("promo_button_click_play").size(), static_cast<std::size_t>(++reports)) << c.name;
    }
}

TEST_F(CrossPromoButtonManagerTest, TheStateIsKeptPerPromotionId) {
    saves.profile.SetCrossPromoState("farm", 3);
    // 9 is no saved state, so it must be read as a new promotion and not cast to a state.
    saves.profile.SetCrossPromoState("damaged", 9);
    Promote("farm");
    EXPECT_EQ(manager.GetState(), State::Finished);
    Promote("city");
    EXPECT_EQ(manager.GetState(), State::NotClicked) << "a new id starts again";
    EXPECT_EQ(saves.profile.GetCrossPromoState("farm"), 3);
    Promote("damaged");
    EXPECT_EQ(manager.GetState(), State::NotClicked) << "a value outside the states starts again";
}

TEST_F(CrossPromoButtonManagerTest, TheInstallerDeclaresTheSignalAndBindsTheManagerAtOnce) {
    // Neither a link opener nor analytics is bound here, yet the manager must still resolve.
    platform::di::DiContainer c;
    c.Bind<save::ISaveManager>().FromInstance(saves);
    c.DeclareSignal<online::RemoteSettingsLoadedSignal>();
    c.Install<meta::CrossPromoButtonManagerInstaller>();
    c.Build();
    EXPECT_TRUE(c.Bus().IsDeclared<meta::CrossPromoButtonUpdatedSignal>());
    // Equal addresses prove that the interface and the class share one instance; two instances
    // would keep separate states.
    EXPECT_EQ(&c.Resolve<ui::ICrossPromoActions>(), &c.Resolve<CrossPromoButtonManager>());
    EXPECT_EQ(c.Resolve<CrossPromoButtonManager>().GetReward(), 100);
    c.Dispose();
}

}  // namespace
