#pragma once
// The leaderboard service as promises on the backend client. Player boards
// keep the last score posted ("LAST_VALUE"), clan boards add every post up
// ("CUMULATIVE"); every post asks for a board that never rotates and keeps
// two rotations. Reads ask for ranks 0 to 49 (or the caller's own row),
// highest score first, and parse the reply with BcResponseParser: a refused
// call rejects with BrainCloudFailureException, a reply that cannot be read
// with BcResponseParseException. LeaderBoardExistsPromise never rejects: a
// failed check answers false.

#include "online/backend/records/LeaderBoardGroupDescription.h"
#include "online/backend/records/LeaderBoardPlayerDescription.h"
#include "platform/promise/Promise.h"

#include <cstdint>
#include <string>

namespace online {

class BackendClient;

class BrainCloudLeaderBoardExtensions {
public:
    static constexpr int kPageRows = 50;

    static platform::promise::Promise<bool> LeaderBoardExistsPromise(BackendClient& client, const std::string& board);
    static platform::promise::Promise<LeaderBoardPlayerDescription> LeaderBoardPlayerGetPromise(
        BackendClient& client, const std::string& board);
    static platform::promise::Promise<LeaderBoardPlayerDescription> LeaderBoardPlayerSearchPromise(
        BackendClient& client, const std::string& board);
    static platform::promise::Promise<LeaderBoardGroupDescription> LeaderBoardGroupGetPromise(BackendClient& client,
                                                                                              const std::string& board);
    // teamId and teamName go as null when empty.
    static platform::promise::Promise<void> LeaderBoardPlayerPushScorePromise(
        BackendClient& client, const std::string& board, std::int32_t score, std::int32_t level, std::int32_t medals,
        const std::string& teamId, const std::string& teamName);
    static platform::promise::Promise<void> LeaderBoardGroupPushScorePromise(BackendClient& client,
                                                                             const std::string& board,
                                                                             const std::string& groupId);
};

}  // namespace online
