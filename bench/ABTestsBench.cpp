// The A/B tests and surveys: the manager's construction (the start pass of a
// new version with the catalogue and 20 tests restored from the profile, then
// the migration pass; limit 2 ms), a running multiple-option test looked up
// by its declared name (limit 300 ns) and a survey Tick with nothing due
// (limit 50 ns, no allocation).

#include "BenchAllocations.h"

#include "core/runtime/GameVersion.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "online/remote/abtests/ABTestGeneric.h"
#include "online/remote/abtests/ABTestManager.h"
#include "online/remote/abtests/ABTestManagerInstaller.h"
#include "online/remote/abtests/ABTestSaveTypes.h"
#include "online/remote/abtests/MultipleTestGeneric.h"
#include "online/remote/abtests/TwoOptionTests.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Application.h"
#include "platform/log/Debug.h"
#include "save/SaveSignals.h"
#include "tests/online/remote/surveys/SurveyWorld.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Drops every log line: the start pass logs each test it starts.
class Quiet final : public platform::log::ILogHandler {
public:
    // Both handlers do nothing, so a log call costs the timed code only the call itself and
    // whatever text its caller builds.
    void LogFormat(platform::log::LogType, std::string_view, std::string_view) override {}
    void LogException(const std::exception&, std::string_view) override {}
};

// Member order matters here. The quiet handler is installed before the host exists and, as members
// are destroyed in reverse, is removed after everything else. The container goes before the save
// manager it was given as a bound instance.
struct ABTestBenchWorld {
    // The signals are declared and the save manager bound before Build, because Make hands out the
    // finished container and its bus.
    ABTestBenchWorld() {
        host.host().Application().deviceUniqueIdentifier = "bench-device";
        container.Bind<save::ISaveManager>().FromInstance(saves);
        container.DeclareSignal<online::ABTestSettingsChangedSignal>();
        container.DeclareSignal<online::LevelGroupChangedSignal>();
        container.DeclareSignal<save::SaveReloadSignal>();
        container.Build();
    }
    // Each call makes a new manager over the same profile and bus, so what an earlier manager
    // saved is still there for the next one. The two-option and three-option lists are empty,
    // which leaves the catalogue to the multiple-option tests. The manager must not outlive this
    // world.
    std::unique_ptr<online::ABTestManager> Make(const char* version) {
        return std::make_unique<online::ABTestManager>(
            saves, core::GameVersion{version}, container.Bus(), online::ABTestList{}, online::ABCTestList{},
            online::ABTestManagerInstaller::DefinedMultipleTests(), container, nullptr,
            online::ABTestManagerInstaller::DefinedMigrationRules());
    }

    std::shared_ptr<Quiet> quiet = std::make_shared<Quiet>();
    platform::log::ScopedLogHandler scope{quiet};
    test_support::HostHarness host;
    test_support::ProfileSaveManager saves;
    platform::di::DiContainer container;
};

// 20 tests of an older version, of every kind, as the profile keeps them.
std::string ProfileWithTwentyTests() {
    // A separate save manager is filled and thrown away. Only its JSON leaves the function, so a
    // benchmark can load the same starting state as often as it needs.
    test_support::ProfileSaveManager saves;
    save::ISaveStorage& profile = saves.profile;
    std::vector<std::shared_ptr<online::IABTest>> two;
    // Eight two-option tests here and twelve multiple-option tests below make up the 20.
    for (online::ABTests id : {online::ABTests::ReturnHome, online::ABTests::Hints, online::ABTests::HalloweenBalance,
                               online::ABTests::OldPlatformsV2, online::ABTests::PremiumMarketSale,
                               online::ABTests::InfinityBooster, online::ABTests::BoostersRework,
                               online::ABTests::FpsTest}) {
        two.push_back(std::make_shared<online::ABTestGeneric>(id, 5));
    }
    std::vector<std::shared_ptr<online::IMultipleTest>> multiple;
    for (online::ABTests id : {online::ABTests::MoreAds, online::ABTests::StarsChest, online::ABTests::ExtraTime,
                               online::ABTests::ExtraTime2, online::ABTests::Inflation, online::ABTests::RateWindowV4,
                               online::ABTests::PushNotifications, online::ABTests::LevelPerformance,
                               online::ABTests::Strike5, online::ABTests::KeyEvent, online::ABTests::AdChest,
                               online::ABTests::V1V2}) {
        // All twelve share the same four option names whatever their id.
        auto test = std::make_shared<online::MultipleTestGeneric>(
            id, 2, std::vector<std::string>{"MORE_ADS_V1", "MORE_ADS_V2", "MORE_ADS_V3", "MORE_ADS_V4"}, true);
        test->Version = 2;
        multiple.push_back(test);
    }
    profile.SetRunningABTests<online::IABTest>(two);
    profile.SetRunningMultipleTests<online::IMultipleTest>(multiple);
    profile.SetLatestABVersion(std::string("0.9.0.0"));
    profile.SetCurrentLevel(12);
    return profile.GetJson();
}

void BM_ABTestStartPassCatalogueAnd20Restored(benchmark::State& state) {
    ABTestBenchWorld world;
    const std::string saved = ProfileWithTwentyTests();
    for (auto _ : state) {
        state.PauseTiming();
        // The profile is restored with the timer stopped. Without this, the second pass would
        // start from whatever the first manager left in the profile, not from the 20 saved tests.
        world.saves.profile.LoadFromJSON(saved);
        state.ResumeTiming();
        auto manager = world.Make("1.0.0.1");
        benchmark::DoNotOptimize(manager.get());
        state.PauseTiming();
        // The manager is destroyed by hand while the timer is stopped. Left to the end of the
        // scope, its destructor would run after ResumeTiming and be counted.
        manager.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ABTestStartPassCatalogueAnd20Restored)->Unit(benchmark::kMicrosecond);

void BM_GetRunningMultipleTest(benchmark::State& state) {
    ABTestBenchWorld world;
    world.saves.profile.LoadFromJSON(ProfileWithTwentyTests());
    // The start pass runs once here, outside the timed loop, and leaves the manager with its
    // running tests.
    auto manager = world.Make("1.0.0.1");
    // The catalogue's last test, behind the twelve restored ones.
    for (auto _ : state) benchmark::DoNotOptimize(manager->GetRunningMultipleTest("Balance"));
    // A lookup that finds nothing would still give a time, so the result is checked and the run is
    // marked as failed on null.
    if (manager->GetRunningMultipleTest("Balance") == nullptr) state.SkipWithError("Balance does not run");
}
BENCHMARK(BM_GetRunningMultipleTest);

void BM_SurveyTickNothingDue(benchmark::State& state) {
    survey_test::SurveyWorld world;
    online::SurveyManager& surveys = world.Make(false);
    for (auto _ : state) surveys.Tick();
    // Allocations are counted after the timed loop, so the counting adds nothing to the measured
    // time.
    bench_pairs::CountAllocations(state, 1000, [&] { surveys.Tick(); });
}
BENCHMARK(BM_SurveyTickNothingDue);

}  // namespace
