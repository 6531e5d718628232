// The publisher's event pipeline: an accepted event queued with its file
// written (limit 300 µs), a scheduler tick over 2,000 queued events of which
// none is ready (limit 20 µs, no allocation), and a batch of 30 events made
// wire text (limit 200 µs).

#include "analytics/publisher/custom/AnalyticsStateManager.h"
#include "analytics/publisher/custom/AnalyticsUpdateTrigger.h"
#include "analytics/publisher/custom/CustomAnalytics.h"
#include "analytics/publisher/custom/EventBatchDto.h"
#include "analytics/publisher/custom/EventQueue.h"
#include "analytics/publisher/custom/EventScheduler.h"
#include "bench/BenchAllocations.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/os/Guid.h"
#include "tests/support/HostFixture.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Orvex::Analytics::Custom;

// The target is a loopback address and the reachability is fixed to a local network, so the
// results do not depend on the machine's connection. The context is the one thing that a caller
// chooses.
CustomAnalyticsSettings BenchSettings(platform::engine::SceneObject* context) {
    return CustomAnalyticsSettings(
        context, "google", "http://127.0.0.1:9/analytics", "Lorvane_QA", "6f1d2c3b-4a59-4e8d-9c7b-1a2b3c4d5e6f",
        "1.0.0.1", [] { return true; }, {}, {}, {}, true, false, std::nullopt, true,
        [] { return NetworkReachability::ReachableViaLocalAreaNetwork; });
}

// What a level report carries.
analytics::ParameterMap LevelParameters() {
    // Whole numbers, a fraction, a text and a flag, so that one report passes through the
    // conversion of each of these kinds.
    return analytics::ParameterMap{{"level_number", std::int32_t(12)}, {"level_time", 93.5f},
                                   {"stars", std::int32_t(3)},        {"coins", std::int32_t(150)},
                                   {"boosters_used", std::string("acceleration")}, {"is_first_try", true}};
}

void BM_PipelineLogEventWithItsFile(benchmark::State& state) {
    test_support::HostHarness harness;
    // No context: nothing is sent, so every event stays queued with its file.
    CustomAnalytics::Options options;
    // The event files go to the harness's own data folder, so the disk write is part of what is
    // timed.
    options.DataFolder = harness.dataPath();
    CustomAnalytics pipeline(BenchSettings(nullptr), [](const std::string&) {}, std::move(options));
    const analytics::ParameterMap parameters = LevelParameters();
    pipeline.LogEvent("level_won", &parameters);  // the device's properties, once per run
    // Asking with the latest possible time leaves no event out as not yet due, and the cap of
    // 100,000 is far above the 1,001 events that can be queued at once. Each event is then
    // discarded by its id.
    auto clear = [&] {
        for (const auto& event : pipeline.Queue().TryDequeue(core::DateTime::max(), 100000)) {
            pipeline.Queue().Discard(event.Id);
        }
    };
    // The warm-up event above is not counted, so the first clearing removes 1,001 events and the
    // later ones 1,000.
    int queued = 0;
    for (auto _ : state) {
        pipeline.LogEvent("level_won", &parameters);
        if (++queued == 1000) {
            // The queue is emptied with the timer stopped: its length stays bounded without the
            // removal being counted as logging.
            state.PauseTiming();
            clear();
            queued = 0;
            state.ResumeTiming();
        }
    }
    // Removes what was queued since the last full thousand.
    clear();
}
BENCHMARK(BM_PipelineLogEventWithItsFile)->Unit(benchmark::kMicrosecond);

void BM_PipelineTickWith2000QueuedNoneReady(benchmark::State& state) {
    test_support::HostHarness harness;
    CustomAnalyticsSettings settings = BenchSettings(nullptr);
    auto& object = platform::engine::SceneObject::Create("pipeline");
    auto& trigger = object.AddComponent<AnalyticsUpdateTrigger>();
    AnalyticsStateManager manager(settings, harness.dataPath());
    EventQueue queue(settings, manager);
    EmptyEventLogger logger;
    // The preload is run to its end before any event is queued, so the timed updates hold none of
    // its work.
    EventScheduler scheduler(settings, trigger, manager, queue, logger);
    while (!scheduler.IsPreloadFinished()) scheduler.Update();
    // An hour ahead of the present, so no event becomes due for its retry while the loop runs.
    const core::DateTime later = manager.UtcNow() + std::chrono::hours(1);
    for (int i = 0; i < 2000; ++i) {
        AnalyticsEventState event;
        event.Id = platform::os::NewGuid();
        event.EventName = "level_won";
        event.EventTime = manager.UtcNow();
        event.LastRequestTime = later;  // waiting for its retry
        queue.Enqueue(std::move(event));
    }
    // Update is called directly, without stepping the host, so only the scheduler's own pass over
    // the queue is timed.
    for (auto _ : state) scheduler.Update();
    bench_pairs::CountAllocations(state, 1000, [&] { scheduler.Update(); });
    // Checked after the loop: a ready event would mean that the ticks also did other work, so the
    // run is reported as an error and not as a time.
    if (queue.GetUnusedCount(manager.UtcNow()) != 0) state.SkipWithError("an event was ready");
}
BENCHMARK(BM_PipelineTickWith2000QueuedNoneReady)->Unit(benchmark::kMicrosecond);

// The request is built once before the loop and only its conversion to text is timed. It holds 30
// events of 20 user and 7 event properties each, 30 * 27 = 810 pairs in all.
void BM_PipelineSerializeBatchOf30(benchmark::State& state) {
    DTO::RawEventBatchRequest request;
    request.AppId = "Lorvane_QA";
    request.ApiKey = "6f1d2c3b-4a59-4e8d-9c7b-1a2b3c4d5e6f";
    PropertyMap user;
    for (const char* key : {"device_platform", "store", "library_version", "device_type", "device_id", "device_model",
                            "ram", "cpu", "vram", "gpu", "os_family", "os_name", "version", "start_version",
                            "language", "first_seen", "session_index", "ca_queue_size", "braincloud_id", "paying"}) {
        // The key is part of the value, so the texts differ in content and length; "ram" becomes
        // "ram value of a usual length".
        user[key] = std::string(key) + " value of a usual length";
    }
    PropertyMap properties{{"level_number", "12"}, {"level_time", "93.5"}, {"stars", "3"}, {"coins", "150"},
                           {"boosters_used", "acceleration"}, {"is_first_try", "True"},
                           {"custom_correlation_id", platform::os::NewGuid()}};
    const std::string session = platform::os::NewGuid();
    // Rounded down explicitly, since chrono does not turn a finer time into whole milliseconds by
    // itself.
    const core::DateTime now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    for (int i = 0; i < 30; ++i) {
        DTO::RawEventRequest event;
        event.Id = platform::os::NewGuid();
        event.EventName = "level_won";
        event.SessionId = session;
        event.UserId = platform::os::NewGuid();
        // The events are 37 ms apart, so the last is 29 * 37 = 1,073 ms after the first, well
        // before the upload time 40 seconds on.
        event.ClientEventTime = now + std::chrono::milliseconds(i * 37);
        event.ClientUploadTime = now + std::chrono::seconds(40);
        event.EventProperties = properties;
        event.UserProperties = user;
        request.Events.push_back(std::move(event));
    }
    // Kept outside the loop so that the size of the last text can be reported next to the time.
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = DTO::Serialize(request);
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PipelineSerializeBatchOf30)->Unit(benchmark::kMicrosecond);

}  // namespace
