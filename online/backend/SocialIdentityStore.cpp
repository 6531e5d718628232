/*
 * Splits each sign-in identity over two stores: the user id goes to the preference store and the
 * token to the credential store, which may be null. UserIdKey decides which kinds are kept: for an
 * empty key Has answers false, Read gives an empty identity, and Store and Remove do nothing.
 * Store and Remove deal with the token first and save the preferences last.
 */
#include "online/backend/SocialIdentityStore.h"

#include "platform/storage/CredentialStore.h"
#include "platform/storage/PreferenceStore.h"

namespace online {

std::string_view SocialIdentityStore::UserIdKey(AuthenticationType kind) {
    switch (kind) {
        case AuthenticationType::Facebook: return "fb_user_id";
        case AuthenticationType::GooglePlay: return "gp_user_id";
        case AuthenticationType::Steam: return "steam_user_id";
        default: return {};
    }
}

// The callers test UserIdKey and then use this name unchecked, so a kind added to one switch needs
// its case in the other.
std::string_view SocialIdentityStore::TokenName(AuthenticationType kind) {
    switch (kind) {
        case AuthenticationType::Facebook: return "fb_access_token";
        case AuthenticationType::GooglePlay: return "gp_access_token";
        case AuthenticationType::Steam: return "steam_access_token";
        default: return {};
    }
}

// Looks at the user id alone, so it can be true while the identity from Read is not IsComplete, as
// after a Store with an empty token.
bool SocialIdentityStore::Has(AuthenticationType kind) const {
    const auto key = UserIdKey(kind);
    return !key.empty() && _preferences.Has(key);
}

SocialIdentityStore::Identity SocialIdentityStore::Read(AuthenticationType kind) const {
    Identity identity;
    const auto key = UserIdKey(kind);
    if (key.empty()) return identity;
    identity.UserId = _preferences.GetString(key);
    if (_credentials != nullptr) identity.Token = _credentials->Get(TokenName(kind)).value_or(std::string());
    return identity;
}

void SocialIdentityStore::Store(AuthenticationType kind, const Identity& identity) {
    const auto key = UserIdKey(kind);
    if (key.empty()) return;
    _preferences.SetString(key, identity.UserId);
    if (_credentials != nullptr) {
        // An empty token deletes the stored one, so an earlier user's token does not stay beside
        // the new user id.
        if (identity.Token.empty()) _credentials->Delete(TokenName(kind));
        else _credentials->Put(TokenName(kind), identity.Token);
    }
    _preferences.Save();
}

void SocialIdentityStore::Remove(AuthenticationType kind) {
    const auto key = UserIdKey(kind);
    if (key.empty()) return;
    _preferences.DeleteKey(key);
    if (_credentials != nullptr) _credentials->Delete(TokenName(kind));
    _preferences.Save();
}

}  // namespace online
