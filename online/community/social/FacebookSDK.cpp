/*
 * Links the game profile to a Facebook account: it logs in through the SDK, reads the user's
 * details, stores id and token, and ties the identity to the backend. Login and Logout start
 * sequences of the base class, while the steps here pass data through shared members.
 * OnLoginResult sets _accessToken, UpdateFacebookInfo copies its id into _facebookLoginSettings
 * and its token into the credential store, and SaveKeys reads both back, so these must run in that
 * order. Callbacks that use this object first check the flag from Alive, because answers can
 * arrive late.
 */
#include "online/community/social/FacebookSDK.h"

#include "core/logging/LogSystem.h"
#include "core/orvex/PlatformDetector.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/rewards/AchievementEventSignal.h"
#include "online/backend/BackendManager.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/backend/SocialIdentityStore.h"
#include "online/community/FacebookLoginSettingsJson.h"
#include "online/community/ProfileManager.h"
#include "online/community/RandomNameBuilder.h"
#include "online/community/SocialSignals.h"
#include "platform/image/ImageEncoder.h"
#include "platform/promise/ErrorText.h"
#include "platform/signals/SignalBus.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/PreferenceStore.h"
#include "save/ISaveManager.h"
#include "save/ISaveStorage.h"
#include "ui/windows/managers/WindowManager.h"
#include "ui/windows/dialogs/InfinityLoadingWindow.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace online {

using core::ELogType;
using platform::promise::Promise;
using platform::social::GraphResult;

namespace {

// Credential store entry for the access token text. The constructor, UpdateFacebookInfo and
// SaveKeys share it, so a changed name would leave a stored token unfound.
constexpr const char* kFacebookTokenEntry = "fb_access_token";
constexpr const char* kFacebookLoginUsers = "fb_login_users";

const char* FacebookBoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

FacebookSDK::FacebookSDK(app::AsyncManager& asyncManager, core::LogSystem* logSystem,
                         platform::signals::SignalBus& signalBus, ProfileManager& profileManager,
                         save::ISaveManager& saveManager, BackendManager& backendManager,
                         ui::WindowManager* windowManager, meta::ICoinManager* coinManager,
                         RandomNameBuilder& nameBuilder, meta::IEconomicSystem* economicSystem,
                         platform::social::ISocialNetworkSdk& sdk, platform::storage::PreferenceStore* preferences,
                         platform::storage::CredentialStore* credentials, bool isEditor)
    : GenericSocialSystem(SocialSystemServices{asyncManager, logSystem, signalBus, profileManager, saveManager,
                                               backendManager, windowManager, preferences, credentials, isEditor}),
      _coinManager(coinManager),
      _nameBuilder(nameBuilder),
      _economicSystem(economicSystem),
      _sdk(sdk),
      _keys(AuthenticationType::Facebook, preferences, credentials) {
    _keys.MoveOlderToken();
    // With no active storage _facebookLoginSettings stays empty, and UpdateFacebookInfo tries to
    // load it again later.
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) {
        FacebookLoginSettings record = profile->GetFacebookLoginSettings<FacebookLoginSettings>();
        if (!record.AccessToken.empty()) {
            // An older record's token goes to the credential entry; the record keeps none.
            if (_credentials != nullptr && !_credentials->Get(kFacebookTokenEntry).has_value()) {
                // Reached only when the entry is missing, so a token already in the credential
                // store is not overwritten by the record's.
                _credentials->Put(kFacebookTokenEntry, record.AccessToken);
            }
            record.AccessToken.clear();
            profile->SetFacebookLoginSettings(record);
        }
        _facebookLoginSettings = std::move(record);
    }
    const bool isAuthenticated = _backendManager.IsAuthenticated;
    const bool identityExists = _backendManager.AuthDescription.IsIdentityExists(AuthenticationType::Facebook);
    // Both are needed: a known Facebook identity without a signed-in backend counts as not
    // attached, and then _id and _token are not filled from the stored keys below.
    _brainCloudAttached = isAuthenticated && identityExists;
    Log(ELogType::Info, std::string("[Facebook] Construct, isAttached = ") + FacebookBoolText(_brainCloudAttached) +
                            ", isBCAuth = " + FacebookBoolText(isAuthenticated) +
                            ", isIdentityExists = " + FacebookBoolText(identityExists));
    if (_brainCloudAttached) {
        const SocialKeys::Keys keys = _keys.Read();
        _id = keys.UserId;
        _token = keys.Token;
    }
    if (Orvex::Utils::PlatformDetector::IsMobileRuntimePlatform()) {
        // An SDK that is already running needs no Init, and its login check is left to Initialize.
        // Otherwise OnFacebookInitialized makes the same two calls once Init has answered.
        if (_sdk.IsInitialized()) {
            _sdk.ActivateApp();
            _sdk.SetAdvertiserTrackingEnabled(true);
        } else {
            std::weak_ptr<bool> alive = Alive();
            _sdk.Init(
                [this, alive] {
                    // Init may answer after this object is gone. The lambda holds a raw this, so
                    // the weak flag must exist and be true before this is used.
                    if (auto flag = alive.lock(); flag && *flag) OnFacebookInitialized();
                },
                [](bool) {});
        }
    }
    // The check spares later starts a Save once the entry has been removed.
    if (_preferences != nullptr && _preferences->Has("facebook_data")) {
        _preferences->DeleteKey("facebook_data");
        _preferences->Save();
    }
}

