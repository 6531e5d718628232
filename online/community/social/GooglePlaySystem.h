#pragma once
// The platform games service's log-in (GetApiType GooglePlay), on the
// generic sequences of GenericSocialSystem.
//
// Construction activates the SDK (its debug log only in QA builds) and, with
// the backend signed in, reads whether the profile holds a Google Play
// identity (then the keys). Initialize restarts the log-in when the player
// was logged in before. The token is the service's one-time server code:
// SaveKeys keeps the code of the log-in; the attach and the conflict path
// each ask for a fresh one first (GetNewAccessToken). A fresh code that
// comes back empty fails its step and keeps the stored one. Logging out of
// the service is not supported: Logout ends after its first step.

#include "core/runtime/GameVersion.h"
#include "online/community/social/GenericSocialSystem.h"
#include "platform/di/Inject.h"
#include "platform/social/GamesServiceSdk.h"

#include <string>

namespace online {

class GooglePlaySystem final : public GenericSocialSystem {
public:
    using Interfaces = platform::di::Interfaces<ISocialSystem, platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<app::AsyncManager&, core::LogSystem*, platform::signals::SignalBus&, ProfileManager&,
                                        platform::di::Id<"GooglePlayLeaderBoardId", std::string>, core::GameVersion,
                                        save::ISaveManager&, BackendManager&, ui::WindowManager*,
                                        platform::social::IGamesServiceSdk&, platform::storage::PreferenceStore*,
                                        platform::storage::CredentialStore*,
                                        platform::di::Id<"SocialEditorSimulation", bool>>;
    GooglePlaySystem(app::AsyncManager& asyncManager, core::LogSystem* logSystem, platform::signals::SignalBus& signalBus,
                     ProfileManager& profileManager, std::string leaderBoardId, core::GameVersion gameVersion,
                     save::ISaveManager& saveManager, BackendManager& backendManager, ui::WindowManager* windowManager,
                     platform::social::IGamesServiceSdk& sdk, platform::storage::PreferenceStore* preferences,
                     platform::storage::CredentialStore* credentials, bool isEditor);

    void Initialize() override;

    platform::promise::Promise<void> Login() override;
    platform::promise::Promise<void> Logout() override { return RunLogoutSequence(); }
    std::string GetLeaderBoardId() const override { return _leaderBoardId; }
    void LogStatus() override;
    AuthenticationType GetApiType() const override { return AuthenticationType::GooglePlay; }

    // A fresh server code into _token and the credential entry.
    platform::promise::Promise<void> GetNewAccessToken();

protected:
    platform::promise::Promise<void> SocialAuthenticate() override;
    platform::promise::Promise<void> SocialLogout() override;
    platform::promise::Promise<void> SaveKeys() override;
    platform::promise::Promise<void> DeleteKeys() override;
    platform::promise::Promise<void> AttachBackend() override;
    platform::promise::Promise<void> DetachBackend() override;
    std::string Tag() const override { return "GooglePlay"; }
    bool ReadIsLogged() const override { return _sdk.localUser().authenticated; }
    bool ReadsLoggedAfterLogout() const override { return true; }
    const platform::social::GamesLocalUser* LocalUser() const override { return &_sdk.localUser(); }

private:
    IdentityOperations Operations();
    platform::promise::Promise<std::string> RequestCode(bool forceRefresh);

    std::string _leaderBoardId;
    platform::social::IGamesServiceSdk& _sdk;
    SocialKeys _keys;
};

}  // namespace online
