// The maker's web service and the cached download against the local server
// on loopback, each figure the median of whole operations as the game runs
// them, frames stepped on the headless host until the answer is in:
// - a cached file answered 304 and read from its copy (the HEAD, the read on
//   the background worker, the promise settled). Limit: 3 ms.
// - a full download of a 1 MB file (GET, the entry and the copy's write
//   started; the answer does not wait for the write). Limit: 20 ms.
// - 100 queries queued on a signed-in connection, sent one at a time until
//   the queue is empty. Limit: 300 ms.

#include "app/async/AsyncManager.h"
#include "app/flow/GameSignals.h"
#include "app/version/UpdateManager.h"
#include "online/network/CacheJson.h"
#include "online/network/CacheableDownloadHandler.h"
#include "online/web/DatabaseManager.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/log/Debug.h"
#include "platform/signals/SignalBus.h"
#include "save/SaveSignals.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <vector>

namespace web_service_bench {
namespace {

using Clock = std::chrono::steady_clock;

// Swallows both kinds of log call, so that writing messages adds nothing to the measured times;
// each bench keeps it installed for its whole scope.
class QuietLog final : public platform::log::ILogHandler {
public:
    void LogFormat(platform::log::LogType, std::string_view, std::string_view) override {}
    void LogException(const std::exception&, std::string_view) override {}
};

// Reports the network as present at all times, so the manager's sign-in does not hang on the state
// of the machine running the bench.
struct Online final : online::INetworkManager {
    bool IsNetworkAviability() const override { return true; }
};

// Takes microseconds and reports milliseconds. Only the middle element is put in place, which
// reorders the caller's samples; an even count gives the upper middle, so four samples yield the
// third smallest. With no samples, as after a skip before the loop, no counter is set.
void ReportMedian(benchmark::State& state, std::vector<double>& microseconds) {
    if (microseconds.empty()) return;
    std::nth_element(microseconds.begin(), microseconds.begin() + microseconds.size() / 2, microseconds.end());
    state.counters["median_ms"] = microseconds[microseconds.size() / 2] / 1000.0;
}

// A content server with one file of `bytes` bytes, and the handler.
class CacheWorld : public test_support::HostHarness {
public:
    // Only the server is set up in the initialiser list; the handler waits for the body because it
    // needs the AsyncManager, which needs a scene object.
    explicit CacheWorld(std::size_t bytes) : server(Options()) {
        std::string text(bytes, 'x');
        // Overwrites characters 0, 61, 122 and so on, giving lines of 60 letters without changing
        // the total size.
        for (std::size_t i = 0; i < text.size(); i += 61) text[i] = '\n';
        // The temporary stream closes at the end of the statement, so the file is complete before
        // any request. Binary mode keeps each newline one byte, which the exact size check of the
        // download bench relies on.
        std::ofstream(content.path() / "file.json", std::ios::binary) << text;
        url = server.BaseUrl() + "/cdn/file.json";
        async = &platform::engine::SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
        bus.DeclareSignal<app::GameVersionChangedSignal>();
        handler = std::make_unique<online::CacheableDownloadHandler>(saves, *async, nullptr, bus);
    }
    // The handler was given a reference to the AsyncManager, which lives on a scene object, so it
    // is disposed and freed before the scenes are destroyed.
    ~CacheWorld() override {
        handler->Dispose();
        handler.reset();
        DestroyScenes();
    }
    // Steps frames until the promise settles or ten seconds of real time pass. False means either
    // a rejection or a timeout.
    bool Run(const platform::promise::Promise<std::string>& text) {
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (text.IsPending() && Clock::now() < deadline) Step();
        return text.IsResolved();
    }
    // Steps until the handler has no file work left. It gives up after ten seconds without telling
    // the caller.
    void Drain() {
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (handler->PendingFileWork() > 0 && Clock::now() < deadline) Step();
    }