void FacebookSDK::Initialize() {
    // While the SDK is still starting this is skipped, and OnFacebookInitialized runs the check
    // instead.
    if (_sdk.IsInitialized() && !_isLogged) ForceLoginCheck();
    _isLogged = _sdk.IsLoggedIn();
    GenericSocialSystem::Initialize();
}

// Starts a login without the player's asking if one of four signs points to earlier use or a
// requested login. One is enough: with save channel "facebook" and no stored user id, the login
// still starts.
void FacebookSDK::ForceLoginCheck() {
    if (_brainCloudAttached || _keys.HasUserId() || _saveManager.GetSaveChannel() == "facebook" ||
        BrainCloudInitializer::NeedForceLogin == AuthenticationType::Facebook) {
        Log(ELogType::Info, "[Facebook] Previously logged, start auth on start");
        std::weak_ptr<bool> alive = Alive();
        Login()
            .Catch([this, alive](const std::exception_ptr& error) {
                if (auto flag = alive.lock(); flag && *flag) Log(ELogType::Trace, platform::promise::ErrorText(error));
            })
            .Finally([this, alive] {
                auto flag = alive.lock();
                // Runs after success and failure alike, so the loading window does not stay open
                // when login fails.
                if (flag && *flag && _windowManager != nullptr) _windowManager->Hide<ui::InfinityLoadingWindow>();
            });
    } else {
        Log(ELogType::Info, "[Facebook] Keys not found");
    }
}

void FacebookSDK::OnFacebookInitialized() {
    if (!_sdk.IsInitialized()) {
        Log(ELogType::Error, "[Facebook] Failed to initialize api");
        return;
    }
    _sdk.ActivateApp();
    _sdk.SetAdvertiserTrackingEnabled(true);
    _isLogged = _sdk.IsLoggedIn();
    if (!_isLogged) {
        ForceLoginCheck();
        return;
    }
    const bool identityExists = _backendManager.AuthDescription.IsIdentityExists(AuthenticationType::Facebook);
    // The SDK still has a session, but the signed-in backend knows no Facebook identity, so the
    // session is ended to bring the two into line. Before the backend is signed in the missing
    // identity proves nothing, and the session is kept.
    if (_backendManager.IsAuthenticated && !identityExists) {
        Log(ELogType::Info, std::string("[Facebook] Force logout: isLogged = ") + FacebookBoolText(_isLogged) +
                                ", isAttached = " + FacebookBoolText(IsAttached()) +
                                ", isIdentityExists = " + FacebookBoolText(identityExists));
        Logout().Catch([](const std::exception_ptr&) {});
        return;
    }
    std::weak_ptr<bool> alive = Alive();
    GetInfoFromApi()
        .Then([this, alive] {
            if (auto flag = alive.lock(); flag && *flag) Log(ELogType::Trace, "[Facebook] Loaded all info from api");
        })
        .Catch([this, alive](const std::exception_ptr& error) {
            if (auto flag = alive.lock(); flag && *flag) {
                Log(ELogType::Error, "[Facebook] OnInit get info from api error: " + platform::promise::ErrorText(error));
            }
        });
}

