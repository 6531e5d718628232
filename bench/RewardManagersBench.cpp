// The small reward managers' hot paths: one challenge-time evaluation (a
// fresh sandbox running the shipped 30-line sample script; limit 300 us) and
// the rate prompt's rules at a menu start (construction, the level rule and
// its subscription; limit 20 us).

#include "app/async/AsyncManager.h"
#include "bench/BenchAllocations.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "meta/rewards/rate/RateManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/lua/LuaSandbox.h"
#include "platform/services/review/ReviewClient.h"
#include "platform/signals/SignalBus.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Paths.h"
#include "tests/support/ProfileSaveManager.h"
#include "tests/support/TestWindows.h"

#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string SampleChallengeScript() {
    std::ifstream in(test_support::ContentDir() / "remote" / "1.0.0.1" / "common" / "challenge_settings.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void BM_ChallengeTimeEvaluation(benchmark::State& state) {
    const std::string script = SampleChallengeScript();
    const std::array<platform::lua::Number, 2> args{platform::lua::Number{200.0}, platform::lua::Number{std::int64_t{5}}};
    auto evaluate = [&] {
        platform::lua::LuaSandbox sandbox;
        std::string error;
        double time = 0.0;
        if (!sandbox.Run(script, "chunk", error) || !sandbox.CallNumber("getchallengetime", args, time, error)) {
            throw std::runtime_error(error);
        }
        benchmark::DoNotOptimize(time);
    };
    for (auto _ : state) evaluate();
    bench_pairs::CountAllocations(state, 100, evaluate);
}
BENCHMARK(BM_ChallengeTimeEvaluation)->Unit(benchmark::kMicrosecond);

struct RateClock final : online::INetworkTimeManager {
    std::chrono::system_clock::time_point GetUTCDateTimeWithTimeZone() const override { return {}; }
    double GetTotalSeconds() const override { return 3'900'000'000.0; }
};

void BM_RateRuleAtMenuStart(benchmark::State& state) {
    test_support::HostHarness host;
    platform::signals::SignalBus bus;
    bus.DeclareSignal<meta::ChestOpenSignal>();
    auto& async = platform::engine::SceneObject::Create("Async").AddComponent<app::AsyncManager>();
    test_support::StandaloneWindows windows;
    test_support::ProfileSaveManager saves;
    saves.profile.SetCurrentLevel(9);  // not due: the common case
    RateClock clock;
    platform::services::review::LocalReviewClient review;
    auto start = [&] {
        meta::RateManager manager(bus, windows.menu, saves, nullptr, async, clock, "market://details?id=x",
                                  core::GameVersion{"1.0.0.1"}, nullptr, review);
        manager.Initialize();
        benchmark::DoNotOptimize(manager.LastLevel());
        manager.Dispose();
    };
    for (auto _ : state) start();
    bench_pairs::CountAllocations(state, 100, start);
    host.DestroyScenes();
}
BENCHMARK(BM_RateRuleAtMenuStart)->Unit(benchmark::kMicrosecond);

}  // namespace
