#pragma once
// The ad rules as the project context makes them, on the headless host and
// against the local server's ad network: the SDK and its provider, the
// server clock (answers the test gives, trusted), the backend profile's age,
// a test profile, the MoreAds test when a case asks for it, and the
// AdSignals fired, recorded. One server serves the suite; each test resets
// the network and sets what it fills.

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/flow/GameSignals.h"
#include "devtools/DevModeCommandSignal.h"
#include "devtools/devmode/DevModeManager.h"
#include "meta/store/AdSignal.h"
#include "meta/store/PremiumMarketSignals.h"
#include "meta/store/ads/AdSystem.h"
#include "meta/store/ads/AdsJson.h"
#include "meta/store/ads/AppodealMonetization.h"
#include "meta/store/ads/IBackendProfileAge.h"
#include "meta/store/ads/MediationPlatformSettings.h"
#include "online/network/NetworkTimeManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "online/remote/abtests/ABTestManager.h"
#include "online/remote/abtests/MultipleTestGeneric.h"
#include "platform/ads/LocalAdMediationSdk.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"
#include "save/SaveSignals.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/HostFixture.h"
#include "tests/support/LogRecorder.h"
#include "tests/support/ProfileSaveManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ads_test {

inline constexpr const char* kKey = "0123456789abcdef0123456789abcdef0123456789abcdef";
// Server milliseconds since 1970 at the start of each test, and in seconds since 1900.
inline constexpr long long kStartMs = 1'700'000'000'000;
inline constexpr double kStart1900 = 1'700'000'000.0 + 2208988800.0;

struct HeldTime final : online::IServiceTimeBackend {
    platform::promise::Promise<std::string> GetNtpTime() override {
        if (failing) return platform::promise::Promise<std::string>::Rejected(std::runtime_error("offline"));
        return platform::promise::Promise<std::string>::Resolved(R"({"status":200,"data":{"response":{"data":")" +
                                                                 std::to_string(ms) + R"("},"success":true}})");
    }
    long long ms = kStartMs;
    bool failing = false;
};

struct HeldProfileAge final : meta::IBackendProfileAge {
    std::optional<core::DateTime> GetProfileCreated() const override { return created; }
    std::optional<core::DateTime> created;
};

class AdsWorld : public test_support::HostFixture {
protected:
    static void SetUpTestSuite() { server = std::make_unique<test_support::BackendServerFixture>(); }
    static void TearDownTestSuite() { server.reset(); }

    AdsWorld() {
        bus.DeclareSignal<meta::AdSignal>();
        bus.DeclareSignal<app::GameStateChangedSignalPtr>();
        bus.DeclareSignal<app::ApplicationPauseSignal>();
        bus.DeclareSignal<online::LevelGroupChangedSignal>();
        bus.DeclareSignal<online::ABTestSettingsChangedSignal>();
        bus.DeclareSignal<meta::PremiumMarketIAPPurchaseSignal>();
        bus.DeclareSignal<devtools::DevModeCommandSignal>();
        bus.DeclareSignal<online::NetworkTimeReloadedSignal>();
        bus.DeclareSignal<save::SaveReloadSignal>();
        _adSignals = bus.Subscribe<meta::AdSignal>([this](const meta::AdSignal& signal) { signals.push_back(signal); });
        abContainer.Build();
        server->TestCall("/test/ads/reset", nlohmann::json::object());
        // An old enough profile: interstitials are not held back by its age.
        profileAge.created = core::DateTime(std::chrono::milliseconds(kStartMs)) - std::chrono::hours(48);
    }
    ~AdsWorld() override { Stop(); }

    // Everything but the profile and the network gone, last made first.
    void Stop() {
        if (ads) ads->Dispose();
        ads.reset();
        provider.reset();
        sdk.reset();
        if (clock) clock->Dispose();
        clock.reset();
        if (abTests) abTests->Dispose();
        abTests.reset();
    }

    // What loads of a type, or shows at a placement, give from now on.
    static void Fill(const nlohmann::json& fill) {
        ASSERT_EQ(server->TestCall("/test/ads/fill", fill).status, 200) << fill.dump();
    }
    static nlohmann::json Impressions() {
        test_support::BackendHttpClient http(server->Port());
        return http.Send("GET", "/test/ads/impressions").Json();
    }

