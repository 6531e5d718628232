#pragma once
// What the two social log-ins share: the log-in and log-out sequences, the
// attaching of the identity to the backend profile (with the save conflict),
// the detach, the keys, the generic profile update, the simulated log-in of
// developer runs, and the state flags.
//
// Protocol (main thread; the container builds the systems eagerly, then
// Initialize, and Dispose at the end):
// - Login: refused while a log-in runs; otherwise SocialAuthenticate,
//   SaveKeys, AttachBackend, UpdateUser run in turn, a rejected step skipping
//   the rest; the promise resolves when the sequence has ended, whatever the
//   steps did (a failure is logged at Trace and dropped); at the end IsLogged
//   is read again from the network and LogStatus runs.
// - Logout: refused while a log-out runs; SocialLogout, DetachBackend,
//   DeleteKeys in turn, with the same promise behaviour. A log-out asked
//   while a log-in runs starts once that log-in has ended, so the log-in's
//   keys never outlive the log-out.
// - IsAttached: attached by this run, or the backend's signed-in profile
//   lists an identity of this kind, or logged in with the network.
// - Dispose stops the avatar loader, so no routine of a disposed system runs.
// Nothing here writes a token to the preference store, the profile or a log.

#include "online/backend/records/SaveDataDescription.h"
#include "online/community/social/ISocialSystem.h"
#include "online/community/social/SocialKeys.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/promise/Promise.h"
#include "platform/signals/SubscriptionToken.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace app {
class AsyncManager;
}
namespace core {
class LogSystem;
enum class ELogType : int;
}  // namespace core
namespace platform::signals {
class SignalBus;
}
namespace platform::social {
struct GamesLocalUser;
}
namespace platform::storage {
class CredentialStore;
class PreferenceStore;
}  // namespace platform::storage
namespace save {
class ISaveManager;
}
namespace ui {
class WindowManager;
}

namespace online {

class BackendManager;
class ProfileManager;
class SocialSystemAvatarLoader;

// The collaborators every social system is built with.
struct SocialSystemServices {
    app::AsyncManager& asyncManager;
    core::LogSystem* logSystem;
    platform::signals::SignalBus& signalBus;
    ProfileManager& profileManager;
    save::ISaveManager& saveManager;
    BackendManager& backendManager;
    ui::WindowManager* windowManager;
    platform::storage::PreferenceStore* preferences;
    platform::storage::CredentialStore* credentials;
    // A developer run that simulates the network's log-in (the editor's way).
    bool isEditor = false;
};

class GenericSocialSystem : public ISocialSystem, public platform::di::IInitializable, public platform::di::IDisposable {
public:
    ~GenericSocialSystem() override;

    void Initialize() override;
    void Dispose() override;

    platform::promise::Promise<void> Login() override;
    platform::promise::Promise<void> Logout() override;
    std::string GetLeaderBoardId() const override { return {}; }
    void LogStatus() override;
    bool IsLogged() const final { return _isLogged; }
    bool IsAttached() const final;
    AuthenticationType GetApiType() const override { return AuthenticationType::Anonymous; }

    bool IsLoginProcess() const { return _loginProcess; }
    bool IsLogoutProcess() const { return _logoutProcess; }
    const std::string& UserId() const { return _id; }
    bool HasToken() const { return !_token.empty(); }

protected:
    explicit GenericSocialSystem(const SocialSystemServices& services);

    // The steps; the base fails with "[GenericSocialSystem] You should implement this".
    virtual platform::promise::Promise<void> SocialAuthenticate();
    virtual platform::promise::Promise<void> SocialLogout();
    virtual platform::promise::Promise<void> SaveKeys();
    virtual platform::promise::Promise<void> DeleteKeys();
    virtual platform::promise::Promise<void> AttachBackend();
    virtual platform::promise::Promise<void> DetachBackend();
    virtual platform::promise::Promise<void> DownloadSaveData();
    // The generic profile update: the games service's name and picture.
    virtual platform::promise::Promise<void> UpdateUser();
    virtual void OnGameStateChanged() {}

    // The tag of log lines ("Facebook" gives "[Facebook] ..."); the base's is "GenericSocialSystem".
    virtual std::string Tag() const { return "GenericSocialSystem"; }
    // The network's own state, read at the end of a sequence.
    virtual bool ReadIsLogged() const { return _isLogged; }
    // Whether the end of a log-out reads the network's state again.
    virtual bool ReadsLoggedAfterLogout() const { return false; }
    // The games service's user whose name and picture UpdateUser takes; none in the base.
    virtual const platform::social::GamesLocalUser* LocalUser() const { return nullptr; }

    // The sequences, for the networks' Login and Logout once their own checks passed.
    platform::promise::Promise<void> RunLoginSequence();
    platform::promise::Promise<void> RunLogoutSequence();

    // The backend's side of one network (the operations of step 3 and 4).
    struct IdentityOperations {
        std::function<platform::promise::Promise<bool>(const std::string&, const std::string&)> attach;
        std::function<platform::promise::Promise<std::optional<SaveDataDescription>>(const std::string&)> search;
        std::function<platform::promise::Promise<void>(const std::string&, const std::string&)> rebind;
        std::function<platform::promise::Promise<void>(const std::string&, const std::string&, const SaveDataDescription&)>
            oldProfile;
        std::function<void()> complete;
        std::function<platform::promise::Promise<void>(const std::string&)> detach;
        std::string channel;
        // Run before the attach and again before the search (the games service's fresh code).
        std::function<platform::promise::Promise<void>()> freshToken;
        core::ELogType attachLevel;
        bool clearLoggedOnFailure = false;
        bool logResolveWindowFailure = false;
        // The cloud-empty line ("... rebind Facebook to current profile").
        std::string cloudEmptyLine;
    };
    platform::promise::Promise<void> AttachIdentity(const IdentityOperations& operations);
    platform::promise::Promise<void> DetachIdentity(const IdentityOperations& operations);

    // The simulated log-in and log-out of developer runs (keys E and C of the keyboard).
    platform::promise::Promise<void> SimulateLogin();
    platform::promise::Promise<void> SimulateLogout();

    void Log(core::ELogType level, const std::string& message) const;
    // "[<Tag>] " + message.
    std::string Tagged(const std::string& message) const;
    static platform::promise::Promise<void> NotImplemented();
    // A weak flag that turns false when the system goes.
    std::weak_ptr<bool> Alive() const { return _alive; }

    app::AsyncManager& _asyncManager;
    core::LogSystem* _logSystem;
    platform::signals::SignalBus& _signalBus;
    ProfileManager& _profileManager;
    save::ISaveManager& _saveManager;
    BackendManager& _backendManager;
    ui::WindowManager* _windowManager;
    platform::storage::PreferenceStore* _preferences;
    platform::storage::CredentialStore* _credentials;
    bool _isEditor;

    std::string _id;
    std::string _token;
    bool _isLogged = false;
    bool _brainCloudAttached = false;
    bool _loginProcess = false;
    bool _logoutProcess = false;

private:
    platform::promise::Promise<void> _loginSequence = platform::promise::Promise<void>::Resolved();
    std::unique_ptr<SocialSystemAvatarLoader> _avatarLoader;
    platform::signals::SubscriptionToken _gameStateSubscription;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace online
