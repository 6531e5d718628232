// The ad chest button by its rules, over the real ad rules with a scripted
// ad provider: when the chest is offered (levels, the interval strictly
// passed, the trusted clock, the network, the ad system and its placement,
// the switch), and what a watched, skipped or failed ad does.
#include "devtools/ICheatSystem.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "meta/rewards/chests/IChestRandomFactory.h"
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "meta/store/AdSignal.h"
#include "meta/store/ads/AdSystem.h"
#include "meta/store/ads/IAdChestSettings.h"
#include "meta/store/ads/IBackendProfileAge.h"
#include "meta/store/ads/MediationPlatformSettings.h"
#include "online/backend/INetworkManager.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/abtests/ABTestManager.h"
#include "online/remote/IRemoteChestSets.h"
#include "tests/ui/menu/LevelGroupsRig.h"
#include "tests/ui/windows/rewards/DailyClockRig.h"
#include "tests/ui/windows/rewards/RewardWindowFixture.h"
#include "ui/menu/MenuComponents.h"
#include "ui/menu/rewards/HSChestAdButton.h"
#include "ui/windows/rewards/ChestWindow.h"
#include "tests/support/RecordingWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace ui_test {
namespace {

using Clip = fx::AudioUIHandler::EUIAudioClip;
using meta::AdShowResult;

// Drives the ad chest button through the real ad system and chest manager, with the ad provider,
// network and clock replaced by small fakes whose flags a test flips. The constructor builds the
// world, puts the button into the menu container and leaves a chest on offer. From there a test
// changes one input, calls Refresh to make the button look again, and reads its visibility, sound
// and notification count. For the ad itself it clicks, settles the promise the provider kept,
// steps, and looks at what the recording chest window was opened with.
constexpr int kAdMaxLevel = 30;
// Seconds, held still so that interval cases can be exact: 60 minutes are 3600, and an opening
// time of 0 lies far enough back to count as long passed.
constexpr double kNow = 1'000'000.0;

// The button component sits on the same object as the Button it drives, so its path is just the
// object's own name.
constexpr const char* kAdButton = R"({"objects": [{"name": "AdChest", "components": [{"type": "RectTransform"},
  {"type": "Image"}, {"type": "Button"}, {"type": "UIButton2022"}, {"type": "HSChestAdButton", "_button": "AdChest"}]}]})";

// Ads the test answers: ready or not, and each show settled by hand.
class HeldAds final : public meta::IAdProvider {
public:
    // Ignores the ad type and the placement: one flag answers for whatever the ad system asks
    // about.
    bool IsReady(meta::AdTypes, std::string_view) const override { return ready; }
    // Each show gets a fresh pending promise, and a copy stays in the member. The button goes on
    // waiting until the test resolves or rejects that copy. Only the latest show can be settled,
    // as the next call replaces the member.
    platform::promise::Promise<AdShowResult> ShowRewarded(meta::AdTypes, const std::string&, const EventProperties&) override {
        ++shows;
        show = platform::promise::Promise<AdShowResult>();
        return show;
    }
    // Settled at once as Failed, so an interstitial would never leave a test waiting.
    platform::promise::Promise<AdShowResult> ShowInterstitial(meta::AdTypes, const std::string&) override {
        return platform::promise::Promise<AdShowResult>::Resolved(AdShowResult::Failed);
    }
    std::optional<meta::AppLovinImpressionData> GetImpressionData(meta::EAdType) const override { return std::nullopt; }
    void Initialize(bool) override {}
    // Both readiness questions are answered from one flag, so a single switch takes the whole ad
    // system out of service.
    bool IsInitialized() const override { return initialized; }
    bool IsSystemReady() const override { return initialized; }

    bool ready = true;
    bool initialized = true;
    int shows = 0;
    platform::promise::Promise<AdShowResult> show;
};

struct AdNetwork final : online::INetworkManager {
    bool IsNetworkAviability() const override { return online; }
    bool online = true;
};
// A clock at a fixed second with two separate doubts: the time may not have loaded, or it may have
// loaded without being trusted. Either one must withhold the chest.
struct AdClock final : online::INetworkTimeManager {
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override { return {}; }
    double GetTotalSeconds() const override { return kNow; }
    bool IsTimeLoaded() const override { return loaded; }
    bool IsTrustedTime() const override { return trusted; }
    bool loaded = true;
    bool trusted = true;
};
// Reports no creation date, so nothing in the ad rules can rest on the age of the profile.
struct OldProfile final : meta::IBackendProfileAge {
    std::optional<core::DateTime> GetProfileCreated() const override { return std::nullopt; }
};
class AdEconomy final : public meta::IEconomicSystem {
public:
    const meta::Economy& CurrentEconomy() const override { return economy; }
    meta::Economy economy;
};

