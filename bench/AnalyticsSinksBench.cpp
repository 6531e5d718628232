// The sinks' hot paths: a gated "level_won" through the product sink and the
// desktop client to a started post (limit 50 µs on the main thread), 40
// parameters made text by the attribution sink (limit 10 µs), and the crash
// handler's hash of a 4 KiB stack trace (limit 20 µs).

#include "analytics/publisher/AnalyticsFacade.h"
#include "analytics/sinks/AmplitudeAnalitycsSystem.h"
#include "analytics/sinks/AmplitudeCrashHandler.h"
#include "analytics/sinks/AppsFlyerAnalyticsSystem.h"
#include "core/orvex/WebRequestManager.h"
#include "platform/engine/objects/Behaviour.h"
#include "platform/engine/objects/SceneObject.h"
#include "tests/support/AnalyticsWire.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProductAnalyticsRig.h"

#include <benchmark/benchmark.h>

namespace {

// An empty behaviour, there only to give the request manager a component on a scene object to work
// with.
class BenchRequestHost final : public platform::engine::Behaviour {};

void BM_ProductSinkLevelWonToStartedPost(benchmark::State& state) {
    // The host is declared first because the scene object and its behaviour need it. It is also
    // destroyed last, after the facade and the request manager that use them.
    test_support::HostHarness harness;
    auto& object = platform::engine::SceneObject::Create("requests");
    auto& behaviour = object.AddComponent<BenchRequestHost>();
    auto requests = std::make_shared<Orvex::Web::WebRequestManager>(behaviour, Orvex::Init::LogFormatCallback{},
                                                                    Orvex::Init::LogExceptionCallback{});
    auto answers = std::make_shared<test_support::ProductAnalyticsAnswers>();
    auto errors = std::make_shared<std::vector<std::string>>();
    auto settings = test_support::MakeProductSettings(answers);
    settings.RequestManager = requests;
    // A closed port: each post is started and fails on the client's worker.
    settings.ServiceUrl = "http://127.0.0.1:9/analytics";
    // The settings are moved into the facade and must not be used after this line. The sink below
    // refers to the facade, so it is declared later and destroyed earlier.
    Orvex::Analytics::AnalyticsFacade facade(std::move(settings), test_support::MakePipelineSettings(errors));
    test_support::AnalyticsWire wire;
    analytics::AmplitudeAnalitycsSystem sink(wire.context, wire.saves, wire.remote, facade);
    // The booster and bonus lists are made once before the loop, so only the event's own path is
    // timed.
    analytics::BoosterUsedInfo boosters;
    boosters.Info = {core::BoosterType::Acceleration};
    analytics::BonusUsedInfo bonuses;
    bonuses.Info = {{core::BonusType::SuperWorker, 1}};
    std::int64_t sent = 0;
    for (auto _ : state) {
        sink.LevelWon(12, boosters, bonuses, 1, 40, 45, 3, 120, 9, 2, 4, 50, true, 2, 80, 81, 0.25f, 60, 1, 2, 4,
                      false, true, analytics::TimeBoosterUsedInfo{}, 7, 3, 11, 12, true);
        // Once every 512 events the host runs a frame with the timer stopped, so the frame's work
        // is not charged to the sink. The counter is raised before the test, so the first frame
        // comes after event 512 and the next after 1024.
        if (++sent % 512 == 0) {
            state.PauseTiming();
            harness.Step();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_ProductSinkLevelWonToStartedPost)->Unit(benchmark::kMicrosecond);

void BM_AttributionTextOf40Parameters(benchmark::State& state) {
    analytics::ParameterMap map;
    for (int i = 0; i < 40; ++i) {
        const std::string key = "key_" + std::to_string(i);
        // The value type rotates with the index, giving ten each of int, float, bool and string.
        // For example, key_5 holds 1.25, key_6 holds true because 6 divides by 3, and key_7 holds
        // "value_7".
        switch (i % 4) {
            case 0: map.Set(key, i); break;
            case 1: map.Set(key, 0.25f * static_cast<float>(i)); break;
            case 2: map.Set(key, i % 3 == 0); break;
            default: map.Set(key, "value_" + std::to_string(i)); break;
        }
    }
    // The map is filled beforehand and only read here, so each pass converts the same 40 values.
    for (auto _ : state) benchmark::DoNotOptimize(analytics::AppsFlyerAnalyticsSystem::ToTextMap(&map));
}
BENCHMARK(BM_AttributionTextOf40Parameters)->Unit(benchmark::kMicrosecond);

void BM_CrashHandlerHash4KiBStackTrace(benchmark::State& state) {
    std::string trace;
    while (trace.size() < 4096) trace += "level::TaskManager::Tick () (at level/tasks/TaskManager.cpp:123)\n";
    // Whole lines overshoot the target: one is 65 characters, so 63 give 4095 and the 64th brings
    // the text to 4160. Cutting it back makes the input exactly 4096 bytes.
    trace.resize(4096);
    for (auto _ : state) {
        // The result is kept, since an unused hash could be optimised away along with the work.
        benchmark::DoNotOptimize(analytics::AmplitudeCrashHandler::Hash("NullReferenceException: boom", trace));
    }
}
BENCHMARK(BM_CrashHandlerHash4KiBStackTrace)->Unit(benchmark::kMicrosecond);

}  // namespace