    // The MoreAds test running with that option index (V1..V4 = 0..3).
    void RunMoreAds(int option) {
        auto test = std::make_shared<online::MultipleTestGeneric>(
            online::ABTests::MoreAds, 2, std::vector<std::string>{"MORE_ADS_V1", "MORE_ADS_V2", "MORE_ADS_V3", "MORE_ADS_V4"},
            true);
        abTests = std::make_unique<online::ABTestManager>(saves, core::GameVersion{"1.0.0.1"}, bus, online::ABTestList{},
                                                          online::ABCTestList{}, online::MultipleTestList{test},
                                                          abContainer, nullptr, online::MigrationRules{});
        abTests->ToggleMultipleTest("MoreAds", option);
    }

    // The clock answered once (trusted at kStartMs), the SDK, the provider and
    // the ad system made and initialised as the container does.
    void Start(bool waitForAds = true) {
        clock = std::make_unique<online::NetworkTimeManager>(bus, &devMode, &saves, time);
        clock->SetDeviceClock([this] { return static_cast<double>(time.ms) / 1000.0; });
        platform::ads::LocalAdNetworkSettings network{server->BaseUrl()};
        network.ScreenTemplate = screenTemplate;
        sdk = std::make_unique<platform::ads::LocalAdMediationSdk>(host(), network);
        provider = std::make_unique<meta::AppodealMonetization>(*sdk, kKey);
        meta::IAdProvider& shown = showThrough ? showThrough(*provider) : *provider;
        ads = std::make_unique<meta::AdSystem>(v1, v2, v3, v4, profileAge, nullptr, saves, *clock, bus, shown,
                                               abTests.get(), withoutMediation ? nullptr : &mediation, analyticsGroup);
        ads->Initialize();
        clock->Initialize();
        if (waitForAds) {
            ASSERT_TRUE(FramesUntil([this] {
                return provider->IsInitialized() && sdk->IsLoaded(platform::ads::kRewardedVideo) &&
                       (Profile().GetIsPayUser() || sdk->IsLoaded(platform::ads::kInterstitial));
            }));
        }
    }

    // Everything made again (the profile kept), with the MoreAds option index
    // given or no test running.
    void Restart(std::optional<int> moreAds) {
        Stop();
        if (moreAds) RunMoreAds(*moreAds);
        Start();
    }

    // A new trusted clock sample at `ms` (as on a return from the background).
    void Sync(long long ms) {
        time.ms = ms;
        bus.Fire(app::ApplicationPauseSignal{false});
    }
    void ChangeState(save::GameState from, save::GameState to) {
        auto change = std::make_shared<app::GameStateChangedSignal>();
        change->OldGameState = from;
        change->NewGameState = to;
        bus.Fire(change);
    }

    bool FramesUntil(const std::function<bool()>& done, float dt = kDefaultDt) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Step(1, dt);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    // The show's result once it has settled (frames of `dt` until then).
    std::optional<meta::AdShowResult> Settle(const platform::promise::Promise<meta::AdShowResult>& show,
                                             float dt = kDefaultDt) {
        if (!FramesUntil([&] { return !show.IsPending(); }, dt) || !show.IsResolved()) return std::nullopt;
        return show.Value();
    }
    std::vector<meta::EAdState> States() const {
        std::vector<meta::EAdState> states;
        for (const auto& signal : signals) states.push_back(signal.AdState);
        return states;
    }

    save::ISaveStorage& Profile() { return saves.profile; }

    static inline std::unique_ptr<test_support::BackendServerFixture> server;

    std::shared_ptr<test_support::LogRecorder> log = std::make_shared<test_support::LogRecorder>();
    platform::log::ScopedLogHandler logScope{log};
    platform::signals::SignalBus bus;
    test_support::ProfileSaveManager saves;
    devtools::DevModeManager devMode;
    HeldTime time;
    HeldProfileAge profileAge;
    platform::di::DiContainer abContainer;
    std::unique_ptr<online::ABTestManager> abTests;
    meta::AdSettings v1, v2, v3, v4;
    meta::MediationPlatformSettings mediation;
    bool withoutMediation = false;
    // What the ad system reports to; none by default.
    analytics::IGameAnalyticsGroup* analyticsGroup = nullptr;
    // The provider the ad system shows through, given the real one; unset: the real one.
    std::function<meta::IAdProvider&(meta::IAdProvider&)> showThrough;
    // The ad's panel (LocalAdScreen); empty: none.
    std::string screenTemplate;
    std::unique_ptr<online::NetworkTimeManager> clock;
    std::unique_ptr<platform::ads::LocalAdMediationSdk> sdk;
    std::unique_ptr<meta::AppodealMonetization> provider;
    std::unique_ptr<meta::AdSystem> ads;
    std::vector<meta::AdSignal> signals;

private:
    platform::signals::SubscriptionToken _adSignals;
};

}  // namespace ads_test
