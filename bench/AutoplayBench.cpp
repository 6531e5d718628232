// The autoplay bot's and the profiler's costs.
//
// BM_AutoplayShippedLevels: `game --autoplay` (apps/game's RunAutoplay) on
// the shipped levels, from the boot to the finish report, against the local
// server (its content server with the level packs built into bundles, its
// report store) in a process of its own as `make autoplay` runs it, the
// game's service addresses pointed at it as `make autoplay` points them. One
// iteration is the whole run; its CPU is the game process's (the game and its
// network threads; the server's answers are the server's),
// `main_thread_cpu_s` the game's main thread alone.
// `speedup_cpu` is the lowest of the levels' game time over CPU time, as the
// run measures each level (from PreGameplay to its end).
//
// BM_AutoplayBotTickBetweenSteps: BotSystem::Tick of a running bot in the
// menu while its step timer is not due (the frame's scaled time held at 0, so
// no step comes). BM_AutoplayProfilerTick: ProfilerManager::Tick at 60
// frames a second with a profile's records running (a window closes every
// 31 ticks). BM_AutoplayScreenshot: the bot's screenshot of a 1280x720
// screen in a level: the offscreen capture, then BotScreenshot::Encode (the
// resize to 512, the flip, WebP 70, Base64).

#include "BenchAllocations.h"
#include "BenchLevelRoad.h"
#include "apps/game/AutoplayRun.h"
#include "apps/game/GameOptions.h"
#include "devtools/DevModeCommandSignal.h"
#include "devtools/bot/BotScreenshot.h"
#include "devtools/bot/BotSystem.h"
#include "devtools/diagnostics/ProfilerManager.h"
#include "online/packs/bundling/PackBundles.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/host/Time.h"
#include "platform/render/ScreenCapture.h"
#include "platform/window/OffscreenScreenCapture.h"
#include "server/BackendServer.h"
#include "tests/apps/game/LevelRoad.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Paths.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

