#pragma once
// The outside identities the device keeps for signing in: the user id in the
// preference store ("fb_user_id", "gp_user_id", "steam_user_id") and its
// access token in the protected credential store ("fb_access_token",
// "gp_access_token", "steam_access_token"), never in the clear. Remove
// drops both and writes the preference store at once.

#include "online/backend/records/AuthenticationType.h"

#include <string>
#include <string_view>

namespace platform::storage {
class CredentialStore;
class PreferenceStore;
}  // namespace platform::storage

namespace online {

class SocialIdentityStore {
public:
    struct Identity {
        std::string UserId;
        std::string Token;
        bool IsComplete() const { return !UserId.empty() && !Token.empty(); }
    };

    SocialIdentityStore(platform::storage::PreferenceStore& preferences, platform::storage::CredentialStore* credentials)
        : _preferences(preferences), _credentials(credentials) {}

    // The preference key of the user id; "" for a kind the device keeps none of.
    static std::string_view UserIdKey(AuthenticationType kind);
    static std::string_view TokenName(AuthenticationType kind);

    bool Has(AuthenticationType kind) const;
    Identity Read(AuthenticationType kind) const;
    void Store(AuthenticationType kind, const Identity& identity);
    void Remove(AuthenticationType kind);

private:
    platform::storage::PreferenceStore& _preferences;
    platform::storage::CredentialStore* _credentials;
};

}  // namespace online
