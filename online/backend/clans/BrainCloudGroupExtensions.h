#pragma once
// The clan calls of the group service and the "team/" cloud scripts as
// promises. A script call resolves only when the script reports success;
// a refusal rejects with BrainCloudFailureException, a script that answers
// no success with BrainCloudScriptFailedException.
//
// Member attributes ("ownerAttributes", "jsonAttributes") are written from a
// UserDescription: "name", "lastLevel", "medalCount", "helpCount",
// "lastActive" (ms since 1970 UTC), "avatarUrl", in this order.

#include "online/backend/records/UserDescription.h"
#include "platform/promise/Promise.h"

#include <stdexcept>
#include <string>

namespace online {

class BackendClient;

class BrainCloudScriptFailedException : public std::runtime_error {
public:
    explicit BrainCloudScriptFailedException(const std::string& script)
        : std::runtime_error("The cloud script " + script + " answered no success") {}
};

class BrainCloudGroupExtensions {
public:
    // The member record of `user` in the clan: its attributes and its role.
    // Nothing is sent while the role is NONE.
    static platform::promise::Promise<void> GroupUpdateMemberPromise(BackendClient& client, const std::string& groupId,
                                                                     const UserDescription& user);
    // One point on the clan's own score.
    static platform::promise::Promise<void> GroupUpdateScorePromise(BackendClient& client, const std::string& groupId);

    // The member attributes object's JSON text.
    static std::string MemberAttributes(const UserDescription& user);
};

}  // namespace online
