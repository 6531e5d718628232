/*
 * Signs the player in with Google Play and ties that account to the backend profile. The base
 * class runs the sequences; the protected methods here are its steps, each returning a promise
 * that lets the sequence go on or fail. The user id and server code are held both in _id and
 * _token and on the device through _keys, so a step that changes one changes the other too. An SDK
 * answer may come after the system is gone, so callbacks that touch members first check the flag
 * from Alive().
 */
#include "online/community/social/GooglePlaySystem.h"

#include "core/logging/LogSystem.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BrainCloudInitializer.h"
#include "platform/promise/ErrorText.h"
#include "save/ISaveManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/dialogs/InfinityLoadingWindow.h"

#include <stdexcept>

namespace online {

using core::ELogType;
using platform::promise::Promise;

namespace {

const char* GooglePlayBoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

GooglePlaySystem::GooglePlaySystem(app::AsyncManager& asyncManager, core::LogSystem* logSystem,
                                   platform::signals::SignalBus& signalBus, ProfileManager& profileManager,
                                   std::string leaderBoardId, core::GameVersion gameVersion,
                                   save::ISaveManager& saveManager, BackendManager& backendManager,
                                   ui::WindowManager* windowManager, platform::social::IGamesServiceSdk& sdk,
                                   platform::storage::PreferenceStore* preferences,
                                   platform::storage::CredentialStore* credentials, bool isEditor)
    : GenericSocialSystem(SocialSystemServices{asyncManager, logSystem, signalBus, profileManager, saveManager,
                                               backendManager, windowManager, preferences, credentials, isEditor}),
      _leaderBoardId(std::move(leaderBoardId)),
      _sdk(sdk),
      _keys(AuthenticationType::GooglePlay, preferences, credentials) {
    // Runs before Read below, which looks for the token only in the credential entry that this
    // call may fill.
    _keys.MoveOlderToken();
    _sdk.Activate(gameVersion.VersionType == core::GameVersionType::QA);
    // The stored keys are loaded only for a profile that already holds the Google Play identity;
    // otherwise _id and _token stay empty until a later step fills them.
    if (_backendManager.IsAuthenticated) {
        _brainCloudAttached = _backendManager.AuthDescription.IsIdentityExists(AuthenticationType::GooglePlay);
        if (_brainCloudAttached) {
            const SocialKeys::Keys keys = _keys.Read();
            _id = keys.UserId;
            _token = keys.Token;
        }
    } else {
        _brainCloudAttached = false;
    }
}

void GooglePlaySystem::Initialize() {
    _isLogged = _sdk.localUser().authenticated;
    // One sign of an earlier log-in is enough: a stored user id starts the log-in even when the
    // backend profile holds no Google Play identity.
    if (_brainCloudAttached || _keys.HasUserId() || _saveManager.GetSaveChannel() == "googleplay" ||
        BrainCloudInitializer::NeedForceLogin == AuthenticationType::GooglePlay) {
        Log(ELogType::Info, "[GooglePlay] Previously logged, start auth on start");
        std::weak_ptr<bool> alive = Alive();
        // Initialize does not wait for this log-in. A failure, such as the editor's refusal in
        // Login, only leaves a trace line, and Finally hides the loading window after success and
        // failure alike.
        Login()
            .Catch([this, alive](const std::exception_ptr& error) {
                if (auto flag = alive.lock(); flag && *flag) Log(ELogType::Trace, platform::promise::ErrorText(error));
            })
            .Finally([this, alive] {
                auto flag = alive.lock();
                if (flag && *flag && _windowManager != nullptr) _windowManager->Hide<ui::InfinityLoadingWindow>();
            });
    } else {
        Log(ELogType::Info, "[GooglePlay] Keys not found");
    }
    GenericSocialSystem::Initialize();
}

Promise<void> GooglePlaySystem::Login() {
    if (_isEditor) return Promise<void>::Rejected(std::runtime_error("[GooglePlay] Editor is not allowed"));
    return RunLoginSequence();
}

Promise<void> GooglePlaySystem::SocialAuthenticate() {
    const platform::social::GamesLocalUser& user = _sdk.localUser();
    if (user.authenticated) {
        Log(ELogType::Trace, "[GooglePlay] User " + user.id + " is already authenticated");
        return Promise<void>::Resolved();
    }
    Promise<void> signedIn;
    // The callback holds a copy of the promise, which shares its state with the returned one, and
    // does not capture this, so it may run after the system is gone. The IsPending check keeps a
    // repeated answer from settling the promise twice.
    _sdk.Authenticate([signedIn](bool success) {
        if (!signedIn.IsPending()) return;
        if (success) {
            signedIn.Resolve();
        } else {
            signedIn.Reject(std::runtime_error("Authentication failed"));
        }
    });
    return signedIn;
}

// Turns the SDK's callback into a promise. It passes the answer on as it came and does not reject,
// so callers must treat an empty string as a failure themselves.
Promise<std::string> GooglePlaySystem::RequestCode(bool forceRefresh) {
    Promise<std::string> code;
    _sdk.RequestServerSideAccess(forceRefresh, [code](const std::string& answer) {
        if (code.IsPending()) code.Resolve(answer);
    });
    return code;
}

Promise<void> GooglePlaySystem::SaveKeys() {
    // Read before the request, so the id belongs to the user for whom the code was asked, whoever
    // is signed in when the answer comes.
    const std::string id = _sdk.localUser().id;
    std::weak_ptr<bool> alive = Alive();
    return RequestCode(false).Then([this, alive, id](const std::string& code) {
        auto flag = alive.lock();
        if (!flag || !*flag) return Promise<void>::Rejected(std::runtime_error("gone"));
        // Id and code are kept as a pair: if either is empty, nothing is written and the older
        // keys remain.
        if (id.empty() || code.empty()) return Promise<void>::Rejected(std::runtime_error("User id/token is invalid"));
        _keys.Save(id, code);
        _id = id;
        _token = code;
        return Promise<void>::Resolved();
    });
}

Promise<void> GooglePlaySystem::GetNewAccessToken() {
    std::weak_ptr<bool> alive = Alive();
    return RequestCode(true).Then([this, alive](const std::string& code) {
        auto flag = alive.lock();
        if (!flag || !*flag) return Promise<void>::Rejected(std::runtime_error("gone"));
        // An empty answer would replace a code the backend still accepts.
        if (code.empty()) return Promise<void>::Rejected(std::runtime_error("[GooglePlay] Empty server authorisation code"));
        _token = code;
        _keys.SaveToken(code);
        return Promise<void>::Resolved();
    });
}

Promise<void> GooglePlaySystem::SocialLogout() {
    return Promise<void>::Rejected(std::runtime_error("GooglePlay logout is deprecated"));
}

Promise<void> GooglePlaySystem::DeleteKeys() {
    _keys.Delete();
    _id.clear();
    _token.clear();
    return Promise<void>::Resolved();
}

// Packs the Google Play backend calls for the base class's attach and detach sequences. The set is
// built anew for each AttachBackend or DetachBackend call.
GenericSocialSystem::IdentityOperations GooglePlaySystem::Operations() {
    IdentityOperations ops;
    BackendManager& backend = _backendManager;
    ops.attach = [&backend](const std::string& id, const std::string& token) { return backend.GooglePlayAttach(id, token); };
    ops.search = [&backend](const std::string& id) { return backend.GooglePlaySearchSaveDataOnBC(id); };
    ops.rebind = [&backend](const std::string& id, const std::string& token) { return backend.GooglePlayRebind(id, token); };
    ops.oldProfile = [&backend](const std::string& id, const std::string& token, const SaveDataDescription& save) {
        return backend.GooglePlayLoginToOldProfile(id, token, save);
    };
    ops.complete = [&backend] { backend.GooglePlayAttachComplete(); };
    ops.detach = [&backend](const std::string& id) { return backend.DetachGooglePlay(id); };
    ops.channel = "google_play:BC";
    // The one entry that captures this, so it must not be called once the system is destroyed; the
    // others depend only on the backend manager.
    ops.freshToken = [this] { return GetNewAccessToken(); };
    ops.attachLevel = ELogType::Trace;
    ops.cloudEmptyLine = "Cloud save is empty, accept local and rebind GooglePLay to current profile";
    return ops;
}

Promise<void> GooglePlaySystem::AttachBackend() { return AttachIdentity(Operations()); }
Promise<void> GooglePlaySystem::DetachBackend() { return DetachIdentity(Operations()); }

// Logs whether an id and a token are present, not their values: with an id but no token the line
// reads "UserId: True, Token: False".
void GooglePlaySystem::LogStatus() {
    Log(ELogType::Trace, std::string("[GooglePlay] Status: Auth: ") + GooglePlayBoolText(_isLogged) +
                             ", UserId: " + GooglePlayBoolText(!_id.empty()) +
                             ", Token: " + GooglePlayBoolText(!_token.empty()) +
                             ", Attached: " + GooglePlayBoolText(_brainCloudAttached));
}

}  // namespace online