// An SDK that is not ready gives a rejected promise and not a throw, so callers such as
// ForceLoginCheck handle it in their Catch.
Promise<void> FacebookSDK::Login() {
    if (_isEditor) return SimulateLogin();
    if (!_sdk.IsInitialized()) return Promise<void>::Rejected(std::runtime_error("[Facebook] Api is not initialized yet"));
    return RunLoginSequence();
}

Promise<void> FacebookSDK::Logout() {
    if (_isEditor) return SimulateLogout();
    return RunLogoutSequence();
}

// Runs the dialog and then a chain in which each step starts after the one before has resolved:
// take the token, log permissions, query the user, update the record. A rejection skips the
// remaining steps. An existing SDK session resolves at once and skips the chain, so _accessToken
// is not set here.
Promise<void> FacebookSDK::SocialAuthenticate() {
    if (_sdk.IsLoggedIn()) {
        Log(ELogType::Trace, "[Facebook] User is already authenticated");
        return Promise<void>::Resolved();
    }
    Promise<platform::social::LoginResult> dialog;
    std::weak_ptr<bool> alive = Alive();
    _sdk.LogInWithReadPermissions({"public_profile", "email"}, [dialog](const platform::social::LoginResult& result) {
        if (dialog.IsPending()) dialog.Resolve(result);
    });
    // Rejecting, rather than returning resolved, keeps later steps from running once the object is
    // gone.
    auto gone = [] { return std::make_exception_ptr(std::runtime_error("gone")); };
    return dialog
        .Then([this, alive, gone](const platform::social::LoginResult& result) {
            auto flag = alive.lock();
            return flag && *flag ? OnLoginResult(result) : Promise<void>::Rejected(gone());
        })
        .Then([this, alive, gone] {
            auto flag = alive.lock();
            return flag && *flag ? LogPermissions() : Promise<void>::Rejected(gone());
        })
        .Then([this, alive, gone] {
            auto flag = alive.lock();
            return flag && *flag ? ApiQuery("/me?fields=id,name,email", platform::social::HttpMethod::GET)
                                 : Promise<GraphResult>::Rejected(gone());
        })
        .Then([this, alive, gone](const GraphResult& result) {
            auto flag = alive.lock();
            return flag && *flag ? UpdateFacebookInfo(result) : Promise<void>::Rejected(gone());
        });
}

// A result without a token fails just like a cancelled one. The token is stored before the gift,
// since GiveFirstLoginGift returns early without it.
Promise<void> FacebookSDK::OnLoginResult(const platform::social::LoginResult& result) {
    if (result.Cancelled || !result.AccessToken) {
        return Promise<void>::Rejected(std::runtime_error("[Facebook] Api error: " + result.Error));
    }
    _accessToken = result.AccessToken;
    GiveFirstLoginGift();
    return Promise<void>::Resolved();
}

void FacebookSDK::GiveFirstLoginGift() {
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (profile == nullptr || !_accessToken) return;
    std::vector<std::string> users = profile->Get<std::vector<std::string>>(kFacebookLoginUsers, {});
    // Once per profile, whichever user logs in.
    if (!users.empty()) return;
    // The mark is set and Save called before the coins are added, so a further login finds the
    // list filled. With user A listed, a login as B gives nothing.
    users.push_back(_accessToken->UserId);
    profile->Set(kFacebookLoginUsers, users);
    _saveManager.Save(false);
    const std::int32_t gift =
        _economicSystem != nullptr ? _economicSystem->CurrentEconomy().CoinSettings.FacebookLoginGift : 0;
    if (_coinManager != nullptr) _coinManager->Increase(gift, true);
    _signalBus.TryFire(meta::AchievementEventSignal{meta::EAchievementEventType::FacebookConnected, 1, {}});
    _signalBus.TryFire(meta::AchievementEventSignal{meta::EAchievementEventType::CoinRewardReceived, gift, {}});
}

