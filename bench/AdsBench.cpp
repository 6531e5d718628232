// The ad rules: each readiness test with the provider ready on the local ad
// network (windows poll them every frame; limit 1 µs, no allocation), one
// rewarded show on the local ad network (the ad loaded, played for 0 s,
// closed, its revenue reported; limit 10 ms), and the remote override of
// every key of the ad rules file (limit 100 µs).

#include "bench/BenchAllocations.h"
#include "level/tasks/LevelSettings.h"
#include "meta/store/AdSignal.h"
#include "meta/store/ads/AdSystem.h"
#include "meta/store/ads/AppodealMonetization.h"
#include "meta/store/ads/IBackendProfileAge.h"
#include "meta/store/ads/MediationPlatformSettings.h"
#include "online/network/NetworkTimeManager.h"
#include "online/remote/files/RemoteAdSettings.h"
#include "platform/ads/LocalAdMediationSdk.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveStorage.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

// The promise is already resolved when it is returned, so the clock gets its answer without a
// request or a wait, and the same answer on each run.
struct AdsBenchTime final : online::IServiceTimeBackend {
    platform::promise::Promise<std::string> GetNtpTime() override {
        return platform::promise::Promise<std::string>::Resolved(
            R"({"status":200,"data":{"response":{"data":"1700000000000"},"success":true}})");
    }
};

// The creation time is fixed and never empty, so the ad rules always have a profile date to work
// with.
struct AdsBenchAge final : meta::IBackendProfileAge {
    std::optional<core::DateTime> GetProfileCreated() const override {
        return core::DateTime(std::chrono::milliseconds(1'600'000'000'000LL));
    }
};

// The ad system on the headless host against the local ad network, both ad
// kinds loaded.
class AdsBenchRig : public test_support::HostHarness {
public:
    // Builds from the bottom up: signals, saved level, ads on the server, clock, SDK, provider, ad
    // system. It returns only once both ad kinds are loaded, so a benchmark can ask about
    // readiness straight away, and throws if they do not load in time.
    AdsBenchRig() {
        bus.DeclareSignal<meta::AdSignal>();
        bus.DeclareSignal<app::GameStateChangedSignalPtr>();
        bus.DeclareSignal<app::ApplicationPauseSignal>();
        bus.DeclareSignal<online::NetworkTimeReloadedSignal>();
        saves.profile.SetCurrentLevel(20);
        // The server is given one ad of each kind before the SDK exists, so there is something to
        // load from its first request. A length of 0.0 keeps playback out of the show's time.
        server.TestCall("/test/ads/fill", {{"type", "rewarded_video"}, {"length", 0.0}});
        server.TestCall("/test/ads/fill", {{"type", "interstitial"}, {"length", 0.0}});
        clock = std::make_unique<online::NetworkTimeManager>(bus, nullptr, &saves, time);
        sdk = std::make_unique<platform::ads::LocalAdMediationSdk>(
            host(), platform::ads::LocalAdNetworkSettings{server.BaseUrl()});
        provider = std::make_unique<meta::AppodealMonetization>(*sdk, "0123456789abcdef0123456789abcdef0123456789abcdef");
        meta::AdSettings rules;
        // One rules object is changed and then passed for all four settings parameters, so the
        // same limits hold whichever of them the ad system reads.
        rules.AdBoosterReward.AdBoosterRewardHardLevelAccess = 3;
        rules.AdExtraTimeReward.AdExtraTimeFailCount = 3;
        ads = std::make_unique<meta::AdSystem>(rules, rules, rules, rules, age, nullptr, saves, *clock, bus, *provider,
                                               nullptr, &mediation, nullptr);
        ads->Initialize();
        clock->Initialize();
        // The failures are recorded for level 20, the saved current level and the one the booster
        // and extra time tests ask about.
        saves.profile.SetFailLevelCount(20, 2, save::ELevelType::Current);
        // Loading takes several frames, so the host is stepped until both kinds report loaded.
        // Waiting for one kind alone could leave the interstitial or a rewarded test not ready.
        if (!FramesUntil([this] {
                return sdk->IsLoaded(platform::ads::kRewardedVideo) && sdk->IsLoaded(platform::ads::kInterstitial);
            })) {
            throw std::runtime_error("the local ad network loaded no ad");
        }
        // The move from Victory to Menu is fired last, when the ad system and the clock are
        // initialised, since a signal reaches only those subscribed by then.
        auto change = std::make_shared<app::GameStateChangedSignal>();
        change->OldGameState = save::GameState::Victory;
        change->NewGameState = save::GameState::Menu;
        bus.Fire(change);
    }
    // Takes things down in the reverse of their construction: the ad system refers to the
    // provider, and the provider to the SDK, so each user goes before what it uses. The clock is
    // disposed last, after the ad system that was given it, and is freed with the other members.
    ~AdsBenchRig() override {
        ads->Dispose();
        ads.reset();
        provider.reset();
        sdk.reset();
        clock->Dispose();
    }

