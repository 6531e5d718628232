// BackendManager's friends and server mail.
#include "online/backend/BackendManager.h"
#include "online/backend/BackendManagerGuards.h"
#include "online/backend/mail/BrainCloudFriendExtensions.h"
#include "online/backend/mail/BrainCloudGlobalEntityExtensions.h"
#include "save/ISaveManager.h"

#include <stdexcept>

namespace online {

namespace {

using platform::promise::Promise;

using detail::EnsureAlive;
using detail::Live;

}  // namespace

Promise<std::vector<FriendDescription>> BackendManager::FriendGetExternal(const std::vector<std::string>& externalIds,
                                                                         const std::string& authType) {
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise.Then([alive, externalIds, authType](const ClientHandle& handle) {
        EnsureAlive(alive);
        return BrainCloudFriendExtensions::FriendsGetExternalPromise(Live(handle), externalIds, authType);
    });
}

Promise<std::vector<MailDescription>> BackendManager::InternalMailGet(const std::string& language) {
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([this, alive, language](const ClientHandle& handle) {
            EnsureAlive(alive);
            save::ISaveStorage* profile = _saveManager.GetActiveStorage();
            const std::string team = profile != nullptr ? profile->GetMyTeamServerId() : std::string();
            return BrainCloudGlobalEntityExtensions::InternalMailGetPromise(
                Live(handle), AuthDescription.userDescription, team, language, AuthDescription.locationInfo.country);
        })
        .Then([this, alive](const std::vector<MailDescription>& mails) {
            EnsureAlive(alive);
            return CheckContext(mails);
        });
}

Promise<void> BackendManager::InternalMailDelete(const std::string& mailId) {
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([alive, mailId](const ClientHandle& handle) {
            EnsureAlive(alive);
            return BrainCloudGlobalEntityExtensions::InternalMailDeletePromise(Live(handle), mailId);
        })
        .Then([this, alive] {
            EnsureAlive(alive);
            CheckContext();
        });
}

}  // namespace online