Promise<void> FacebookSDK::LogPermissions() {
    Log(ELogType::Trace, "[Facebook] Login success, access token received");
    if (!_accessToken) return Promise<void>::Rejected(std::runtime_error("Access token is null"));
    for (const std::string& permission : _accessToken->Permissions) Log(ELogType::Debug, "[Permission:] " + permission);
    return Promise<void>::Resolved();
}

// Turns the SDK's callback into a promise. It resolves even when the request failed, so each
// caller has to look at result.Error itself.
Promise<GraphResult> FacebookSDK::ApiQuery(const std::string& query, platform::social::HttpMethod method) {
    Promise<GraphResult> answer;
    _sdk.API(query, method, [answer](const GraphResult& result) {
        if (answer.IsPending()) answer.Resolve(result);
    });
    return answer;
}

Promise<void> FacebookSDK::UpdateFacebookInfo(const GraphResult& result) {
    if (!result.Error.empty()) {
        Log(ELogType::Debug, "[Facebook] " + result.Error);
        return Promise<void>::Rejected(std::runtime_error(result.Error));
    }
    if (result.ResultDictionary != nullptr) {
        const nlohmann::json& me = *result.ResultDictionary;
        const std::string userId = me.contains("id") && me["id"].is_string() ? me["id"].get<std::string>() : std::string();
        // The answer holds the e-mail address: only the id goes to the log.
        Log(ELogType::Debug, "[Facebook] Load user info, id: " + userId);
        if (!_facebookLoginSettings) {
            if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) {
                _facebookLoginSettings = profile->GetFacebookLoginSettings<FacebookLoginSettings>();
                _facebookLoginSettings->AccessToken.clear();
            }
        }
        Log(ELogType::Trace, "[Facebook] Check name is changed");
        if (_facebookLoginSettings) {
            FacebookLoginSettings& record = *_facebookLoginSettings;
            // The Facebook name is taken while the record is marked as first login, so a name
            // chosen later survives the next login. If the answer has no name, the current one is
            // set again.
            if (record.IsFirstLogin) {
                const std::string name = me.contains("name") && me["name"].is_string() ? me["name"].get<std::string>()
                                                                                       : _profileManager.GetUser().name;
                std::weak_ptr<bool> alive = Alive();
                // The rename is not awaited: its failure is logged, and the record and login go on
                // without it.
                _profileManager.SetUsername(name).Catch([this, alive](const std::exception_ptr& error) {
                    if (auto flag = alive.lock(); flag && *flag) {
                        Log(ELogType::Debug, "[Facebook] Set name: " + platform::promise::ErrorText(error));
                    }
                });
                record.IsFirstLogin = false;
            }
            Log(ELogType::Trace, "[Facebook] Setup email and id");
            record.Email = me.contains("email") && me["email"].is_string() ? me["email"].get<std::string>() : std::string();
            record.Id = _accessToken ? _accessToken->UserId : std::string();
            if (_credentials != nullptr && _accessToken && !_accessToken->TokenString.empty()) {
                _credentials->Put(kFacebookTokenEntry, _accessToken->TokenString);
            }
            Log(ELogType::Debug, "[Facebook] Id: " + record.Id);
            Log(ELogType::Debug,
                "[Facebook] Expiration: " + std::to_string(_accessToken ? _accessToken->ExpirationTime : 0));
            StoreRecord(true);
        }
    }
    // Fired even if the answer had no dictionary or no record could be loaded, so listeners cannot
    // take it as proof that details changed.
    _signalBus.TryFire(FacebookLoginChangedSignal{});
    return Promise<void>::Resolved();
}

// Clears the token in a copy, so the profile gets none while the member stays as it was. Does
// nothing without an active storage or a record.
void FacebookSDK::StoreRecord(bool now) {
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (profile == nullptr || !_facebookLoginSettings) return;
    FacebookLoginSettings stored = *_facebookLoginSettings;
    stored.AccessToken.clear();
    profile->SetFacebookLoginSettings(stored);
    _saveManager.Save(now);
}

