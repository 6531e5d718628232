// The backend services' readers on replies of the local server's shape (a
// full page of 50 rows of a players' leaderboard, a clan of 50 members), and
// the cloud save through the facade on the local server: a push of the
// fullest profile and its download, each until its promise settled, the
// frames of the headless host stepping meanwhile.

#include "app/async/AsyncManager.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/BcResponseParser.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/network/NetworkSignals.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/signals/SignalBus.h"
#include "FacadeWorld.h"
#include "FullestProfile.h"
#include "tests/support/BackendServerFixture.h"
#include "tests/support/HostFixture.h"
#include "tests/support/ProfileSaveManager.h"

#include <chrono>
#include <thread>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;
using bench_world::FacadeWorld;

// Times two JSON reply parsers on replies built in memory, and a cloud save's push and download
// through a facade. The parser benchmarks need no server: they build one reply ahead of the loop
// and parse that same text in each pass. The facade benchmarks push a filled profile once before
// timing, then start an operation and call Until, which runs until its promise is no longer
// pending. Their samples are in milliseconds, and ReportMedianMs reduces them to a median.
std::string PlayerBoardPage() {
    Json rows = Json::array();
    for (int i = 0; i < 50; ++i) {
        // The added number keeps its twelve digits for all 50 rows, so the ids are distinct and of
        // equal length.
        const std::string id = "3f2b6c1e-8a4d-4e5f-9b7a-" + std::to_string(100000000000 + i);
        // Rank rises while score and level fall: row 0 has rank 1, score 500 and level 480, row 49
        // has rank 50, score 451 and level 431. Odd rows carry a null picture address, so the
        // parser meets both forms.
        rows.push_back({{"playerId", id},
                        {"rank", i + 1},
                        {"score", 500 - i},
                        {"data", {{"level", 480 - i}, {"medals", 20}, {"teamId", "7c1d-" + id}, {"teamName", "The Owls"}}},
                        {"name", "Player number " + std::to_string(i)},
                        {"pictureUrl", i % 2 ? Json(nullptr) : Json("http://127.0.0.1:8640/files/" + id + "/avatar/avatar.png")}});
    }
    return Json({{"status", 200}, {"data", {{"leaderboardId", "2_player_world"}, {"leaderboard", rows}}}}).dump();
}

void BM_ParseLeaderBoardPlayer50(benchmark::State& state) {
    const std::string reply = PlayerBoardPage();
    for (auto _ : state) {
        auto description = online::BcResponseParser::ParseLeaderBoardPlayer(reply);
        benchmark::DoNotOptimize(description);
    }
    state.counters["bytes"] = static_cast<double>(reply.size());
}
BENCHMARK(BM_ParseLeaderBoardPlayer50);

// Builds a clan whose members form an object keyed by profile id, not an array as the
// leaderboard's rows do. Index 0 is the owner, 1 and 2 are admins and the other 47 plain members.
std::string FullClanReply() {
    Json members = Json::object();
    for (int i = 0; i < 50; ++i) {
        const std::string id = "9a8b7c6d-1e2f-4a3b-8c4d-" + std::to_string(200000000000 + i);
        members[id] = {{"role", i == 0 ? "OWNER" : (i < 3 ? "ADMIN" : "MEMBER")},
                       {"attributes", {{"name", "Member number " + std::to_string(i)},
                                       {"lastLevel", 100 + i},
                                       {"medalCount", i},
                                       {"helpCount", 2 * i},
                                       {"lastActive", 1798000000000LL + i},
                                       {"avatarUrl", "http://127.0.0.1:8640/files/" + id + "/avatar/avatar.png"}}}};
    }
    // The owner is taken as the first key. The JSON object keeps its keys sorted, and the ids
    // share a prefix and a length, so the first is the one made for index 0, which has the OWNER
    // role. Ids of unequal length could break that match. The memberCount of 50 has to follow the
    // loop above as well.
    Json group = {{"groupId", "5d4c3b2a-1f0e-4d9c-8b7a-665544332211"}, {"ownerId", members.begin().key()},
                  {"name", "The Owls"}, {"isOpenGroup", true},
                  {"summaryData", {{"language", "en"}, {"country", "DE"}, {"city", "Berlin"}, {"score", 120},
                                   {"minLevel", 10}, {"description", "We hoot at night."}, {"banList", Json::array()}}},
                  {"memberCount", 50}, {"members", members}, {"createdAt", 1790000000000LL},
                  {"updatedAt", 1798000000000LL}};
    // The group sits deeper than the leaderboard does: under data, then response, then data again.
    return Json({{"status", 200}, {"data", {{"success", true}, {"response", {{"data", group}}}}}}).dump();
}

void BM_ParseGroup50Members(benchmark::State& state) {
    const std::string reply = FullClanReply();
    for (auto _ : state) {
        auto team = online::BcResponseParser::ParseGroup(reply);
        benchmark::DoNotOptimize(team);
    }
    state.counters["bytes"] = static_cast<double>(reply.size());
}
BENCHMARK(BM_ParseGroup50Members);

// Reorders the samples while finding the middle one, so their order in time is lost afterwards;
// with no samples no counter is set.
void ReportMedianMs(benchmark::State& state, std::vector<double>& ms) {
    if (ms.empty()) return;
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
}

void BM_FacadePushFullestProfile(benchmark::State& state) {
    FacadeWorld world;
    bench_pairs::FillFullestProfile(world.saves.profile);
    auto first = world.manager->PushSaveData(world.saves.profile);  // the create
    // Waits for the first push to settle, so the creation of the entity is not in the samples and
    // no timed push overlaps it.
    world.Until([&] { return !first.IsPending(); });
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto push = world.manager->PushSaveData(world.saves.profile);
        world.Until([&] { return !push.IsPending(); });
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // Until also returns when the promise was rejected, so success is checked apart from it,
        // after the clock was read.
        if (!push.IsResolved()) state.SkipWithError("the push failed");
    }
    ReportMedianMs(state, times);
    state.counters["profile_bytes"] = static_cast<double>(world.saves.profile.GetJson().size());
}
BENCHMARK(BM_FacadePushFullestProfile)->Unit(benchmark::kMillisecond);

void BM_FacadeDownloadFullestProfile(benchmark::State& state) {
    FacadeWorld world;
    bench_pairs::FillFullestProfile(world.saves.profile);
    // Puts a save on the server first, so that the timed downloads have something to fetch.
    auto first = world.manager->PushSaveData(world.saves.profile);
    world.Until([&] { return !first.IsPending(); });
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto download = world.manager->DownloadSaveData();
        world.Until([&] { return !download.IsPending(); });
        // Stands before the clock is read, so a sample covers the taking over of the downloaded
        // data as well as the transfer. A rejected promise has no value to hand on, hence the
        // condition.
        if (download.IsResolved()) world.saves.AcceptSaveData(download.Value());
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // A promise that resolves with empty data counts as a failure too, since a profile was
        // pushed beforehand.
        if (!download.IsResolved() || download.Value().empty()) state.SkipWithError("the download failed");
    }
    ReportMedianMs(state, times);
}
BENCHMARK(BM_FacadeDownloadFullestProfile)->Unit(benchmark::kMillisecond);

}  // namespace
