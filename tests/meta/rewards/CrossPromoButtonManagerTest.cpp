// The cross-promotion manager's least form: state per promotion in the
// profile, reward and store entry from the remote record, and the page of
// the source opened on acceptance.
#include "meta/rewards/CrossPromoButtonManager.h"
#include "online/remote/files/RemotePromoSettings.h"
#include "platform/signals/SignalBus.h"
#include "platform/ui/links/RecordingUrlOpener.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"

#include <gtest/gtest.h>

namespace {

using meta::CrossPromoButtonManager;
using State = CrossPromoButtonManager::EState;

// Holder for the remote record, which the manager's getter captures by reference. The test starts
// with a null record and fills it later, so one manager is seen both without and with a promotion.
struct PromoRemote {
    std::shared_ptr<online::RemotePromoSettings> promo;
};

class CrossPromoButtonManagerTest : public ::testing::Test, public test_support::HostHarness {};

TEST_F(CrossPromoButtonManagerTest, AcceptingOpensTheSourcesPageOnceReadyAndWithoutARecordNothing) {
    PromoRemote remote;
    test_support::ProfileSaveManager saves;
    platform::signals::SignalBus bus;
    bus.DeclareSignal<meta::CrossPromoButtonUpdatedSignal>();
    std::vector<State> announced;
    auto token = bus.Subscribe<meta::CrossPromoButtonUpdatedSignal>(
        [&](const meta::CrossPromoButtonUpdatedSignal& signal) { announced.push_back(signal.State); });
    platform::ui::RecordingUrlOpener opener;
    // The getter reads the holder at the time of the call, so a record that arrives after
    // construction is picked up without building the manager again. The holder must therefore
    // outlive the manager.
    CrossPromoButtonManager manager([&remote] { return std::shared_ptr<const online::RemotePromoSettings>(remote.promo); },
                                    saves, bus, &opener, nullptr);

    EXPECT_EQ(manager.State(), State::NotInitialized);
    EXPECT_EQ(manager.GetReward(), CrossPromoButtonManager::kDefaultReward);
    EXPECT_FALSE(manager.IsStoreEnabled());
    // Without a record the action is ignored: no page opens and nothing is thrown.
    manager.ProcessAction(CrossPromoButtonManager::ESource::Shop);
    EXPECT_TRUE(opener.Opened().empty());

    remote.promo = std::make_shared<online::RemotePromoSettings>();
    remote.promo->Enable = true;
    remote.promo->PromoId = "farm";
    remote.promo->Reward = 250;
    // The new profile is below level 3, so the store entry stays off although the promotion is
    // enabled. Reaching level 3 exactly is enough to turn it on.
    remote.promo->MinLevel = 3;
    remote.promo->UrlMainGooglePlay = "https://play.example.com/main";
    remote.promo->UrlShopGooglePlay = "https://play.example.com/shop";
    // No call is made between filling the record and this check; the state is worked out from the
    // record and the profile when asked.
    EXPECT_EQ(manager.State(), State::NotClicked);
    EXPECT_EQ(manager.GetReward(), 250);
    EXPECT_FALSE(manager.IsStoreEnabled()) << "below the first level";
    saves.profile.SetCurrentLevel(3);
    EXPECT_TRUE(manager.IsStoreEnabled());

    manager.ProcessAction(CrossPromoButtonManager::ESource::Shop);
    EXPECT_EQ(manager.State(), State::RewardReady);
    // The state is kept in the profile under the promotion's id, here as the number 2, so another
    // promotion would have a state of its own.
    EXPECT_EQ(saves.profile.GetCrossPromoState("farm"), 2);
    // The state is already RewardReady, so this second acceptance opens its page but changes no
    // state and sends no signal.
    manager.ProcessAction(CrossPromoButtonManager::ESource::Main);
    EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"https://play.example.com/shop", "https://play.example.com/main"}));
    EXPECT_EQ(announced, std::vector<State>{State::RewardReady}) << "announced once";
    // The value 7 names no source, and the manager throws instead of falling back to one of the
    // two pages.
    EXPECT_THROW(manager.ProcessAction(static_cast<CrossPromoButtonManager::ESource>(7)), std::invalid_argument);
}

}  // namespace