// Holds what the button's rules depend on as members, so a test can change an input after the
// world is built. A fresh fixture has a chest on offer at level 10.
class AdChestButtonTest : public RewardWindowFixture {
protected:
    AdChestButtonTest() {
        ui::RegisterMenuComponents(host().Components());
        // Level 10 lies inside the open range of the rules, above the minimum of 5 and below the
        // last main-line level of 30, so a case fails only through its own change.
        saves.profile.SetCurrentLevel(10);
        // Sixty minutes and a minimum level of 5 are the numbers the cases count from. Tests alter
        // the rules later through ads->GetSettings(), not through this local.
        meta::AdSettings settings;
        settings.AdChestEnabled = true;
        settings.AdChestMinimumLevel = 5;
        settings.AdChestIntervalInMinutes = 60;
        BuildWorld(
            [&](DiContainer& c) {
                c.DeclareSignal<meta::AdSignal>();
                c.DeclareSignal<app::ApplicationPauseSignal>();
                c.DeclareSignal<online::NetworkTimeReloadedSignal>();
                c.DeclareSignal<save::SaveReloadSignal>();
                c.DeclareSignal<devtools::DevModeCommandSignal>();
                // These objects are made inside the callback because they need the container's
                // bus. Their order follows their needs: the clock before the ad system, the ad
                // system before the chest manager.
                serverClock.emplace(c.Bus(), nullptr, nullptr, serverTime);
                // The same settings go in four times, so the ad rules are equal whichever of the
                // four sets the ad system picks.
                ads.emplace(settings, settings, settings, settings, profileAge, nullptr, saves, *serverClock, c.Bus(),
                            provider, nullptr, &mediation, nullptr);
                // Gets the real ad system but a signal bus of its own. Nothing sent on that bus
                // reaches the button, which is why Refresh fires the opening signal on the project
                // bus by hand.
                chestManager.emplace(nullptr, &stock, saves, nullptr, nullptr, nullptr, &*ads, economy, nullptr,
                                     chestBus, nullptr, nullptr);
                groups.emplace(c.Bus(), saves, kAdMaxLevel);
                c.Bind<app::GameManager>().FromInstance(*groups->game);
                c.Bind<meta::ChestManager>().FromInstance(*chestManager);
                c.Bind<meta::AdSystem>().FromInstance(*ads);
                c.Bind<online::INetworkManager>().FromInstance(network);
                // This is the clock whose flags the cases flip. The ad system was given
                // serverClock instead, so the two are independent.
                c.Bind<online::INetworkTimeManager>().FromInstance(clock);
            },
            {});
        // The chest window is a double that records what the button opens it with.
        test_support::RecordingWindowIn(Common(), project->Bus(), ui::ChestWindow::ClassName);
        // The button is instantiated on its own and injected from the menu container, then given
        // two frames to start before its component is fetched.
        SceneObject& object = platform::engine::Object::Instantiate(platform::engine::Template::Parse(kAdButton, "ad"));
        menu->InjectGameObject(object);
        Step(2);
        button = object.GetComponent<ui::HSChestAdButton>();
    }
    // The members below are destroyed before the base fixture is, and the menu container still
    // holds objects that refer to them. Disposing it here lets those go while the managers and
    // fakes are alive.
    ~AdChestButtonTest() override {
        if (menu != nullptr && !menu->IsDisposed()) menu->Dispose();
    }

    // What an opened ad chest makes the button do: refresh.
    void Refresh() {
        // Cleared first, so that Rings counts the sounds of this refresh alone.
        sounds.clear();
        project->Bus().Fire(meta::ChestOpenSignal{core::EChestType::AdChest});
    }
    bool Shown() { return button->gameObject().activeSelf(); }
    int Rings() { return static_cast<int>(std::count(sounds.begin(), sounds.end(), Clip::ChestAviable)); }
    // Null both when no such window was recorded and when it is not showing, so one check covers
    // "nothing opened". The pointer leads into the recording window and is not a copy.
    const std::vector<std::any>* ChestShownWith() {
        test_support::RecordingWindow* recorded = test_support::FindRecordingWindowIn(Common(), ui::ChestWindow::ClassName);
        return recorded != nullptr && recorded->IsShowing() ? &recorded->Args() : nullptr;
    }

    // Members are destroyed in reverse order, so the chest manager goes before the ad system, and
    // both go before the provider, economy and bus they were given. Keep new dependencies above
    // their users.
    DailyClockRig::ServerTime serverTime;
    std::optional<online::NetworkTimeManager> serverClock;
    HeldAds provider;
    OldProfile profileAge;
    meta::MediationPlatformSettings mediation;
    AdNetwork network;
    AdClock clock;
    AdEconomy economy;
    platform::signals::SignalBus chestBus;
    std::optional<meta::AdSystem> ads;
    std::optional<meta::ChestManager> chestManager;
    std::optional<LevelGroupsRig> groups;
    ui::HSChestAdButton* button = nullptr;
};