// Sends both queries at once and returns a promise that settles when both have ended. A throw
// inside Then becomes a rejection of that query's promise.
Promise<void> FacebookSDK::GetInfoFromApi() {
    std::weak_ptr<bool> alive = Alive();
    auto picture = ApiQuery("/me/picture?type=square&height=256&width=256", platform::social::HttpMethod::GET)
                       .Then([this, alive](const GraphResult& result) {
                           auto flag = alive.lock();
                           if (!flag || !*flag) return;
                           if (!result.Error.empty()) throw std::runtime_error(result.Error);
                           if (result.Cancelled || result.Texture == nullptr) return;
                           _profileManager.SetAvatar(platform::image::EncodeToPNG(*result.Texture));
                       });
    auto permissions = ApiQuery("/me/permissions", platform::social::HttpMethod::GET).Then([this, alive](const GraphResult& result) {
        auto flag = alive.lock();
        if (!flag || !*flag) return;
        if (!result.Error.empty()) {
            Log(ELogType::Debug, "[Facebook] Permissions: " + result.Error);
            throw std::runtime_error(result.Error);
        }
        if (result.ResultDictionary != nullptr) Log(ELogType::Debug, "[Facebook] Permissions: " + result.RawResult);
    });
    // Both handled, then the first failure, if any.
    Promise<void> done;
    // The nested Finally waits for the picture and then the permissions, whichever answers first.
    // If both fail, done carries the picture's error. The empty Catch calls deal with the chained
    // promises, whose errors are already passed on through done.
    picture.Finally([picture, permissions, done] {
        permissions.Finally([picture, permissions, done] {
            if (picture.IsRejected()) {
                done.Reject(picture.Error());
            } else if (permissions.IsRejected()) {
                done.Reject(permissions.Error());
            } else {
                done.Resolve();
            }
        }).Catch([](const std::exception_ptr&) {});
    }).Catch([](const std::exception_ptr&) {});
    return done;
}

void FacebookSDK::GetFriends(const GraphResult& result) {
    if (!result.Error.empty()) {
        Log(ELogType::Debug, "[Facebook] Friends: " + result.Error);
        return;
    }
    if (result.ResultDictionary == nullptr) {
        Log(ELogType::Debug, "[Facebook] result.ResultDictionary != null");
        return;
    }
    Log(ELogType::Debug, "[Facebook] Friends: " + result.RawResult + ", " + _sdk.GraphApiVersion());
    std::vector<FacebookFriend> friends;
    // The conditional yields a temporary copy, which the const reference keeps alive to the end of
    // the method. Without "data" it is a null value, not an array, so the friend list becomes
    // empty.
    const nlohmann::json& data = (*result.ResultDictionary).contains("data") ? (*result.ResultDictionary)["data"]
                                                                             : nlohmann::json();
    if (data.is_array()) {
        for (const nlohmann::json& entry : data) {
            // Other values are skipped, but an object lacking a name or id is kept with that field
            // empty.
            if (!entry.is_object()) continue;
            FacebookFriend item;
            if (entry.contains("name") && entry["name"].is_string()) item.Name = entry["name"].get<std::string>();
            if (entry.contains("id") && entry["id"].is_string()) item.Id = entry["id"].get<std::string>();
            friends.push_back(std::move(item));
        }
    }
    if (!_facebookLoginSettings) _facebookLoginSettings = FacebookLoginSettings{};
    _facebookLoginSettings->Friends = std::move(friends);
    StoreRecord(true);
}

// Takes the id from the record and the token from the credential store, not from _accessToken, so
// UpdateFacebookInfo has to fill them first. If either is empty, _id and _token are cleared, _keys
// is left untouched and the promise is rejected.
Promise<void> FacebookSDK::SaveKeys() {
    const std::string id = _facebookLoginSettings ? _facebookLoginSettings->Id : std::string();
    const std::string token =
        _credentials != nullptr ? _credentials->Get(kFacebookTokenEntry).value_or(std::string()) : std::string();
    if (id.empty() || token.empty()) {
        _id.clear();
        _token.clear();
        return Promise<void>::Rejected(std::runtime_error("User id/token is invalid"));
    }
    _keys.Save(id, token);
    _id = id;
    _token = token;
    return Promise<void>::Resolved();
}

