#pragma once
// The player's name, picture and statistics on the backend as promises.
// Statistics go as operation texts: "SET#<n>" sets, "INC#<n>" adds. Each
// resolves on the backend's success and rejects with
// BrainCloudFailureException on its refusal.

#include "platform/promise/Promise.h"

#include <cstdint>
#include <string>

namespace online {

class BackendClient;

class BrainCloudUserExtensions {
public:
    static platform::promise::Promise<void> UserUpdateNamePromise(BackendClient& client, const std::string& name);
    static platform::promise::Promise<void> UserUpdateAvatarUrlPromise(BackendClient& client, const std::string& url);
    static platform::promise::Promise<void> UserPassLevelPromise(BackendClient& client, std::int32_t level);
    // time: milliseconds since 1970-01-01 00:00:00 UTC.
    static platform::promise::Promise<void> UserUpdateLastActivePromise(BackendClient& client, std::int64_t time);
    static platform::promise::Promise<void> UserIncMedalPromise(BackendClient& client, std::int32_t count);
    static platform::promise::Promise<void> UserSetMedalPromise(BackendClient& client, std::int32_t count);
    static platform::promise::Promise<void> UserAddHelpPromise(BackendClient& client);
};

}  // namespace online
