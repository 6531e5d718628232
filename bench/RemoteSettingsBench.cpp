// The remote settings: reading a level balance patch of 500 levels (limit
// 5 ms), one level query on it (limit 1 µs), and a whole loading pass of the
// shipped remote files with every file answered 304 by the local server and
// read from its cached copy (limit 50 ms), frames stepped on the headless
// host until the last answer is in.

#include "online/remote/files/RemoteLevelSettingsPack.h"
#include "tests/online/remote/RemoteWorld.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/Paths.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

std::string FiveHundredLevels() {
    std::string text = R"({"_v": "bench", "levels": {)";
    for (int level = 1; level <= 500; ++level) {
        if (level > 1) text += ",";
        const std::string n = std::to_string(level);
        text += "\"" + n + R"(": {"level_time": [)" + std::to_string(60 + level) + ", " + std::to_string(55 + level) +
                ", " + std::to_string(50 + level) + R"(], "level_difficulty": )" + std::to_string(level % 4) +
                R"(, "level_star_capacity": [1, 2, 3], "level_challenge_time": )" + std::to_string(40 + level) +
                R"(, "goals": ["type=count\nresource=wood\ncount=)" + n + R"(", "type=task\nguids=tree)" + n +
                R"("], "resources_on_start": ["5_wood", "3_banana,2_food"]})";
    }
    return text + "}}";
}

// Counts the cached download's reads of its copies; drops every other line.
class CopyReads final : public platform::log::ILogHandler {
public:
    void LogFormat(platform::log::LogType, std::string_view, std::string_view message) override {
        if (message.find("load from device") != std::string_view::npos) ++reads;
    }
    void LogException(const std::exception&, std::string_view) override {}
    int reads = 0;
};

void BM_LevelBalanceRead500Levels(benchmark::State& state) {
    const std::string text = FiveHundredLevels();
    for (auto _ : state) {
        auto pack = online::RemoteLevelSettingsPack::FromJSON(text);
        if (pack.Levels().size() != 500) state.SkipWithError("the bench file did not read");
        benchmark::DoNotOptimize(pack);
    }
}
BENCHMARK(BM_LevelBalanceRead500Levels)->Unit(benchmark::kMillisecond);

// The manager offline, its level pack read from a device copy of 500 levels.
struct OfflineWithFiveHundredLevels {
    OfflineWithFiveHundredLevels() : world("https://cdn.example.test/") {
        world.network.up = false;
        world.PutCopy(std::string("patch_level.json_") + remote_test::RemoteWorld::kVersion, FiveHundredLevels());
        world.Start();
    }
    remote_test::RemoteWorld world;
    platform::log::ScopedLogHandler scope{std::make_shared<CopyReads>()};
};

void BM_LevelBalanceQuery(benchmark::State& state) {
    OfflineWithFiveHundredLevels offline;
    auto& remote = *offline.world.remote;
    int level = 0;
    for (auto _ : state) {
        const int difficulty = remote.GetLevelDifficulty(level, -1, save::ELevelType::Current);
        const int challenge = remote.GetLevelChallengeTime(level, -1, save::ELevelType::Current);
        if (difficulty < 0 || challenge < 0) state.SkipWithError("no entry");
        benchmark::DoNotOptimize(difficulty + challenge);
        level = (level + 37) % 500;
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_LevelBalanceQuery);

void BM_LevelFullTimeQuery(benchmark::State& state) {
    OfflineWithFiveHundredLevels offline;
    auto& remote = *offline.world.remote;
    int level = 0;
    for (auto _ : state) {
        auto times = remote.GetLevelFullTime(level, {}, save::ELevelType::Current);
        if (times.size() != 3) state.SkipWithError("no entry");
        benchmark::DoNotOptimize(times);
        level = (level + 37) % 500;
    }
}
BENCHMARK(BM_LevelFullTimeQuery);

void BM_RemotePassEveryFileAnswered304(benchmark::State& state) {
    auto reads = std::make_shared<CopyReads>();
    server::BackendServerOptions options;
    options.contentDir = test_support::ContentDir() / "remote";
    options.requestsPerSecond = 1e9;
    options.requestBurst = 1e9;
    test_support::BackendServerFixture server(options);
    remote_test::RemoteWorld world(server.BaseUrl() + "/cdn/");
    platform::log::ScopedLogHandler scope(reads);
    // The list and nine files: store, the three balance packs, chests, rate,
    // common settings, currency rates and the promotion.
    constexpr int kFiles = 10;
    auto run = [&](bool cached) {
        world.signals.clear();
        reads->reads = 0;
        world.remote.reset();
        world.configs.reset();
        world.Start();
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < deadline) {
            world.Step();
            const bool answered = world.signals.size() >= 7 && world.downloads->PendingFileWork() == 0;
            if (answered && (!cached || reads->reads >= kFiles)) return true;
        }
        return false;
    };
    if (!run(false)) state.SkipWithError("the first pass did not end");
    // Every answer of the first pass in and cached before the measured ones.
    for (const auto until = Clock::now() + std::chrono::milliseconds(300); Clock::now() < until;) world.Step();
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool ok = run(true);
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (!ok || reads->reads != kFiles) state.SkipWithError("not every file came from its copy");
    }
    std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
    state.counters["median_ms"] = times[times.size() / 2] / 1000.0;
}
BENCHMARK(BM_RemotePassEveryFileAnswered304)->Unit(benchmark::kMillisecond);

}  // namespace
