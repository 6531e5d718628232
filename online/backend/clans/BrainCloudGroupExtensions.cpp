/*
 * Wraps clan operations as promises over two routes: direct calls to the group service, and
 * "team/" cloud scripts. Most script calls go through GroupScript, which rejects unless the script
 * answers success, and then either parse a team from the reply or drop it through Succeeded.
 * Approving a join request is the exception and reads its own flags. The name search and the clan
 * list share Random and differ only in filter and limit. Nothing is cached between calls, so a
 * changed UserDescription or TeamDescription reaches the server only when the matching update
 * method is called.
 */
#include "online/backend/clans/BrainCloudGroupExtensions.h"

#include "online/backend/BcResponseParser.h"
#include "online/backend/BrainCloudCall.h"
#include "online/backend/BrainCloudScriptExtensions.h"

#include <nlohmann/json.hpp>

namespace online {

namespace {

using platform::promise::Promise;
using Json = nlohmann::ordered_json;

// The reply of a script that must answer success.
Promise<std::string> GroupScript(BackendClient& client, const std::string& script, const Json& data) {
    // A script can be reached and still answer success false, so a fulfilled call is not enough;
    // the flag is checked before any caller's continuation sees the reply.
    return BrainCloudScriptExtensions::RunScriptPromise(client, script, data.dump())
        .Then([](const std::string& reply) {
            if (!BcResponseParser::ParseScriptResult(reply).success) throw BrainCloudScriptFailedException(reply);
            // The whole reply goes on, not just the parsed result, because create, join and
            // get-mine read the team out of it afterwards.
            return reply;
        });
}

// For scripts whose reply holds nothing the caller needs: the success check of GroupScript stays,
// and only the text is dropped.
Promise<void> Succeeded(BackendClient& client, const std::string& script, const Json& data) {
    return GroupScript(client, script, data).Then([](const std::string&) {});
}

// Shared by create, join, member update and MemberAttributes, so a key added or renamed here
// changes all four. The ordered Json type keeps the keys in the order of these lines; the default
// nlohmann type would sort them.
Json Attributes(const UserDescription& user) {
    Json attributes = Json::object();
    attributes["name"] = user.name;
    attributes["lastLevel"] = user.last_level;
    attributes["medalCount"] = user.medal_count;
    attributes["helpCount"] = user.help_count;
    // The raw tick count is written without conversion, so the value is in milliseconds only as
    // long as last_active_at itself counts milliseconds.
    attributes["lastActive"] = static_cast<std::int64_t>(user.last_active_at.time_since_epoch().count());
    attributes["avatarUrl"] = user.avatar_url;
    return attributes;
}

// The filter is taken by value and moved into the body, and limit becomes maxReturn unchanged.
Promise<BrainCloudGroupExtensions::Teams> Random(BackendClient& client, Json where, int limit) {
    Json body = Json::object();
    body["where"] = std::move(where);
    body["maxReturn"] = limit;
    return BrainCloudCallPromise(client, "group/random", body.dump()).Then([](const std::string& reply) {
        return BcResponseParser::ParseGroups(reply);
    });
}

}  // namespace

std::string BrainCloudGroupExtensions::MemberAttributes(const UserDescription& user) { return Attributes(user).dump(); }

// Works in a single pass over the input, so a backslash it adds is never escaped again. For
// example, C++ (1) becomes C\+\+ \(1\), and plain letters, digits and spaces stay as they are.
// Bytes of multi-byte UTF-8 characters match nothing in the ASCII list and pass through whole.
std::string BrainCloudGroupExtensions::EscapePattern(const std::string& text) {
    static const std::string special = ".^$*+?()[]{}|\\/-";
    std::string escaped;
    // Twice the length is the worst case, when every character needs a backslash, so the loop does
    // not reallocate.
    escaped.reserve(text.size() * 2);
    for (char c : text) {
        if (special.find(c) != std::string::npos) escaped += '\\';
        escaped += c;
    }
    return escaped;
}

Promise<TeamDescription> BrainCloudGroupExtensions::GroupCreatePromise(BackendClient& client, const std::string& name,
                                                                       const std::string& language,
                                                                       const std::string& country,
                                                                       const std::string& city, bool isOpen,
                                                                       std::int32_t minLevel,
                                                                       const std::string& description,
                                                                       const UserDescription& owner) {
    // These five summary keys are also written by GroupUpdateSummaryDataPromise; keep both in
    // step, or an update would send a different set than creation did. The name and the open flag
    // sit outside the summary and are not part of that update.
    Json summary = Json::object();
    summary["language"] = language;
    summary["country"] = country;
    summary["city"] = city;
    summary["minLevel"] = minLevel;
    summary["description"] = description;
    Json data = Json::object();
    data["name"] = name;
    data["isOpenGroup"] = isOpen;
    data["summaryData"] = std::move(summary);
    data["ownerAttributes"] = Attributes(owner);
    return GroupScript(client, "team/team_create", data).Then([](const std::string& reply) {
        return BcResponseParser::ParseGroup(reply);
    });
}

// The player's id and attributes go along with the request, and the promise yields the team parsed
// from the script's reply.
Promise<TeamDescription> BrainCloudGroupExtensions::GroupJoinPromise(BackendClient& client, const std::string& groupId,
                                                                     const UserDescription& user) {
    Json data = Json::object();
    data["groupId"] = groupId;
    data["profileId"] = user.id;
    data["jsonAttributes"] = Attributes(user);
    return GroupScript(client, "team/team_join", data).Then([](const std::string& reply) {
        return BcResponseParser::ParseGroup(reply);
    });
}

Promise<void> BrainCloudGroupExtensions::GroupLeavePromise(BackendClient& client, const std::string& groupId) {
    return BrainCloudCallPromise(client, "group/leave", Json({{"groupId", groupId}}).dump())
        .Then([](const std::string&) {});
}

Promise<std::optional<TeamDescription>> BrainCloudGroupExtensions::GroupGetMinePromise(BackendClient& client,
                                                                                       const std::string& groupId) {
    Json data = Json::object();
    data["groupId"] = groupId;
    // The return type is spelled out because the two returns, std::nullopt and a TeamDescription,
    // would otherwise give the lambda conflicting types.
    return GroupScript(client, "team/team_get_mine", data).Then([](const std::string& reply) -> std::optional<TeamDescription> {
        const BcScriptResult result = BcResponseParser::ParseScriptResult(reply);
        // Checked before ParseGroup so that being in no clan is a normal result and not a parse
        // failure. A script answering success false never gets here, as GroupScript has already
        // rejected.
        if (!result.response || result.response->empty()) return std::nullopt;
        return BcResponseParser::ParseGroup(reply);
    });
}

Promise<TeamDescription> BrainCloudGroupExtensions::GroupGetByIdPromise(BackendClient& client,
                                                                        const std::string& groupId) {
    // This is a direct service reply, yet it is read by the same ParseGroup as the script replies
    // of create and join.
    return BrainCloudCallPromise(client, "group/read", Json({{"groupId", groupId}}).dump())
        .Then([](const std::string& reply) { return BcResponseParser::ParseGroup(reply); });
}

Promise<BrainCloudGroupExtensions::Teams> BrainCloudGroupExtensions::GroupGetByNamePromise(BackendClient& client,
                                                                                           const std::string& text) {
    Json name = Json::object();
    // The text must be escaped before it becomes a $regex: unescaped, a search for a.c would also
    // find abc, and a lone ( would be no valid pattern. Writing the JSON doubles each backslash,
    // and parsing it undoes that. The pattern has no anchors, so it can match anywhere in the
    // name.
    name["$regex"] = EscapePattern(text);
    name["$options"] = "i";
    return Random(client, Json({{"name", std::move(name)}}), kSearchLimit);
}

Promise<BrainCloudGroupExtensions::Teams> BrainCloudGroupExtensions::GroupGetListPromise(BackendClient& client,
                                                                                         int limit) {
    Json count = Json::object();
    count["$gte"] = 0;
    // The upper bound is exclusive: a clan with 49 members matches and one with 50 does not. This
    // 50 counts members and is separate from kListLimit, which limits the number of clans
    // returned.
    count["$lt"] = 50;
    return Random(client, Json({{"memberCount", std::move(count)}}), limit);
}

Promise<bool> BrainCloudGroupExtensions::GroupApproveJoinRequestPromise(BackendClient& client,
                                                                        const std::string& groupId,
                                                                        const std::string& userId) {
    // This script takes the player under "userId", while the reject call below uses "profileId";
    // the two keys are not interchangeable.
    Json data = Json::object();
    data["groupId"] = groupId;
    data["userId"] = userId;
    // The answer is in the response's own flags, not in the script's success.
    return BrainCloudScriptExtensions::RunScriptPromise(client, "team/team_approve_join_request", data.dump())
        .Then([](const std::string& reply) {
            const auto [success, joined] = BcResponseParser::ParseGroupJoinResponse(reply);
            // Both flags are needed: success true with joined false gives false. GroupScript is
            // not used here, because it would reject on success false where this method resolves
            // to false.
            return success && joined;
        });
}

Promise<void> BrainCloudGroupExtensions::GroupRejectJoinRequestPromise(BackendClient& client,
                                                                       const std::string& groupId,
                                                                       const std::string& profileId) {
    Json body = Json::object();
    body["groupId"] = groupId;
    body["profileId"] = profileId;
    return BrainCloudCallPromise(client, "group/reject_join_request", body.dump()).Then([](const std::string&) {});
}

Promise<void> BrainCloudGroupExtensions::GroupUpdateMemberPromise(BackendClient& client, const std::string& groupId,
                                                                  const UserDescription& user) {
    // The promise resolves at once, so a caller cannot tell this case from a completed update.
    if (user.team_role == EClanRole::NONE) return Promise<void>::Resolved();
    Json data = Json::object();
    data["groupId"] = groupId;
    data["profileId"] = user.id;
    // The role is sent as the text from EnumToString, not as a number, so a change to that text
    // changes what the script receives.
    data["role"] = core::EnumToString(user.team_role);
    data["jsonAttributes"] = Attributes(user);
    return Succeeded(client, "team/team_update_member", data);
}

// Sends the same two fields as GroupBanUser; only the script name tells the two actions apart. The
// userId argument travels under the key "profileId".
Promise<void> BrainCloudGroupExtensions::GroupAssignNewOwner(BackendClient& client, const std::string& groupId,
                                                             const std::string& userId) {
    Json data = Json::object();
    data["groupId"] = groupId;
    data["profileId"] = userId;
    return Succeeded(client, "team/team_assign_new_owner", data);
}

Promise<void> BrainCloudGroupExtensions::GroupBanUser(BackendClient& client, const std::string& groupId,
                                                      const std::string& userId) {
    Json data = Json::object();
    data["groupId"] = groupId;
    data["profileId"] = userId;
    return Succeeded(client, "team/team_ban_user", data);
}

Promise<void> BrainCloudGroupExtensions::GroupUpdateScorePromise(BackendClient& client, const std::string& groupId) {
    Json data = Json::object();
    data["groupId"] = groupId;
    // The amount is fixed here, so callers cannot pass another one.
    data["score"] = 1;
    return Succeeded(client, "team/team_update_score", data);
}

Promise<void> BrainCloudGroupExtensions::GroupUpdateSummaryDataPromise(BackendClient& client, const TeamDescription& team) {
    Json summary = Json::object();
    summary["language"] = team.language;
    summary["country"] = team.country;
    summary["city"] = team.city;
    summary["minLevel"] = team.min_level;
    summary["description"] = team.description;
    Json body = Json::object();
    body["groupId"] = team.id;
    // A constant, not a value taken from the team: no version is read beforehand or compared on
    // this side.
    body["version"] = -1;
    body["summaryData"] = std::move(summary);
    return BrainCloudCallPromise(client, "group/update_summary_data", body.dump()).Then([](const std::string&) {});
}

}  // namespace online
