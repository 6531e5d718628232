// BackendManager's picture upload and feedback mail.
#include "online/backend/BackendManager.h"
#include "online/backend/BackendManagerGuards.h"
#include "online/backend/BrainCloudFileExtensions.h"
#include "online/backend/BrainCloudScriptExtensions.h"
#include "online/backend/BrainCloudUserExtensions.h"

#include <stdexcept>

namespace online {

namespace {

using platform::promise::Promise;

using detail::EnsureAlive;
using detail::Live;

}  // namespace

// Runs three requests one after another: the upload, the question for the picture's URL, and the
// write of that URL to the user's record. The URL enters the local description before the last
// request is sent, and CheckGlobalContext waits until that request is done.
Promise<void> BackendManager::AvatarUpload(const std::string& path) {
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([this, alive, path](const ClientHandle& handle) {
            EnsureAlive(alive);
            ClientHandle kept = handle;
            return BrainCloudFileExtensions::AvatarUploadPromise(Live(handle), path)
                .Then([kept] { return BrainCloudFileExtensions::AvatarGetURLPromise(Live(kept)); })
                .Then([this, alive, kept](const std::string& url) {
                    EnsureAlive(alive);
                    AuthDescription.userDescription.avatar_url = url;
                    return BrainCloudUserExtensions::UserUpdateAvatarUrlPromise(Live(kept), url);
                });
        })
        .Then([this, alive] {
            EnsureAlive(alive);
            CheckGlobalContext();
        });
}

// Nothing local changes here, so the first continuation captures no this; it still checks alive
// before it sends. CheckContext needs the facade and checks again, since the mail may take longer
// than the facade lives.
Promise<void> BackendManager::SendFeedbackMail(const std::string& subject, const std::string& body) {
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([alive, subject, body](const ClientHandle& handle) {
            EnsureAlive(alive);
            return BrainCloudScriptExtensions::SendFeedbackMailPromise(Live(handle), subject, body);
        })
        .Then([this, alive] {
            EnsureAlive(alive);
            CheckContext();
        });
}

}  // namespace online
