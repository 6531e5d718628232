// BackendManager's leaderboard operations.
#include "core/logging/ELogType.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BackendManagerGuards.h"
#include "online/backend/leaderboards/BrainCloudLeaderBoardExtensions.h"

#include <stdexcept>

namespace online {

namespace {

using platform::promise::Promise;

constexpr const char* kPlayerWorld = "2_player_world";
constexpr const char* kPlayerCountry = "2_player_";
constexpr const char* kGroupWorld = "group_world";
constexpr const char* kGroupCountry = "group_";

using detail::EnsureAlive;
using detail::Live;

}  // namespace

Promise<void> BackendManager::LeaderBoardPlayerPushScore() {
    return _wrapperPromise.Then([this, alive = std::weak_ptr<bool>(_alive)](const ClientHandle& handle) -> Promise<void> {
        EnsureAlive(alive);
        BackendClient& client = Live(handle);
        const UserDescription& user = AuthDescription.userDescription;
        const std::int32_t score = user.GetScore();
        Log(core::ELogType::Debug, "[SCORE] Send score: " + std::to_string(score));
        const std::string country = kPlayerCountry + AuthDescription.locationInfo.country;
        return platform::promise::All(std::vector<Promise<void>>{
            BrainCloudLeaderBoardExtensions::LeaderBoardPlayerPushScorePromise(
                client, kPlayerWorld, score, user.last_level, user.medal_count, user.team_id, user.team_name),
            BrainCloudLeaderBoardExtensions::LeaderBoardPlayerPushScorePromise(
                client, country, score, user.last_level, user.medal_count, user.team_id, user.team_name)});
    });
}

Promise<void> BackendManager::LeaderBoardGroupPushScore() {
    return _wrapperPromise.Then([this, alive = std::weak_ptr<bool>(_alive)](const ClientHandle& handle) -> Promise<void> {
        EnsureAlive(alive);
        BackendClient& client = Live(handle);
        const std::string& group = AuthDescription.userDescription.team_id;
        const std::string country = kGroupCountry + AuthDescription.locationInfo.country;
        return platform::promise::All(std::vector<Promise<void>>{
            BrainCloudLeaderBoardExtensions::LeaderBoardGroupPushScorePromise(client, kGroupWorld, group),
            BrainCloudLeaderBoardExtensions::LeaderBoardGroupPushScorePromise(client, country, group)});
    });
}

Promise<LeaderBoardPlayerDescription> BackendManager::LeaderBoardPlayerGet(bool world, bool search) {
    return _wrapperPromise.Then([this, world, search, alive = std::weak_ptr<bool>(_alive)](const ClientHandle& handle) {
        EnsureAlive(alive);
        BackendClient& client = Live(handle);
        const std::string board = world ? kPlayerWorld : kPlayerCountry + AuthDescription.locationInfo.country;
        ClientHandle kept = handle;
        return BrainCloudLeaderBoardExtensions::LeaderBoardExistsPromise(client, board)
            .Then([kept, board, search](bool exists) -> Promise<LeaderBoardPlayerDescription> {
                if (!exists) return Promise<LeaderBoardPlayerDescription>::Resolved(LeaderBoardPlayerDescription{});
                BackendClient& client = Live(kept);
                return search ? BrainCloudLeaderBoardExtensions::LeaderBoardPlayerSearchPromise(client, board)
                              : BrainCloudLeaderBoardExtensions::LeaderBoardPlayerGetPromise(client, board);
            });
    });
}

Promise<LeaderBoardGroupDescription> BackendManager::LeaderBoardGroupGet(bool world) {
    return _wrapperPromise.Then([this, world, alive = std::weak_ptr<bool>(_alive)](const ClientHandle& handle) {
        EnsureAlive(alive);
        BackendClient& client = Live(handle);
        const std::string board = world ? kGroupWorld : kGroupCountry + AuthDescription.locationInfo.country;
        ClientHandle kept = handle;
        return BrainCloudLeaderBoardExtensions::LeaderBoardExistsPromise(client, board)
            .Then([kept, board](bool exists) -> Promise<LeaderBoardGroupDescription> {
                if (!exists) return Promise<LeaderBoardGroupDescription>::Resolved(LeaderBoardGroupDescription{});
                return BrainCloudLeaderBoardExtensions::LeaderBoardGroupGetPromise(Live(kept), board);
            });
    });
}

}  // namespace online
