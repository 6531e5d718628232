#include "online/backend/leaderboards/BrainCloudLeaderBoardExtensions.h"

#include "online/backend/BcResponseParser.h"
#include "online/backend/BrainCloudCall.h"
#include "online/backend/BrainCloudScriptExtensions.h"

#include <nlohmann/json.hpp>

#include <chrono>

namespace online {

namespace {

using platform::promise::Promise;
using Json = nlohmann::ordered_json;

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Boards never rotate; the reset time is now.
void AddRotation(Json& body) {
    body["rotation"] = "NEVER";
    body["retainedCount"] = 2;
    body["rotationResetTime"] = NowMs();
}

Json TopPage(const std::string& board) {
    Json body = Json::object();
    body["leaderboardId"] = board;
    body["sort"] = "HIGH_TO_LOW";
    body["startIndex"] = 0;
    body["endIndex"] = BrainCloudLeaderBoardExtensions::kPageRows - 1;
    return body;
}

Json TextOrNull(const std::string& text) { return text.empty() ? Json(nullptr) : Json(text); }

}  // namespace

Promise<bool> BrainCloudLeaderBoardExtensions::LeaderBoardExistsPromise(BackendClient& client,
                                                                        const std::string& board) {
    Json data = Json::object();
    data["leaderboardId"] = board;
    Promise<bool> exists;
    BrainCloudScriptExtensions::RunScriptPromise(client, "leaderboard/leaderboard_exists", data.dump())
        .Then([exists](const std::string& reply) {
            bool answer = false;
            try {
                const auto json = BcResponseParser::ReadReply(reply);
                const auto data = json.is_object() ? json.find("data") : json.end();
                if (data != json.end() && data->is_object()) {
                    const auto response = data->find("response");
                    answer = response != data->end() && response->is_boolean() && response->get<bool>();
                }
            } catch (const std::exception&) {
                answer = false;
            }
            exists.Resolve(answer);
        })
        .Catch([exists](std::exception_ptr) { exists.Resolve(false); });
    return exists;
}

Promise<LeaderBoardPlayerDescription> BrainCloudLeaderBoardExtensions::LeaderBoardPlayerGetPromise(
    BackendClient& client, const std::string& board) {
    return BrainCloudCallPromise(client, "leaderboard/get_global", TopPage(board).dump())
        .Then([](const std::string& reply) { return BcResponseParser::ParseLeaderBoardPlayer(reply); });
}

Promise<LeaderBoardPlayerDescription> BrainCloudLeaderBoardExtensions::LeaderBoardPlayerSearchPromise(
    BackendClient& client, const std::string& board) {
    Json body = Json::object();
    body["leaderboardId"] = board;
    body["sort"] = "HIGH_TO_LOW";
    body["before"] = 0;
    body["after"] = 0;
    return BrainCloudCallPromise(client, "leaderboard/get_around", body.dump())
        .Then([](const std::string& reply) { return BcResponseParser::ParseLeaderBoardPlayer(reply); });
}

Promise<LeaderBoardGroupDescription> BrainCloudLeaderBoardExtensions::LeaderBoardGroupGetPromise(
    BackendClient& client, const std::string& board) {
    return BrainCloudCallPromise(client, "leaderboard/get_group_global", TopPage(board).dump())
        .Then([](const std::string& reply) { return BcResponseParser::ParseLeaderBoardGroup(reply); });
}

Promise<void> BrainCloudLeaderBoardExtensions::LeaderBoardPlayerPushScorePromise(
    BackendClient& client, const std::string& board, std::int32_t score, std::int32_t level, std::int32_t medals,
    const std::string& teamId, const std::string& teamName) {
    Json extra = Json::object();
    extra["level"] = level;
    extra["medals"] = medals;
    extra["teamId"] = TextOrNull(teamId);
    extra["teamName"] = TextOrNull(teamName);
    Json body = Json::object();
    body["leaderboardId"] = board;
    body["score"] = score;
    body["data"] = std::move(extra);
    body["type"] = "LAST_VALUE";
    AddRotation(body);
    return BrainCloudCallPromise(client, "leaderboard/post_score", body.dump()).Then([](const std::string&) {});
}

Promise<void> BrainCloudLeaderBoardExtensions::LeaderBoardGroupPushScorePromise(BackendClient& client,
                                                                                const std::string& board,
                                                                                const std::string& groupId) {
    Json body = Json::object();
    body["leaderboardId"] = board;
    body["groupId"] = groupId;
    body["score"] = 1;
    body["data"] = "";
    body["type"] = "CUMULATIVE";
    AddRotation(body);
    return BrainCloudCallPromise(client, "leaderboard/post_group_score", body.dump()).Then([](const std::string&) {});
}

}  // namespace online
