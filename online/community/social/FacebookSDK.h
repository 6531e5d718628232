#pragma once
// The social network's log-in (GetApiType Facebook), on the generic
// sequences of GenericSocialSystem.
//
// Construction moves an older token to the credential store, reads the
// saved record ("fb_data") and whether the signed-in backend profile holds a
// Facebook identity (then the keys are read), and, on phones, starts the
// SDK. Initialize restarts the log-in when the player was logged in before
// (attached, a kept user id, a Facebook save channel, or the boot asking for
// it). A log-in: the SDK's dialog with "public_profile" and "email", the
// first-log-in coin gift of the profile, the "/me" read (the name only on
// the record's first read), the keys, the attach, then the picture and
// permission queries. The "/me" answer holds the e-mail address: only the
// id is logged; the token is never logged or stored outside the credential
// store.

#include "online/community/FacebookLoginSettings.h"
#include "online/community/social/GenericSocialSystem.h"
#include "platform/di/Inject.h"
#include "platform/social/SocialNetworkSdk.h"

#include <optional>
#include <string>
#include <vector>

namespace meta {
class ICoinManager;
class IEconomicSystem;
}  // namespace meta

namespace online {

class RandomNameBuilder;

class FacebookSDK final : public GenericSocialSystem {
public:
    using Interfaces = platform::di::Interfaces<ISocialSystem, platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<app::AsyncManager&, core::LogSystem*, platform::signals::SignalBus&, ProfileManager&,
                                        save::ISaveManager&, BackendManager&, ui::WindowManager*, meta::ICoinManager*,
                                        RandomNameBuilder&, meta::IEconomicSystem*, platform::social::ISocialNetworkSdk&,
                                        platform::storage::PreferenceStore*, platform::storage::CredentialStore*,
                                        platform::di::Id<"SocialEditorSimulation", bool>>;
    FacebookSDK(app::AsyncManager& asyncManager, core::LogSystem* logSystem, platform::signals::SignalBus& signalBus,
                ProfileManager& profileManager, save::ISaveManager& saveManager, BackendManager& backendManager,
                ui::WindowManager* windowManager, meta::ICoinManager* coinManager, RandomNameBuilder& nameBuilder,
                meta::IEconomicSystem* economicSystem, platform::social::ISocialNetworkSdk& sdk,
                platform::storage::PreferenceStore* preferences, platform::storage::CredentialStore* credentials,
                bool isEditor);

    void Initialize() override;

    platform::promise::Promise<void> Login() override;
    platform::promise::Promise<void> Logout() override;
    void LogStatus() override;
    AuthenticationType GetApiType() const override { return AuthenticationType::Facebook; }

    bool IsInitialized() const { return _sdk.IsInitialized(); }
    bool IsLoggedIn() const { return _sdk.IsLoggedIn(); }
    std::int32_t GetGiftCount() const;
    std::string GetEmail() const;
    std::string GetId() const;
    std::vector<std::string> GetFriends() const { return {}; }
    // The friends reader of a graph result (no flow sends the query).
    void GetFriends(const platform::social::GraphResult& result);
    platform::promise::Promise<void> GetInfoFromApi();
    platform::promise::Promise<platform::social::GraphResult> ApiQuery(const std::string& query,
                                                                       platform::social::HttpMethod method);
    // The SDK's completion callback.
    void OnFacebookInitialized();
    const std::optional<FacebookLoginSettings>& Record() const { return _facebookLoginSettings; }

protected:
    platform::promise::Promise<void> SocialAuthenticate() override;
    platform::promise::Promise<void> SocialLogout() override;
    platform::promise::Promise<void> SaveKeys() override;
    platform::promise::Promise<void> DeleteKeys() override;
    platform::promise::Promise<void> AttachBackend() override;
    platform::promise::Promise<void> DetachBackend() override;
    platform::promise::Promise<void> UpdateUser() override { return GetInfoFromApi(); }
    std::string Tag() const override { return "Facebook"; }
    bool ReadIsLogged() const override { return _sdk.IsLoggedIn(); }

private:
    void ForceLoginCheck();
    platform::promise::Promise<void> OnLoginResult(const platform::social::LoginResult& result);
    void GiveFirstLoginGift();
    platform::promise::Promise<void> LogPermissions();
    platform::promise::Promise<void> UpdateFacebookInfo(const platform::social::GraphResult& result);
    void StoreRecord(bool now);
    IdentityOperations Operations();

    meta::ICoinManager* _coinManager;
    RandomNameBuilder& _nameBuilder;
    meta::IEconomicSystem* _economicSystem;
    platform::social::ISocialNetworkSdk& _sdk;
    SocialKeys _keys;
    std::optional<platform::social::AccessToken> _accessToken;
    std::optional<FacebookLoginSettings> _facebookLoginSettings;
};

}  // namespace online
