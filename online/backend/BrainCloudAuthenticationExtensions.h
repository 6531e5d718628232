#pragma once
// The sign-ins as promises. Each asks the backend's authentication service
// for one sign-in and resolves with the reply read by
// BcResponseParser::ParseAuthentication, or rejects with
// BrainCloudFailureException; a reply that breaks its rules rejects with the
// parser's exception (a failed sign-in either way). External sign-ins never
// create a profile. ReconnectPromise asks for a new session of the last
// signed-in profile and carries no value. Tokens go to the request only.

#include "online/backend/records/AuthenticationDescription.h"
#include "platform/promise/Promise.h"

#include <string>

namespace online {

class BackendClient;

class BrainCloudAuthenticationExtensions {
public:
    using Result = platform::promise::Promise<AuthenticationDescription>;

    static Result AuthenticateAnonymousPromise(BackendClient& client);
    static Result AuthenticateFacebookPromise(BackendClient& client, const std::string& id, const std::string& token);
    static Result AuthenticateGooglePromise(BackendClient& client, const std::string& id, const std::string& token);
    static Result AuthenticateSteamPromise(BackendClient& client, const std::string& id, const std::string& token);
    static Result AuthenticateGameCenterPromise(BackendClient& client, const std::string& id);
    static Result AuthenticateApplePromise(BackendClient& client, const std::string& id, const std::string& token);
    static platform::promise::Promise<void> ReconnectPromise(BackendClient& client);
};

}  // namespace online
