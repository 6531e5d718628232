/*
 * Keeps a log-in's user id and token in two separate stores, under names that SocialIdentityStore
 * derives from _kind. Either store may be null, and each method then skips the part it cannot do.
 */
#include "online/community/social/SocialKeys.h"

#include "online/backend/SocialIdentityStore.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/PreferenceStore.h"

namespace online {

void SocialKeys::MoveOlderToken() {
    if (_preferences == nullptr) return;
    // The older preference key has the credential entry's name.
    const auto olderKey = SocialIdentityStore::TokenName(_kind);
    if (olderKey.empty() || !_preferences->Has(olderKey)) return;
    const std::string older = _preferences->GetString(olderKey);
    // A token already in the credential entry wins over the older copy, which is then dropped.
    if (_credentials != nullptr && !older.empty() && !_credentials->Get(olderKey).has_value()) {
        _credentials->Put(olderKey, older);
    }
    _preferences->DeleteKey(olderKey);
    _preferences->Save();
}

bool SocialKeys::HasUserId() const {
    const auto key = SocialIdentityStore::UserIdKey(_kind);
    return _preferences != nullptr && !key.empty() && _preferences->Has(key);
}

SocialKeys::Keys SocialKeys::Read() const {
    Keys keys;
    if (_preferences != nullptr) keys.UserId = _preferences->GetString(SocialIdentityStore::UserIdKey(_kind));
    if (_credentials != nullptr) keys.Token = _credentials->Get(SocialIdentityStore::TokenName(_kind)).value_or(std::string());
    return keys;
}

void SocialKeys::Save(const std::string& userId, const std::string& token) {
    // Without a preference store nothing is saved, the token included, so no token is left without
    // its user id.
    if (_preferences == nullptr) return;
    _preferences->SetString(SocialIdentityStore::UserIdKey(_kind), userId);
    SaveToken(token);
    _preferences->Save();
}

void SocialKeys::SaveToken(const std::string& token) {
    // An empty token leaves the stored one in place; only Delete removes it.
    if (_credentials != nullptr && !token.empty()) _credentials->Put(SocialIdentityStore::TokenName(_kind), token);
}

void SocialKeys::Delete() {
    if (_preferences != nullptr) {
        _preferences->DeleteKey(SocialIdentityStore::UserIdKey(_kind));
        // Clears the older preference key as well, in case MoveOlderToken has not run.
        _preferences->DeleteKey(SocialIdentityStore::TokenName(_kind));
        _preferences->Save();
    }
    if (_credentials != nullptr) _credentials->Delete(SocialIdentityStore::TokenName(_kind));
}

}  // namespace online
