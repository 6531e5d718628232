#pragma once
// Outside identities of the backend profile as promises: attach (true when
// the identity belongs to another profile: reason 40207 or 40212; 40211,
// already attached here, counts as attached), detach (continuing as an
// anonymous profile), rebind (the script "identity/identity_rebind" moves
// the identity to this profile), the identity list, and ConvertIdentity of
// the backend's type texts.

#include "online/backend/records/AuthenticationType.h"
#include "platform/promise/Promise.h"

#include <map>
#include <string>

namespace online {

class BackendClient;

class BrainCloudIdentityExtensions {
public:
    static constexpr const char* kSteam = "Steam";
    static constexpr const char* kFacebook = "Facebook";
    static constexpr const char* kGoogle = "Google";
    static constexpr const char* kGameCenter = "GameCenter";
    static constexpr const char* kApple = "Apple";

    static platform::promise::Promise<bool> AttachPromise(BackendClient& client, const std::string& authType,
                                                          const std::string& id, const std::string& token);
    static platform::promise::Promise<bool> AttachSteamPromise(BackendClient& client, const std::string& id,
                                                               const std::string& token);
    static platform::promise::Promise<bool> AttachFacebookPromise(BackendClient& client, const std::string& id,
                                                                  const std::string& token);
    static platform::promise::Promise<bool> AttachGooglePlayPromise(BackendClient& client, const std::string& id,
                                                                    const std::string& token);
    static platform::promise::Promise<bool> AttachApplePromise(BackendClient& client, const std::string& id,
                                                               const std::string& token);
    static platform::promise::Promise<bool> AttachGameCenterPromise(BackendClient& client, const std::string& id);

    static platform::promise::Promise<void> DetachPromise(BackendClient& client, const std::string& authType,
                                                          const std::string& id);
    static platform::promise::Promise<void> DetachSteamPromise(BackendClient& client, const std::string& id);
    static platform::promise::Promise<void> DetachFacebookPromise(BackendClient& client, const std::string& id);
    static platform::promise::Promise<void> DetachGooglePlayPromise(BackendClient& client, const std::string& id);
    static platform::promise::Promise<void> DetachGameCenterPromise(BackendClient& client, const std::string& id);
    static platform::promise::Promise<void> DetachApplePromise(BackendClient& client, const std::string& id);

    static platform::promise::Promise<void> RebindIdentityPromise(BackendClient& client, const std::string& externalId,
                                                                  const std::string& authToken,
                                                                  const std::string& authType);
    static platform::promise::Promise<void> RebindSteamPromise(BackendClient& client, const std::string& id,
                                                               const std::string& token);
    static platform::promise::Promise<void> RebindFacebookPromise(BackendClient& client, const std::string& id,
                                                                  const std::string& token);
    static platform::promise::Promise<void> RebindGooglePlayPromise(BackendClient& client, const std::string& id,
                                                                    const std::string& token);
    static platform::promise::Promise<void> RebindGameCenterPromise(BackendClient& client, const std::string& id);
    static platform::promise::Promise<void> RebindApplePromise(BackendClient& client, const std::string& id);

    // True when signed in, or once signed in again with the kept credentials; never rejects.
    static platform::promise::Promise<bool> TryReconnect(BackendClient& client);
    // Type text to external id; empty when the reconnect or the query fails.
    static platform::promise::Promise<std::map<std::string, std::string>> GetIdentities(BackendClient& client);

    static AuthenticationType ConvertIdentity(const std::string& type);
};

}  // namespace online
