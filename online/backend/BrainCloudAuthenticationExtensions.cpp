/*
 * Turns the client's success and failure callbacks into one promise per sign-in. Each method hands
 * copies of its promise to both callbacks and returns it at once, so the answer arrives later
 * through the shared state. The external sign-ins differ only in the kind text and their
 * credentials, and share one helper.
 */
#include "online/backend/BrainCloudAuthenticationExtensions.h"

#include "online/backend/BcResponseParser.h"
#include "online/backend/BrainCloudFailureException.h"
#include "online/backend/client/BackendClient.h"

#include <exception>

namespace online {

namespace {

using Result = BrainCloudAuthenticationExtensions::Result;

// The promise is captured by value because the callback outlives this call. A reply that breaks
// the parser's rules is caught here and becomes a rejection, so the exception does not escape into
// the client that runs the callback.
BackendClient::Success Parse(const Result& promise) {
    return [promise](const std::string& reply) {
        try {
            promise.Resolve(BcResponseParser::ParseAuthentication(reply));
        } catch (...) {
            promise.Reject(std::current_exception());
        }
    };
}

// The client reports the status first and the code second, while the exception takes the code
// first. Both are 32-bit integers, so a swap would compile unnoticed.
BackendClient::Failure Refuse(const Result& promise) {
    return [promise](std::int32_t status, std::int32_t code, const std::string& error) {
        promise.Reject(BrainCloudFailureException(code, status, error));
    };
}

Result External(BackendClient& client, const std::string& kind, const std::string& id, const std::string& token) {
    Result promise;
    client.AuthenticateExternal(kind, id, token, false, Parse(promise), Refuse(promise));
    return promise;
}

}  // namespace

Result BrainCloudAuthenticationExtensions::AuthenticateAnonymousPromise(BackendClient& client) {
    Result promise;
    client.AuthenticateAnonymous(Parse(promise), Refuse(promise));
    return promise;
}

Result BrainCloudAuthenticationExtensions::AuthenticateFacebookPromise(BackendClient& client, const std::string& id,
                                                                       const std::string& token) {
    return External(client, "Facebook", id, token);
}

Result BrainCloudAuthenticationExtensions::AuthenticateGooglePromise(BackendClient& client, const std::string& id,
                                                                     const std::string& token) {
    return External(client, "Google", id, token);
}

Result BrainCloudAuthenticationExtensions::AuthenticateSteamPromise(BackendClient& client, const std::string& id,
                                                                    const std::string& token) {
    return External(client, "Steam", id, token);
}

Result BrainCloudAuthenticationExtensions::AuthenticateGameCenterPromise(BackendClient& client, const std::string& id) {
    // This sign-in passes an id alone, so an empty text fills the token's place.
    return External(client, "GameCenter", id, std::string());
}

Result BrainCloudAuthenticationExtensions::AuthenticateApplePromise(BackendClient& client, const std::string& id,
                                                                    const std::string& token) {
    return External(client, "Apple", id, token);
}

platform::promise::Promise<void> BrainCloudAuthenticationExtensions::ReconnectPromise(BackendClient& client) {
    platform::promise::Promise<void> promise;
    // The reply is dropped unparsed, so a reconnect gives its caller no fresh
    // AuthenticationDescription.
    client.Reconnect([promise](const std::string&) { promise.Resolve(); },
                     [promise](std::int32_t status, std::int32_t code, const std::string& error) {
                         promise.Reject(BrainCloudFailureException(code, status, error));
                     });
    return promise;
}

}  // namespace online
