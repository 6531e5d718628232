// The local backend server on loopback, each figure a median of single
// round trips over a kept-alive connection: the "service_time" script, the
// update of the save entity holding the fullest profile (every key of the
// key table set, as BM_SaveFullProfile builds it), and a chat post until all
// 50 members of a clan have its event.

#include "save/PrefsTextSaveStorage.h"
#include "FullestProfile.h"
#include "tests/support/BackendServerFixture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;
using test_support::BackendPlayer;
using test_support::BackendServerFixture;

// Times requests to a backend server that each benchmark starts for itself with its rate limits
// raised out of reach. Players sign in and entities, clan and channel are set up before the loop,
// so a sample covers the request and its answer alone. Each pass reads the clock by hand and
// stores microseconds, and ReportMedian turns the samples into one counter at the end. The chat
// benchmark's sample also takes in the delivery to the members' sockets.
server::BackendServerOptions Unthrottled() {
    server::BackendServerOptions options;
    options.requestsPerSecond = 1e9;
    options.requestBurst = 1e9;
    return options;
}

// Uses nth_element, which puts just the middle value in its place and so reorders the caller's
// samples. For an even count it takes the upper of the two middle values: with 4 samples, index 2,
// the third smallest. With no samples it sets no counter.
void ReportMedian(benchmark::State& state, std::vector<double>& microseconds) {
    if (microseconds.empty()) return;
    std::nth_element(microseconds.begin(), microseconds.begin() + microseconds.size() / 2, microseconds.end());
    state.counters["median_us"] = microseconds[microseconds.size() / 2];
}

// The storage's text is parsed back, so that the profile nests in a request as a JSON object and
// not as one quoted string.
Json FullestProfile() {
    save::PrefsTextSaveStorage profile(save::NumberCulture::Invariant());
    bench_pairs::FillFullestProfile(profile);
    return Json::parse(profile.GetJson());
}

void BM_BackendServiceTimeRoundTrip(benchmark::State& state) {
    BackendServerFixture server(Unthrottled());
    BackendPlayer player(server);
    player.SignInAnonymous();
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = Clock::now();
        auto reply = player.RawScript("service_time");
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (reply.status != 200) state.SkipWithError("service_time failed");
        benchmark::DoNotOptimize(reply);
    }
    ReportMedian(state, times);
}
BENCHMARK(BM_BackendServiceTimeRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_BackendEntityUpdateFullestProfile(benchmark::State& state) {
    BackendServerFixture server(Unthrottled());
    BackendPlayer player(server);
    player.SignInAnonymous();
    const Json data = {{"forceUse", false}, {"saveData", FullestProfile()}};
    const std::string id = player.Call("entity/create", {{"entityType", "save_data"}, {"data", data}})["entityId"];
    // Serialized once ahead of the loop, which keeps the cost of dumping a large profile out of
    // the samples. Every pass sends these same bytes.
    const std::string body =
        Json{{"entityId", id}, {"entityType", "save_data"}, {"data", data}, {"version", -1}}.dump();
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = Clock::now();
        // Sent through the plain HTTP client because the body is text already; the session token
        // therefore has to be added here by hand.
        auto reply = player.Http().Send("POST", "/api/entity/update", body,
                                        {{"Authorization", "Bearer " + player.sessionToken}});
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        if (reply.status != 200) state.SkipWithError("update failed");
    }
    ReportMedian(state, times);
    // Counts the data object with its forceUse and saveData members, but not the id, type and
    // version around it, so the posted body is somewhat larger.
    state.counters["profile_bytes"] = static_cast<double>(data.dump().size());
}
BENCHMARK(BM_BackendEntityUpdateFullestProfile)->Unit(benchmark::kMicrosecond);

void BM_BackendChatPostTo50Members(benchmark::State& state) {
    // Declared before the members and the sockets, so it is destroyed after them and their
    // connections close while the server still exists.
    BackendServerFixture server(Unthrottled());
    std::vector<std::unique_ptr<BackendPlayer>> members;
    std::vector<std::unique_ptr<test_support::RttClient>> sockets;
    for (int i = 0; i < 50; ++i) members.push_back(std::make_unique<BackendPlayer>(server));
    for (auto& member : members) member->SignInAnonymous();
    const Json summary = {{"language", "en"}, {"country", "DE"}, {"city", ""}, {"minLevel", 0}, {"description", ""}};
    const std::string clan = members[0]->Script("team/team_create", {{"name", "Bench"}, {"isOpenGroup", true}, {"summaryData", summary},
                                                                     {"ownerAttributes", Json::object()}})["data"]["groupId"];
    const std::string channel = members[0]->Call("chat/get_channel_id", {{"channelType", "gr"}, {"channelSubId", clan}})["channelId"];
    for (auto& member : members) {
        // The first member created the clan and skips the join. The comparison is of the pointers,
        // not of the players.
        if (member != members[0]) {
            member->Script("team/team_join", {{"groupId", clan}, {"profileId", member->profileId}, {"jsonAttributes", Json::object()}});
        }
        sockets.push_back(member->ConnectRtt());
        member->Call("chat/connect", {{"channelId", channel}, {"maxReturn", 0}});
    }
    const Json post = {{"channelId", channel}, {"content", {{"rich", {{"messageType", 1}}}, {"text", "hello clan"}}}};
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = Clock::now();
        members[0]->Raw("chat/post", post);
        // The poster's own socket is among the 50. Waiting in a fixed order does not distort the
        // sample: an event that came early is simply there when its turn comes, so the loop ends
        // with the slowest delivery. Each socket gives up one event for each post, which keeps the
        // next pass from reading an old one.
        for (auto& socket : sockets) {
            if (!socket->Next(std::chrono::milliseconds(2000))) state.SkipWithError("a member missed the event");
        }
        times.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    ReportMedian(state, times);
}
BENCHMARK(BM_BackendChatPostTo50Members)->Unit(benchmark::kMicrosecond);

}  // namespace
