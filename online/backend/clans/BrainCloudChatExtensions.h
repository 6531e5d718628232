#pragma once
// The chat service as promises on the backend client: so far the id of a
// clan's channel (type "gr").

#include "platform/promise/Promise.h"

#include <string>

namespace online {

class BackendClient;

class BrainCloudChatExtensions {
public:
    static platform::promise::Promise<std::string> ChatChannelGetIdPromise(BackendClient& client,
                                                                           const std::string& groupId);
};

}  // namespace online
