// The backend services' readers on replies of the local server's shape: a
// full page of 50 rows of a players' leaderboard and a clan of 50 members.

#include "online/backend/BcResponseParser.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using Json = nlohmann::json;

std::string PlayerBoardPage() {
    Json rows = Json::array();
    for (int i = 0; i < 50; ++i) {
        const std::string id = "3f2b6c1e-8a4d-4e5f-9b7a-" + std::to_string(100000000000 + i);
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
    Json group = {{"groupId", "5d4c3b2a-1f0e-4d9c-8b7a-665544332211"}, {"ownerId", members.begin().key()},
                  {"name", "The Owls"}, {"isOpenGroup", true},
                  {"summaryData", {{"language", "en"}, {"country", "DE"}, {"city", "Berlin"}, {"score", 120},
                                   {"minLevel", 10}, {"description", "We hoot at night."}, {"banList", Json::array()}}},
                  {"memberCount", 50}, {"members", members}, {"createdAt", 1790000000000LL},
                  {"updatedAt", 1798000000000LL}};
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

}  // namespace
