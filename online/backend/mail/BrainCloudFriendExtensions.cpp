#include "online/backend/mail/BrainCloudFriendExtensions.h"

#include "online/backend/BcResponseParser.h"
#include "online/backend/BrainCloudScriptExtensions.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace online {

platform::promise::Promise<std::vector<FriendDescription>> BrainCloudFriendExtensions::FriendsGetExternalPromise(
    BackendClient& client, const std::vector<std::string>& externalIds, const std::string& authType) {
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    data["externalIds"] = externalIds;
    data["authType"] = authType;
    const std::string request = data.dump();
    return BrainCloudScriptExtensions::RunScriptPromise(client, "friend/friend_get_external", request)
        .Then([request](const std::string& reply) {
            std::vector<FriendDescription> friends = BcResponseParser::ParseFriends(reply);
            if (friends.empty()) throw std::runtime_error("Script [friend/friend_get_external] error: " + request);
            return friends;
        });
}

}  // namespace online