// Replaces the record with a fresh one under a name from _nameBuilder. The list at
// kFacebookLoginUsers is not touched, so a later login on this profile brings no second gift.
Promise<void> FacebookSDK::DeleteKeys() {
    _id.clear();
    _token.clear();
    _keys.Delete();
    FacebookLoginSettings fresh;
    fresh.Username = _nameBuilder.GetName();
    _facebookLoginSettings = std::move(fresh);
    StoreRecord(false);
    // A save channel of "facebook" is one of the signs ForceLoginCheck acts on, so leaving it
    // could start a login again on the next start.
    if (_saveManager.GetSaveChannel() == "facebook" && _preferences != nullptr) {
        _preferences->DeleteKey("save_channel");
        _preferences->Save();
    }
    _saveManager.Save(false);
    return Promise<void>::Resolved();
}

Promise<void> FacebookSDK::SocialLogout() {
    if (_sdk.IsLoggedIn()) {
        _sdk.LogOut();
        Log(ELogType::Trace, "[Facebook] User logout");
    }
    _isLogged = _sdk.IsLoggedIn();
    return Promise<void>::Resolved();
}

// Gives the base class the Facebook calls and settings for its attach and detach steps. The
// lambdas capture the backend and not this, so they stay usable without this object as long as the
// backend lives.
GenericSocialSystem::IdentityOperations FacebookSDK::Operations() {
    IdentityOperations ops;
    BackendManager& backend = _backendManager;
    ops.attach = [&backend](const std::string& id, const std::string& token) { return backend.FacebookAttach(id, token); };
    ops.search = [&backend](const std::string& id) { return backend.FacebookSearchSaveDataOnBC(id); };
    ops.rebind = [&backend](const std::string& id, const std::string& token) { return backend.FacebookRebind(id, token); };
    ops.oldProfile = [&backend](const std::string& id, const std::string& token, const SaveDataDescription& save) {
        return backend.FacebookLoginToOldProfile(id, token, save);
    };
    ops.complete = [&backend] { backend.FacebookAttachComplete(); };
    ops.detach = [&backend](const std::string& id) { return backend.DetachFacebook(id); };
    ops.channel = "facebook:BC";
    ops.attachLevel = ELogType::Info;
    ops.clearLoggedOnFailure = true;
    ops.logResolveWindowFailure = true;
    ops.cloudEmptyLine = "Cloud save is empty, accept local and rebind Facebook to current profile";
    return ops;
}

Promise<void> FacebookSDK::AttachBackend() { return AttachIdentity(Operations()); }
Promise<void> FacebookSDK::DetachBackend() { return DetachIdentity(Operations()); }

// Writes whether id and token exist, not their values. Token here is the SDK's current one, not
// _token.
void FacebookSDK::LogStatus() {
    Log(ELogType::Info, std::string("[Facebook] Status: Auth: ") + FacebookBoolText(_isLogged) +
                            ", UserId: " + FacebookBoolText(!_id.empty()) +
                            ", Token: " + FacebookBoolText(_sdk.CurrentAccessToken() != nullptr) +
                            ", Attached: " + FacebookBoolText(_brainCloudAttached));
}

// Amount still on offer: the setting's value while IsFirstLogin holds, 0 after UpdateFacebookInfo
// clears it. With a gift of 50 it goes from 50 to 0.
std::int32_t FacebookSDK::GetGiftCount() const {
    if (!_facebookLoginSettings || !_facebookLoginSettings->IsFirstLogin || _economicSystem == nullptr) return 0;
    return _economicSystem->CurrentEconomy().CoinSettings.FacebookLoginGift;
}

std::string FacebookSDK::GetEmail() const { return _facebookLoginSettings ? _facebookLoginSettings->Email : std::string(); }
std::string FacebookSDK::GetId() const { return _facebookLoginSettings ? _facebookLoginSettings->Id : std::string(); }

}  // namespace online