double AutoplayBenchClock(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Every member named `key`, wherever it stands, set to `value` (as the
// run script's edits of the settings do).
void AutoplayBenchSetEvery(nlohmann::ordered_json& json, const std::string& key, const std::string& value) {
    if (json.is_object()) {
        for (auto& [name, member] : json.items()) {
            if (name == key && member.is_string()) member = value;
            else AutoplayBenchSetEvery(member, key, value);
        }
    } else if (json.is_array()) {
        for (auto& member : json) AutoplayBenchSetEvery(member, key, value);
    }
}

void AutoplayBenchPoint(const std::filesystem::path& file, const std::map<std::string, std::string>& addresses) {
    nlohmann::ordered_json settings = nlohmann::ordered_json::parse(std::ifstream(file, std::ios::binary));
    for (const auto& [key, value] : addresses) AutoplayBenchSetEvery(settings, key, value);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << settings.dump(2);
}

// The local server in a child process, as `make autoplay` runs it beside the
// game. Forked before the run starts any thread of the game; the child
// serves until it is sent SIGTERM.
class AutoplayBenchServerProcess {
public:
    explicit AutoplayBenchServerProcess(server::BackendServerOptions options) {
        int channel[2];
        if (pipe(channel) != 0) throw std::runtime_error("no pipe for the server's port");
        sigset_t stop;
        sigemptyset(&stop);
        sigaddset(&stop, SIGTERM);
        _child = fork();
        if (_child < 0) throw std::runtime_error("the server's process could not be made");
        if (_child == 0) {
            close(channel[0]);
            // Blocked before the server's threads exist, so only sigwait takes it.
            pthread_sigmask(SIG_BLOCK, &stop, nullptr);
            int code = 1;
            try {
                server::BackendServer backend(std::move(options));
                backend.Start();
                const int port = backend.Port();
                if (write(channel[1], &port, sizeof port) == sizeof port) {
                    int signal = 0;
                    sigwait(&stop, &signal);
                    code = 0;
                }
            } catch (const std::exception&) {
            }
            close(channel[1]);
            _exit(code);
        }
        close(channel[1]);
        const ssize_t got = read(channel[0], &_port, sizeof _port);
        close(channel[0]);
        if (got != sizeof _port || _port <= 0) {
            Stop();
            throw std::runtime_error("the server's process did not start");
        }
    }
    ~AutoplayBenchServerProcess() { Stop(); }
    AutoplayBenchServerProcess(const AutoplayBenchServerProcess&) = delete;
    AutoplayBenchServerProcess& operator=(const AutoplayBenchServerProcess&) = delete;

    int Port() const { return _port; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(_port); }

private:
    void Stop() {
        if (_child <= 0) return;
        kill(_child, SIGTERM);
        waitpid(_child, nullptr, 0);
        _child = 0;
    }
    pid_t _child = 0;
    int _port = 0;
};

// The content the run is given, its packs on the local server, as `make
// autoplay` prepares it.
struct AutoplayBenchWorld {
    test_support::TempDir folder;
    std::unique_ptr<AutoplayBenchServerProcess> server;

    std::filesystem::path Content() const { return folder.path() / "content"; }

    AutoplayBenchWorld() {
        namespace fs = std::filesystem;
        fs::copy(test_support::ContentDir(), Content(), fs::copy_options::recursive);
        const fs::path cdn = folder.path() / "cdn";
        fs::copy(test_support::ContentDir() / "remote", cdn, fs::copy_options::recursive);
        const fs::path bundles = online::BundleFolderFor(cdn, Content());
        online::BuildPackBundles(Content(), bundles);
        fs::copy_file(bundles / "bundle_hashes.json", Content() / "bundle_hashes.json",
                      fs::copy_options::overwrite_existing);
        server::BackendServerOptions options;
        options.database = folder.path() / "backend.sqlite";
        options.contentDir = cdn;
        options.storeCatalog = test_support::ContentDir() / "store" / "catalog.json";
        options.testMode = true;  // the report store is read back
        options.quiet = true;
        server = std::make_unique<AutoplayBenchServerProcess>(std::move(options));
        const std::string base = server->BaseUrl();
        const fs::path settings = Content() / "settings";
        AutoplayBenchPoint(settings / "PackManagerInstaller.json", {{"UrlGcdnPackServer", base + "/cdn/"},
                                                                    {"UrlPackServer", base + "/cdn/"},
                                                                    {"UrlBackendServer", base + "/web"},
                                                                    {"UrlReportServer", base + "/report"}});
        AutoplayBenchPoint(settings / "BackendClientSettings.json", {{"ServerUrl", base}});
        AutoplayBenchPoint(settings / "PremiumMarketInstaller.json", {{"StoreUrl", base}});
        AutoplayBenchPoint(settings / "AdSystemInstaller.json", {{"AdNetworkUrl", base}});
        AutoplayBenchPoint(settings / "HelpshiftSystemInstaller.json", {{"ApiUrl", base + "/support"}});
    }

    // The session's records once its finish is there (the last posts may
    // still be on their way), at most a few seconds.
    nlohmann::json Reports(const std::string& session) {
        test_support::BackendHttpClient http(server->Port());
        nlohmann::json records = nlohmann::json::array();
        for (int i = 0; i < 100; ++i) {
            records = http.Send("GET", "/test/reports?session_guid=" + session).Json();
            const bool finished = std::any_of(records.begin(), records.end(),
                                              [](const nlohmann::json& r) { return r.value("kind", "") == "finish"; });
            if (finished) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return records;
    }
};

int AutoplayBenchCount(const nlohmann::json& records, const std::string& kind) {
    return static_cast<int>(std::count_if(records.begin(), records.end(),
                                          [&](const nlohmann::json& r) { return r.value("kind", "") == kind; }));
}

void BM_AutoplayShippedLevels(benchmark::State& state) {
    AutoplayBenchWorld world;
    apps::game::GameOptions options;
    options.autoplay = true;
    options.contentPath = world.Content();
    const int levels = apps::game::ShippedLevelCount(world.Content());
    apps::game::AutoplayRecord record;
    int status = 0;
    double cpu = 0.0;
    double mainThreadCpu = 0.0;
    for (auto _ : state) {
        const double cpuStart = AutoplayBenchClock(CLOCK_PROCESS_CPUTIME_ID);
        const double threadStart = AutoplayBenchClock(CLOCK_THREAD_CPUTIME_ID);
        std::atomic<bool> stop{false};
        std::ostringstream out;
        status = apps::game::RunAutoplay(options, stop, out, record);
        cpu = AutoplayBenchClock(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
        mainThreadCpu = AutoplayBenchClock(CLOCK_THREAD_CPUTIME_ID) - threadStart;
    }
    if (status != apps::game::kAutoplayAllWon || static_cast<int>(record.levels.size()) != levels) {
        state.SkipWithError(("the run did not win every level: status " + std::to_string(status) + ", " +
                             std::to_string(record.levels.size()) + " of " + std::to_string(levels) + " played")
                                .c_str());
        return;
    }
    const nlohmann::json reports = world.Reports(record.session);
    if (AutoplayBenchCount(reports, "start") != 1 || AutoplayBenchCount(reports, "finish") != 1 ||
        AutoplayBenchCount(reports, "level_complete") != levels ||
        AutoplayBenchCount(reports, "log_performance") != levels) {
        state.SkipWithError(("the session's reports are not complete: " + reports.dump()).substr(0, 2000).c_str());
        return;
    }
    double speedup = 0.0;
    double gameSeconds = 0.0;
    double levelCpu = 0.0;
    for (const auto& level : record.levels) {
        const double levelSpeedup = level.gameSeconds / std::max(level.cpuSeconds, 1e-9);
        speedup = speedup == 0.0 ? levelSpeedup : std::min(speedup, levelSpeedup);
        state.counters["speedup_cpu_level" + std::to_string(level.level)] = levelSpeedup;
        gameSeconds += level.gameSeconds;
        levelCpu += level.cpuSeconds;
    }
    state.counters["levels_per_cpu_s"] = static_cast<double>(levels) / cpu;
    state.counters["speedup_cpu"] = speedup;
    state.counters["cpu_s"] = cpu;
    state.counters["main_thread_cpu_s"] = mainThreadCpu;
    state.counters["levels_cpu_s"] = levelCpu;
    state.counters["levels_game_s"] = gameSeconds;
    state.counters["reports"] = static_cast<double>(reports.size());
    state.counters["log_records"] = AutoplayBenchCount(reports, "log_record");
    state.counters["screenshots"] = AutoplayBenchCount(reports, "log_screenshot");
}
BENCHMARK(BM_AutoplayShippedLevels)->Unit(benchmark::kSecond)->Iterations(1)->MeasureProcessCPUTime();

void BM_AutoplayBotTickBetweenSteps(benchmark::State& state) {
    game_test::LevelRoad road;
    if (!road.Boot() || !road.ToMenu()) {
        state.SkipWithError("the game does not reach the menu");
        return;
    }
    road.Step(120);
    auto& bot = road.Project().Resolve<devtools::BotSystem>();
    road.Project().Bus().Fire(
        devtools::DevModeCommandSignal{devtools::DevModeCommandSignal::ECommand::Autoplay, {}});
    road.Step(10);
    // No scaled time from here on: the step timer is never due.
    platform::engine::Time::SetTimeScale(0.0f);
    road.Step();
    if (!bot.IsEnabled()) {
        state.SkipWithError("the bot does not run");
        return;
    }
    for (auto _ : state) bot.Tick();
    bench_pairs::CountAllocations(state, 10000, [&] { bot.Tick(); });
    if (!bot.IsEnabled()) state.SkipWithError("the bot stopped");
    bot.Disable();
}
BENCHMARK(BM_AutoplayBotTickBetweenSteps);

void BM_AutoplayProfilerTick(benchmark::State& state) {
    test_support::HostHarness harness;
    harness.Step();
    devtools::ProfilerManager profiler;
    const std::string profile = "LevelLoading";  // EProfilerRecords::LevelLoading
    profiler.CreateNewProfiler(profile, true);
    profiler.Enter(profile, "LoadingWindow", true);
    profiler.Enter(profile, "SceneSwitch", false);
    profiler.EnterLevel(profile, "SceneLoad", 2, "main", "loading", true);
    for (auto _ : state) profiler.Tick();
    bench_pairs::CountAllocations(state, 10000, [&] { profiler.Tick(); });
    state.counters["records"] = static_cast<double>(profiler.GetConclusion(profile).size());
}
BENCHMARK(BM_AutoplayProfilerTick);

void BM_AutoplayScreenshot(benchmark::State& state) {
    game_test::LevelRoad road;
    std::unique_ptr<platform::window::OffscreenScreenCapture> capture;  // goes before the road's host
    road.OnHostMade([&](platform::engine::Host& host) {
        host.SetScreenSize(1280, 720);
        capture = std::make_unique<platform::window::OffscreenScreenCapture>(
            host, platform::window::OffscreenScreenCaptureOptions{road.Content() / "textures",
                                                                 road.Content() / "resources",
                                                                 road.Content() / "fonts"});
    });
    if (!bench_road::ToGameplay(state, road, 2)) return;
    road.Step(60);
    double captureSeconds = 0.0;
    double encodeSeconds = 0.0;
    std::size_t encoded = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        std::optional<platform::image::Texture2D> shot = platform::render::ScreenCapture::CaptureScreenshotAsTexture();
        const auto captured = std::chrono::steady_clock::now();
        if (!shot) {
            state.SkipWithError("the screen cannot be captured");
            break;
        }
        const std::string text = devtools::BotScreenshot::Encode(*shot);
        const auto end = std::chrono::steady_clock::now();
        captureSeconds += std::chrono::duration<double>(captured - start).count();
        encodeSeconds += std::chrono::duration<double>(end - captured).count();
        encoded = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["capture_ms"] = captureSeconds * 1000.0 / iterations;
    state.counters["encode_ms"] = encodeSeconds * 1000.0 / iterations;
    state.counters["base64_chars"] = static_cast<double>(encoded);
    capture.reset();
}
BENCHMARK(BM_AutoplayScreenshot)->Unit(benchmark::kMillisecond);

}  // namespace