    // Steps the host one frame at a time until the condition holds or ten seconds pass. The
    // condition is tested again on return, so one met in the last frame still counts. It is
    // therefore called repeatedly and must be cheap and free of side effects.
    template <class Done>
    bool FramesUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Step(1);
            // The short sleep gives the server and network threads time to run between frames. It
            // also sets the finest step in which a wait can end.
            std::this_thread::sleep_for(std::chrono::microseconds(20));
        }
        return done();
    }

    // The server, bus, saves, time, age and mediation settings stand before the pointers because
    // the objects behind those pointers are built from them. Reverse destruction then keeps them
    // alive longest.
    test_support::BackendServerFixture server;
    platform::signals::SignalBus bus;
    test_support::ProfileSaveManager saves;
    AdsBenchTime time;
    AdsBenchAge age;
    meta::MediationPlatformSettings mediation;
    std::unique_ptr<online::NetworkTimeManager> clock;
    std::unique_ptr<platform::ads::LocalAdMediationSdk> sdk;
    std::unique_ptr<meta::AppodealMonetization> provider;
    std::unique_ptr<meta::AdSystem> ads;
    level::LevelSettings levelSettings;
};

void BM_AdReadinessTest(benchmark::State& state) {
    AdsBenchRig rig;
    meta::AdSystem& ads = *rig.ads;
    // The benchmark argument picks the placement. The switch runs inside the timed call, so its
    // small cost is part of each figure. Level 20 matches the rig's saved level.
    const auto test = [&]() -> bool {
        switch (state.range(0)) {
            case 0: return ads.IsAdChestPlacementReady();
            case 1: return ads.IsAdEnergyRewardReadyToShow();
            case 2: return ads.IsAdDoubleRewardReadyToShow(20);
            case 3: return ads.IsAdDoubleChestRewardReadyToShow(40);
            case 4: return ads.IsAdBoosterRewardReadyToShow(20, rig.levelSettings);
            case 5: return ads.IsAdExtraTimeRewardReadyToShow(20, rig.levelSettings);
            // The default case serves argument 6, the last of the registered range.
            default: return ads.IsAdInterstitialReadyToShow(21);
        }
    };
    // A placement that is not ready could be refused by an early rule and look faster than it is,
    // so readiness is checked before timing.
    if (!test()) state.SkipWithError("the placement is not ready");
    for (auto _ : state) benchmark::DoNotOptimize(test());
    bench_pairs::CountAllocations(state, 1000, [&] { benchmark::DoNotOptimize(test()); });
    // The labels follow the order of the cases above: argument 3 tests the double chest and reads
    // "double chest". A new case needs a label at the same index and a wider DenseRange, and the
    // argument must stay within the array.
    static const char* const names[] = {"ad chest", "lives", "double coins", "double chest",
                                        "booster",  "extra time", "interstitial"};
    state.SetLabel(names[state.range(0)]);
}
BENCHMARK(BM_AdReadinessTest)->DenseRange(0, 6)->Unit(benchmark::kNanosecond);

void BM_AdRewardedShowOnTheLocalNetwork(benchmark::State& state) {
    AdsBenchRig rig;
    for (auto _ : state) {
        // This wait is inside the timed region, so loading counts towards the show. The first pass
        // finds the ad the rig already loaded, while later passes wait for the next one.
        if (!rig.FramesUntil([&] { return rig.sdk->IsLoaded(platform::ads::kRewardedVideo); })) {
            state.SkipWithError("no ad loaded");
            // SkipWithError does not leave the loop by itself, so the break is needed.
            break;
        }
        auto show = rig.ads->ShowAdChestAds({});
        // The show finishes over several frames. Its value is read only once the promise is no
        // longer pending, because a timeout makes the left side true and skips the right one.
        if (!rig.FramesUntil([&] { return !show.IsPending(); }) || show.Value() != meta::AdShowResult::Success) {
            state.SkipWithError("the show did not succeed");
            break;
        }
    }
}
BENCHMARK(BM_AdRewardedShowOnTheLocalNetwork)->Unit(benchmark::kMillisecond);

void BM_RemoteAdOverrideEveryKey(benchmark::State& state) {
    // The text is built once outside the loop, so the time covers reading it and applying its
    // keys, not making the string.
    const std::string text = R"({"_v": "bench", "ad_chest_enabled": true, "ad_chest_minimum_level": 15,
        "ad_chest_count_in_day": 5, "ad_chest_count_in_day_for_payers": 6, "ad_double_reward_enabled": true,
        "ad_double_reward_min_level": 4, "ad_double_reward_count_in_day": 5,
        "ad_double_reward_count_in_day_for_payers": 6, "ad_bottom_banner_enabled": false,
        "ad_bottom_banner_only_gameplay": false, "ad_energy_reward_enabled": true, "ad_energy_reward_count_in_day": 5,
        "ad_energy_reward_count_in_day_for_payers": 6, "ad_booster_reward_enabled": true,
        "ad_booster_reward_min_level": 13, "ad_booster_reward_interval_in_levels": 1,
        "ad_booster_reward_count_in_day": 5, "ad_booster_reward_count_in_day_for_payers": 6,
        "ad_interstitial_enabled": true, "ad_interstitial_minimum_level": 100,
        "ad_interstitial_passed_minimum_level": 20, "ad_extra_time_enabled": true, "ad_extra_time_min_level": 13,
        "ad_extra_time_timeout": 86400, "ad_extra_time_fail_count": 6, "ad_extra_time_count_in_day": 5,
        "ad_extra_time_count_in_day_for_payers": 6, "ad_extra_interval_in_levels": 1})";
    // The same settings object and text go into each pass, so the passes repeat the same override.
    meta::AdSettings settings;
    for (auto _ : state) {
        auto result = online::RemoteAdSettings::OverrideFromJSON(text, settings);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_RemoteAdOverrideEveryKey)->Unit(benchmark::kMicrosecond);

}  // namespace
