#pragma once
// The clan calls of the group service and the "team/" cloud scripts as
// promises on the backend client. A refusal rejects with
// BrainCloudFailureException; a script that answers "success" false
// rejects with BrainCloudScriptFailedException holding the whole reply; a
// reply that cannot be read with BcResponseParseException.
//
// Member attributes ("ownerAttributes", "jsonAttributes") are written from a
// UserDescription: "name", "lastLevel", "medalCount", "helpCount",
// "lastActive" (ms since 1970 UTC), "avatarUrl", in this order.

#include "online/backend/records/TeamDescription.h"
#include "online/backend/records/UserDescription.h"
#include "platform/promise/Promise.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace online {

class BackendClient;

class BrainCloudScriptFailedException : public std::runtime_error {
public:
    explicit BrainCloudScriptFailedException(const std::string& reply) : std::runtime_error(reply) {}
};

class BrainCloudGroupExtensions {
public:
    using Team = TeamDescription;
    using Teams = std::vector<TeamDescription>;
    static constexpr int kListLimit = 50;
    static constexpr int kSearchLimit = 5;

    static platform::promise::Promise<Team> GroupCreatePromise(BackendClient& client, const std::string& name,
                                                               const std::string& language, const std::string& country,
                                                               const std::string& city, bool isOpen,
                                                               std::int32_t minLevel, const std::string& description,
                                                               const UserDescription& owner);
    static platform::promise::Promise<Team> GroupJoinPromise(BackendClient& client, const std::string& groupId,
                                                             const UserDescription& user);
    static platform::promise::Promise<void> GroupLeavePromise(BackendClient& client, const std::string& groupId);
    // None when the player is in no clan (an empty response).
    static platform::promise::Promise<std::optional<Team>> GroupGetMinePromise(BackendClient& client,
                                                                               const std::string& groupId);
    static platform::promise::Promise<Team> GroupGetByIdPromise(BackendClient& client, const std::string& groupId);
    // Names containing the text taken literally, letters in any case.
    static platform::promise::Promise<Teams> GroupGetByNamePromise(BackendClient& client, const std::string& text);
    static platform::promise::Promise<Teams> GroupGetListPromise(BackendClient& client, int limit = kListLimit);
    // True when "success" and "joined" both are.
    static platform::promise::Promise<bool> GroupApproveJoinRequestPromise(BackendClient& client,
                                                                           const std::string& groupId,
                                                                           const std::string& userId);
    static platform::promise::Promise<void> GroupRejectJoinRequestPromise(BackendClient& client,
                                                                          const std::string& groupId,
                                                                          const std::string& profileId);
    // The member record of `user` in the clan: its attributes and its role.
    // Nothing is sent while the role is NONE.
    static platform::promise::Promise<void> GroupUpdateMemberPromise(BackendClient& client, const std::string& groupId,
                                                                     const UserDescription& user);
    static platform::promise::Promise<void> GroupAssignNewOwner(BackendClient& client, const std::string& groupId,
                                                                const std::string& userId);
    static platform::promise::Promise<void> GroupBanUser(BackendClient& client, const std::string& groupId,
                                                         const std::string& userId);
    // One point on the clan's own score.
    static platform::promise::Promise<void> GroupUpdateScorePromise(BackendClient& client, const std::string& groupId);
    // The summary values the clan's owner sets (language, country, city,
    // minimum level, description); the score and the ban list are the
    // server's own and are not sent.
    static platform::promise::Promise<void> GroupUpdateSummaryDataPromise(BackendClient& client, const Team& team);

    // The member attributes object's JSON text.
    static std::string MemberAttributes(const UserDescription& user);
    // The name filter's pattern: every character special to the backend's
    // pattern matching escaped.
    static std::string EscapePattern(const std::string& text);
};

}  // namespace online
