#pragma once
// The social friends who play, through the script "friend/friend_get_external".
// An empty answer rejects with "Script [friend/friend_get_external] error: "
// and the request text; a refusal with BrainCloudFailureException; a reply
// that cannot be read with BcResponseParseException.

#include "online/backend/records/FriendDescription.h"
#include "platform/promise/Promise.h"

#include <string>
#include <vector>

namespace online {

class BackendClient;

class BrainCloudFriendExtensions {
public:
    static platform::promise::Promise<std::vector<FriendDescription>> FriendsGetExternalPromise(
        BackendClient& client, const std::vector<std::string>& externalIds, const std::string& authType);
};

}  // namespace online