    // Must stay declared before the server, whose options read this folder's path during
    // construction.
    test_support::TempDir content;
    test_support::BackendServerFixture server;
    std::string url;
    test_support::ProfileSaveManager saves;
    platform::signals::SignalBus bus;
    app::AsyncManager* async = nullptr;
    std::unique_ptr<online::CacheableDownloadHandler> handler;

private:
    // Called while the server member is being constructed, so it may use only members declared
    // above it; it reads content alone. The huge request limits keep throttling out of the
    // figures.
    server::BackendServerOptions Options() {
        server::BackendServerOptions options;
        options.contentDir = content.path();
        options.requestsPerSecond = 1e9;
        options.requestBurst = 1e9;
        return options;
    }
};

void BM_CachedFileAnswered304FromItsCopy(benchmark::State& state) {
    platform::log::ScopedLogHandler quiet(std::make_shared<QuietLog>());
    CacheWorld world(64 * 1024);
    if (!world.Run(world.handler->GetData(world.url))) state.SkipWithError("the first download failed");
    // The answer can arrive before the copy is written, so the file work is finished here;
    // otherwise the first samples could overlap that write.
    world.Drain();
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto text = world.handler->GetData(world.url);
        const bool ok = world.Run(text);
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        // One address must leave exactly one entry, however often it is asked for. The check comes
        // after the sample is taken, so it is not in the median.
        if (!ok || world.saves.profile.GetETags<online::Cache>().size() != 1) state.SkipWithError("no answer from the copy");
    }
    ReportMedian(state, times);
}
BENCHMARK(BM_CachedFileAnswered304FromItsCopy)->Unit(benchmark::kMillisecond);

void BM_FullDownloadOfOneMegabyte(benchmark::State& state) {
    platform::log::ScopedLogHandler quiet(std::make_shared<QuietLog>());
    CacheWorld world(1024 * 1024);
    std::vector<double> times;
    for (auto _ : state) {
        state.PauseTiming();
        // The previous pass may still be writing its copy. That work is drained while the timer is
        // paused, so it does not load the next download.
        world.Drain();
        // Forgetting the stored tags makes the next request a full download again instead of one
        // answered from the copy.
        world.saves.profile.SetETags(save::List<online::Cache>{});
        state.ResumeTiming();
        const auto start = Clock::now();
        auto text = world.handler->GetData(world.url);
        const bool ok = world.Run(text);
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        // The value is read only if the promise resolved, since a failed run ends the condition
        // first.
        if (!ok || text.Value().size() != 1024 * 1024) state.SkipWithError("the download failed");
    }
    ReportMedian(state, times);
}
BENCHMARK(BM_FullDownloadOfOneMegabyte)->Unit(benchmark::kMillisecond);

void BM_HundredQueuedQueriesSent(benchmark::State& state) {
    platform::log::ScopedLogHandler quiet(std::make_shared<QuietLog>());
    server::BackendServerOptions options;
    options.requestsPerSecond = 1e9;
    options.requestBurst = 1e9;
    test_support::BackendServerFixture server(options);
    test_support::BackendHttpClient http(server.Port());
    // The account is registered directly over HTTP, and the same login and password then go into
    // the profile, so the manager has valid credentials to sign in with.
    http.PostForm("/web/user/register", {{"login", "bench@example.test"}, {"password", "secret-1"}, {"name", "B"},
                                         {"language", "en"}, {"api_version", "3"}});
    test_support::HostHarness world;
    auto* async = &platform::engine::SceneObject::Create("AsyncManager").AddComponent<app::AsyncManager>();
    test_support::ProfileSaveManager saves;
    saves.profile.UserRegister();
    saves.profile.SetUserLogin(std::string("bench@example.test"));
    saves.profile.SetUserPassword(std::string("secret-1"));
    platform::signals::SignalBus bus;
    bus.DeclareSignal<app::GameStateChangedSignalPtr>();
    bus.DeclareSignal<save::SaveReloadSignal>();
    bus.DeclareSignal<online::DatabaseQuerySignal>();
    online::UrlSettings urls;
    urls.UrlBackendServer = server.BaseUrl() + "/web";
    Online network;
    // Holds references to the locals above, so it is declared after them and destroyed before
    // them.
    online::DatabaseManager manager(*async, nullptr, network, saves, bus, urls, nullptr);
    manager.Initialize();
    // Sign-in advances only as frames are stepped. It is waited for here so that the samples hold
    // queries alone.
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!manager.IsConnected() && Clock::now() < deadline) world.Step();
    if (!manager.IsConnected()) state.SkipWithError("no sign-in");
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = Clock::now();
        // All 100 queries, numbered 0 to 99, are fired before a single frame is stepped, so a
        // sample covers queueing them as well as sending them.
        for (int i = 0; i < 100; ++i) {
            bus.Fire(online::DatabaseQuerySignal{online::Query("mail/get", {{"n", std::to_string(i)}})});
        }
        // Each pass gets a fresh ten seconds, so a slow pass does not shorten the next.
        const auto limit = Clock::now() + std::chrono::seconds(10);
        while (manager.QueuedCount() > 0 && Clock::now() < limit) world.Step();
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (manager.QueuedCount() > 0) state.SkipWithError("the queue did not empty");
    }
    // The manager outlives this line as a local, so it is disposed while the AsyncManager it uses
    // still exists; only then are the scenes destroyed.
    manager.Dispose();
    world.DestroyScenes();
    ReportMedian(state, times);
}
BENCHMARK(BM_HundredQueuedQueriesSent)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace web_service_bench