TEST_F(AdChestButtonTest, TheChestIsOfferedOnlyWhenEveryRuleHolds) {
    ASSERT_TRUE(Shown()) << "level 10, never opened, everything ready";
    struct Case {
        const char* what;
        std::function<void()> change;
        bool offered;
    };
    // Both ends of the level range are excluded: 5 is refused and 6 accepted, and 30 is refused as
    // the end of the main line. The interval is strict as well: 1,000,000 - 996,400 = 3600 is not
    // enough, while 3601 is.
    const Case cases[] = {
        {"no level played", [this] { saves.profile.SetCurrentLevel(0); }, false},
        {"the main line done", [this] { saves.profile.SetCurrentLevel(kAdMaxLevel); }, false},
        {"at the minimum level", [this] { saves.profile.SetCurrentLevel(5); }, false},
        {"one level above it", [this] { saves.profile.SetCurrentLevel(6); }, true},
        {"exactly the interval ago", [this] { saves.profile.SetLastTimeAdChestOpened(kNow - 3600); }, false},
        {"a second more", [this] { saves.profile.SetLastTimeAdChestOpened(kNow - 3601); }, true},
        {"no interval: just opened",
         [this] {
             // No time has passed at all here. A strict comparison of 0 with 0 would refuse the
             // chest, so an interval of zero has to mean no waiting.
             saves.profile.SetLastTimeAdChestOpened(kNow);
             ads->GetSettings().AdChestIntervalInMinutes = 0;
         },
         true},
        {"an untrusted clock", [this] { clock.trusted = false; }, false},
        {"a clock not loaded", [this] { clock.loaded = false; }, false},
        {"offline", [this] { network.online = false; }, false},
        {"the ads not initialised", [this] { provider.initialized = false; }, false},
        {"no ad ready", [this] { provider.ready = false; }, false},
        {"switched off", [this] { ads->GetSettings().AdChestEnabled = false; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the input changes here; the button is not told. Refresh makes it look again, and
        // visibility, sound and count must then agree.
        c.change();
        Refresh();
        EXPECT_EQ(Shown(), c.offered);
        EXPECT_EQ(Rings(), c.offered ? 1 : 0);
        EXPECT_EQ(button->CountNotifications(), c.offered ? 1 : 0);
        // Back to a chest on offer at level 10 for the next case.
        saves.profile.SetCurrentLevel(10);
        // The cases share one fixture, so whatever a case can change is put back here. A new case
        // with another input needs its own reset, or it leaks into those after it.
        saves.profile.SetLastTimeAdChestOpened(0);
        // Assigning a fresh value restores both flags at once, while the container stays bound to
        // the same object.
        clock = AdClock{};
        network.online = true;
        provider.ready = provider.initialized = true;
        ads->GetSettings().AdChestEnabled = true;
        ads->GetSettings().AdChestIntervalInMinutes = 60;
    }
}

TEST_F(AdChestButtonTest, AWatchedAdOpensTheAdChestAndASkippedOneOpensNothingUntilTheNextRefresh) {
    button->Click();
    // Checked while the ad is still pending: the tap locks the button, so a second tap cannot
    // start another show.
    EXPECT_FALSE(button->Interactable());
    ASSERT_EQ(provider.shows, 1);
    provider.show.Resolve(AdShowResult::Skipped);
    // The result is settled first and a frame stepped after it, giving the button's reaction time
    // to run before the window is looked at.
    Step();
    EXPECT_EQ(ChestShownWith(), nullptr);
    EXPECT_FALSE(button->Interactable()) << "until the next refresh";

    Refresh();
    EXPECT_TRUE(button->Interactable());
    button->Click();
    // A second show proves that the refresh made the button usable again, and that the promise
    // settled next is a new one.
    ASSERT_EQ(provider.shows, 2);
    provider.show.Resolve(AdShowResult::Success);
    Step();
    const auto* chest = ChestShownWith();
    ASSERT_NE(chest, nullptr);
    // Stops the test before the index below would read an empty argument list.
    ASSERT_FALSE(chest->empty());
    EXPECT_EQ(std::any_cast<ui::ChestWindow::WindowParams>((*chest)[0]).WindowType,
              ui::ChestWindow::ChestWindowType::Advertisement);
}

TEST_F(AdChestButtonTest, AFailedAdIsReportedAndATapOfflineShowsNoAd) {
    button->Click();
    ASSERT_EQ(provider.shows, 1);
    // A rejection differs from a Failed result: it arrives as an exception, and the button must
    // turn it into an analytics event instead of letting it escape.
    provider.show.Reject(std::make_exception_ptr(std::runtime_error("no fill")));
    Step();
    EXPECT_EQ(ChestShownWith(), nullptr);
    const auto reported = analyticsGroup.EventsNamed("ad_exception");
    ASSERT_EQ(reported.size(), 1u);
    // The event has to name the placement, so that a failure can be told apart from those of other
    // ads.
    EXPECT_NE(test_support::AnalyticsWire::EventLine(reported[0]).find("ad_placement=AdChest"), std::string::npos)
        << test_support::AnalyticsWire::EventLine(reported[0]);

    // Refreshed while still online, and only then is the network cut without a further refresh.
    // The button is thus still on offer, and the tap itself has to find out that it is offline.
    Refresh();
    network.online = false;
    button->Click();
    EXPECT_EQ(provider.shows, 1) << "no ad without the network";
    // The tap locks the button even though no ad started, just as it does after a skipped one.
    EXPECT_FALSE(button->Interactable());
}

}  // namespace
}  // namespace ui_test
