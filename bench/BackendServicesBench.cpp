// The backend services' readers on replies of the local server's shape: a
// full page of 50 rows of a players' leaderboard.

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

}  // namespace
