// The social log-ins on the main thread: a whole log-in with the social
// network on the in-process local server (the dialog, "/me", the keys, the
// attach, the picture and the name; limit 50 ms), `IsAttached` (limit 50 ns)
// and the name windows' character filter per character (limit 1 µs). Each
// log-in iteration is followed, untimed, by a log-out, so every one is a
// first read of a fresh record.

#include "FacadeWorld.h"
#include "analytics/AnalyticsUserSignals.h"
#include "online/community/ClansManager.h"
#include "online/community/ProfileManager.h"
#include "online/community/ProfileSignals.h"
#include "online/community/RandomNameBuilder.h"
#include "online/community/social/FacebookSDK.h"
#include "platform/social/LocalSocialNetworkSdk.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/PreferenceStore.h"
#include "tests/support/ClanSignals.h"
#include "ui/windows/social/NameCharacterFilter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct NetworkUp final : online::INetworkManager {
    bool IsNetworkAviability() const override { return true; }
};

struct SocialWorld : bench_world::FacadeWorld {
    SocialWorld()
        : names(std::vector<online::RandomNames>{{"en", {"Brave"}, {"Scout"}}}),
          prefs(dataPath() / "prefs.sqlite"),
          credentials(dataPath() / "credentials") {
        test_support::DeclareClanSignals(bus);
        bus.DeclareSignal<online::ProfileChangedSignal>();
        bus.DeclareSignal<analytics::AnalyticsSetUserInfoSignal>();
        profile = std::make_unique<online::ProfileManager>(names, saves, bus, *async, nullptr, *manager);
        profile->Initialize();
        sdk = std::make_unique<platform::social::LocalSocialNetworkSdk>(host().Dispatcher(), server.BaseUrl());
        facebook = std::make_unique<online::FacebookSDK>(*async, nullptr, bus, *profile, saves, *manager, nullptr,
                                                         nullptr, names, nullptr, *sdk, &prefs, &credentials, false);
        facebook->Initialize();
        for (int i = 0; i < 20; ++i) Frame();
    }
    ~SocialWorld() override {
        facebook->Dispose();
        profile->Dispose();
        for (int i = 0; i < 5; ++i) Frame();
    }
    bool Run(platform::promise::Promise<void> sequence) {
        Until([&] { return !sequence.IsPending(); });
        return sequence.IsResolved();
    }

    online::RandomNameBuilder names;
    platform::storage::PreferenceStore prefs;
    platform::storage::CredentialStore credentials;
    std::unique_ptr<online::ProfileManager> profile;
    std::unique_ptr<platform::social::LocalSocialNetworkSdk> sdk;
    std::unique_ptr<online::FacebookSDK> facebook;
};

void BM_FacebookWholeLogIn(benchmark::State& state) {
    SocialWorld world;
    int serial = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A name of its own for each log-in, so the wait below sees this one arrive.
        const std::string name = "Bench Network " + std::to_string(++serial);
        world.server.TestCall("/test/social/dialog", {{"network", "network"},
                                                      {"outcome", "granted"},
                                                      {"user", {{"id", "fb-bench"}, {"name", name}}}});
        state.ResumeTiming();
        if (!world.Run(world.facebook->Login()) || !world.facebook->IsAttached() || world.profile->Texture() == nullptr ||
            !world.Until([&] { return world.profile->GetUser().name == name; })) {
            return state.SkipWithError("the log-in did not end attached with the network's picture and name");
        }
        state.PauseTiming();
        world.Run(world.facebook->Logout());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FacebookWholeLogIn)->Unit(benchmark::kMillisecond)->Iterations(30);

void BM_SocialIsAttached(benchmark::State& state) {
    SocialWorld world;
    if (!world.Run(world.facebook->Login()) || !world.facebook->IsAttached() || world.profile->Texture() == nullptr) {
        return state.SkipWithError("not attached, or no picture");
    }
    const online::ISocialSystem& system = *world.facebook;
    for (auto _ : state) benchmark::DoNotOptimize(system.IsAttached());
}
BENCHMARK(BM_SocialIsAttached);

// One name of 16 characters through the filter: "per_char" is the figure.
void BM_NameFilter16Characters(benchmark::State& state) {
    bench_world::FacadeWorld world;
    NetworkUp up;
    test_support::DeclareClanSignals(world.bus);
    online::ClansManager clans(*world.async, world.bus, online::ClansManager::Settings{}, world.saves, up, *world.manager);
    const std::u32string name = U"Brave_Scout-42.x";
    for (auto _ : state) {
        for (char32_t c : name) benchmark::DoNotOptimize(ui::FilterNameCharacter(clans, nullptr, c));
    }
    // Seconds per character (shown as "25n" for 25 ns).
    state.counters["per_char"] = benchmark::Counter(
        static_cast<double>(state.iterations() * name.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NameFilter16Characters);

}  // namespace
