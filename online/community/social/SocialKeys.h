#pragma once
// The keys of one social log-in on the device: the network's user id in the
// preference store and its token (access token or server code) in the
// protected credential store, never in the clear. Entry names follow
// SocialIdentityStore, which the boot's sign-in reads.
//
// MoveOlderToken runs once at start: a token still under the older
// preference key goes to the credential entry (unless that holds one) and the
// preference key is deleted. Save and Delete write the preference store out
// at once. Without a credential store tokens are neither kept nor read.

#include "online/backend/records/AuthenticationType.h"

#include <string>

namespace platform::storage {
class CredentialStore;
class PreferenceStore;
}  // namespace platform::storage

namespace online {

class SocialKeys {
public:
    struct Keys {
        std::string UserId;
        std::string Token;
    };

    SocialKeys(AuthenticationType kind, platform::storage::PreferenceStore* preferences,
               platform::storage::CredentialStore* credentials)
        : _kind(kind), _preferences(preferences), _credentials(credentials) {}

    void MoveOlderToken();
    bool HasUserId() const;
    Keys Read() const;
    void Save(const std::string& userId, const std::string& token);
    // Only the token (a fresh server code).
    void SaveToken(const std::string& token);
    void Delete();

private:
    AuthenticationType _kind;
    platform::storage::PreferenceStore* _preferences;
    platform::storage::CredentialStore* _credentials;
};

}  // namespace online
