#pragma once
// One operation of the backend client as a promise: resolved with the whole
// reply text, rejected with BrainCloudFailureException on a failure reply
// (or on a request that got no answer). Settled on the main thread, as the
// client answers.

#include "online/backend/BrainCloudFailureException.h"
#include "online/backend/client/BackendClient.h"
#include "platform/promise/Promise.h"

#include <string>
#include <string_view>

namespace online {

inline platform::promise::Promise<std::string> BrainCloudCallPromise(BackendClient& client, std::string_view operation,
                                                                     std::string bodyJson) {
    platform::promise::Promise<std::string> promise;
    client.Call(
        operation, std::move(bodyJson), [promise](const std::string& reply) { promise.Resolve(reply); },
        [promise](std::int32_t status, std::int32_t code, const std::string& error) {
            promise.Reject(BrainCloudFailureException(code, status, error));
        });
    return promise;
}

}  // namespace online
