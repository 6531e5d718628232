#include "online/backend/clans/BrainCloudGroupExtensions.h"

#include "online/backend/BcResponseParser.h"
#include "online/backend/BrainCloudScriptExtensions.h"

#include <nlohmann/json.hpp>

namespace online {

namespace {

using platform::promise::Promise;
using Json = nlohmann::ordered_json;

Promise<void> Succeeded(BackendClient& client, const std::string& script, const Json& data) {
    return BrainCloudScriptExtensions::RunScriptPromise(client, script, data.dump())
        .Then([script](const std::string& reply) {
            if (!BcResponseParser::ParseScriptResult(reply).success) throw BrainCloudScriptFailedException(script);
        });
}

Json Attributes(const UserDescription& user) {
    Json attributes = Json::object();
    attributes["name"] = user.name;
    attributes["lastLevel"] = user.last_level;
    attributes["medalCount"] = user.medal_count;
    attributes["helpCount"] = user.help_count;
    attributes["lastActive"] = static_cast<std::int64_t>(user.last_active_at.time_since_epoch().count());
    attributes["avatarUrl"] = user.avatar_url;
    return attributes;
}

}  // namespace

std::string BrainCloudGroupExtensions::MemberAttributes(const UserDescription& user) { return Attributes(user).dump(); }

Promise<void> BrainCloudGroupExtensions::GroupUpdateMemberPromise(BackendClient& client, const std::string& groupId,
                                                                  const UserDescription& user) {
    if (user.team_role == EClanRole::NONE) return Promise<void>::Resolved();
    Json data = Json::object();
    data["groupId"] = groupId;
    data["profileId"] = user.id;
    data["role"] = core::EnumToString(user.team_role);
    data["jsonAttributes"] = Attributes(user);
    return Succeeded(client, "team/team_update_member", data);
}

Promise<void> BrainCloudGroupExtensions::GroupUpdateScorePromise(BackendClient& client, const std::string& groupId) {
    Json data = Json::object();
    data["groupId"] = groupId;
    data["score"] = 1;
    return Succeeded(client, "team/team_update_score", data);
}

}  // namespace online
