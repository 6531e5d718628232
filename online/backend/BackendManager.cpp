/*
 * Keeps the game signed in to brainCloud and owns the gate, a promise that backend operations
 * chain on and that resolves once a session is ready. The constructor takes over a session made at
 * boot or leaves the gate pending; Authenticate and Reconnect open it later. Pause, loss of
 * network and game state changes reject a pending gate and put a new one in its place, so waiting
 * operations fail instead of hanging. Tick drives the retry timers for sign-in and for the
 * real-time connection (RTT). Sign-in, reconnection and RTT connection callbacks check the shared
 * _alive flag before they touch the object.
 */
#include "online/backend/BackendManager.h"

#include "app/access/SDKAvailabilityDescriptionJson.h"
#include "core/logging/ELogType.h"
#include "core/logging/LogSystem.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/BrainCloudAuthenticationExtensions.h"
#include "online/backend/BrainCloudFailureException.h"
#include "online/backend/BrainCloudInitializer.h"
#include "online/backend/BrainCloudScriptExtensions.h"
#include "online/backend/BrainCloudUserEntityExtensions.h"
#include "online/backend/ServerApiContextException.h"
#include "online/backend/SocialIdentityStore.h"
#include "online/backend/records/LocationDescriptionJson.h"
#include "online/network/NetworkSignals.h"
#include "platform/engine/host/Time.h"
#include "platform/json/Json.h"
#include "platform/promise/ErrorText.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"

#include <algorithm>
#include <chrono>
#include <exception>

namespace online {

namespace {

using platform::promise::Promise;
using core::ELogType;

// The profile record's one field the placeholder reads.
struct ProfileName {
    std::string Name;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(ProfileName, Name)

const char* StateName(const BackendManager::WrapperPromise& promise) {
    if (promise.IsPending()) return "Pending";
    return promise.IsResolved() ? "Resolved" : "Rejected";
}

using platform::promise::ErrorText;

// The device's own clock, cut to whole milliseconds. It only fills the placeholder's dates.
core::DateTime Now() {
    return std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

}  // namespace

BackendManager::BackendManager(platform::signals::SignalBus& signalBus, app::AsyncManager* asyncManager,
                               core::LogSystem* logSystem, save::ISaveManager& saveManager,
                               const UrlSettings& urlSettings, ui::MenuWindowManagerMirror* menuWindowManagerMirror,
                               app::GameManager* gameManager, NetworkManager& networkManager,
                               analytics::IGameAnalyticsGroup* gameAnalyticsGroup,
                               platform::storage::PreferenceStore* preferences,
                               platform::storage::CredentialStore* credentials)
    : _signalBus(signalBus),
      _asyncManager(asyncManager),
      _logSystem(logSystem),
      _saveManager(saveManager),
      _urlSettings(urlSettings),
      _menuWindowManagerMirror(menuWindowManagerMirror),
      _gameManager(gameManager),
      _networkManager(networkManager),
      _gameAnalyticsGroup(gameAnalyticsGroup),
      _preferences(preferences),
      _credentials(credentials),
      _hasGameManager(gameManager != nullptr) {
    _networkState = NetworkManager::ENetworkState::Error;
    _wrapperPromise = WrapperPromise();
    _networkState = _networkManager.GetNetworkState();

    // The boot's session is taken over only when all three are there: the flag, the description
    // and a live client. Otherwise the gate stays pending until a sign-in here resolves it.
    if (BrainCloudInitializer::IsAuthenticated && BrainCloudInitializer::AuthDescription &&
        BrainCloudInitializer::Wrapper.Get() != nullptr) {
        _backendConnected = true;
        RegisterRttCallbacks();
        ConnectRtt();
        // Copied before the two updates below, because both read the description and write it into
        // the profile.
        AuthDescription = *BrainCloudInitializer::AuthDescription;
        UpdateUserLocation();
        UpdateSDKAvailability();
        _wrapperPromise.Resolve(BrainCloudInitializer::Wrapper);
        StartSignInUpdates();
        IsAuthenticated = true;
        // Fired last, so a listener finds the gate resolved and IsAuthenticated already true.
        _signalBus.Fire(ServerApiLoadedSignal{});
    } else {
        // Gives readers of AuthDescription the player's saved data until a sign-in replaces it.
        AuthDescription = Placeholder();
    }
}

// Callbacks still on their way hold only a weak pointer to this flag. They find it false or gone
// and return without using the object.
BackendManager::~BackendManager() { *_alive = false; }

// Builds a description from the local profile, so the name, level and team are known while
// offline. Without an active profile only the dates and the anonymous type are set.
AuthenticationDescription BackendManager::Placeholder() {
    AuthenticationDescription description;
    description.currentAuthType = AuthenticationType::Anonymous;
    description.saveEntityId.clear();
    // Read once, so all four dates are identical.
    const core::DateTime now = Now();
    description.userDescription.last_active_at = now;
    description.created = now;
    description.lastLogin = now;
    description.previousLogin = now;
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) {
        description.userDescription.id = profile->GetMyServerId();
        description.userDescription.name = profile->GetProfileSettings<ProfileName>().Name;
        description.userDescription.last_level = profile->GetCurrentLevel();
        description.userDescription.team_id = profile->GetMyTeamServerId();
        description.locationInfo = profile->GetLocationInfo<LocationDescription>();
        description.sdkAvailabilitiesDescription =
            profile->GetSdkAvailabilityDescription<app::SDKAvailabilityDescription>();
    }
    return description;
}

void BackendManager::Log(ELogType type, const std::string& message) const {
    if (_logSystem != nullptr) _logSystem->Log(type, message);
    else core::LogSystem::LogStatic(type, message);
}

// Logs a failure nobody waits for. A rejection made by RejectPending is part of normal running and
// goes out as Info, anything else as Warning.
void BackendManager::LogDropped(const std::string& what, const std::exception_ptr& error) const {
    bool expected = false;
    try {
        // An exception_ptr does not show its type, so it is rethrown and caught here. The
        // catch-all keeps other errors from leaving this method; a null pointer skips the rethrow
        // and is logged as Warning.
        if (error) std::rethrow_exception(error);
    } catch (const AutoRejectException&) {
        expected = true;
    } catch (...) {
    }
    Log(expected ? ELogType::Info : ELogType::Warning, what + ErrorText(error));
}

// Asks the shared wrapper each time, since the client can go away between calls. The result may be
// null and every caller has to test it.
BackendClient* BackendManager::Client() const { return BrainCloudInitializer::Wrapper.Get(); }

std::string BackendManager::GetSessionId() const {
    const BackendClient* client = Client();
    return client != nullptr ? client->SessionId() : std::string();
}

// Handlers run only after this call. _subscribed records it, so Dispose has something to undo.
void BackendManager::Initialize() {
    _signalBus.Subscribe<app::ApplicationPauseSignal>(this, &BackendManager::OnApplicationPause);
    _signalBus.Subscribe<app::GameStateChangedSignalPtr>(this, &BackendManager::OnGameStateChanged);
    _signalBus.Subscribe<NetworkStatusChangedSignal>(this, &BackendManager::OnNetworkStatusChanged);
    // A won level reports the level; so does an accepted cloud save, where
    // its owner declares that signal.
    if (_signalBus.IsDeclared<level::LevelProgressSignalPtr>()) {
        _signalBus.Subscribe<level::LevelProgressSignalPtr>(this, &BackendManager::OnLevelProgress);
    }
    if (_signalBus.IsDeclared<save::LevelProgressSignal>()) {
        _signalBus.Subscribe<save::LevelProgressSignal>(this, &BackendManager::OnSaveLevelProgress);
    }
    _subscribed = true;
}

// Can be called more than once, and without Initialize. The flag is cleared first in either case,
// so pending callbacks stop even when nothing was subscribed.
void BackendManager::Dispose() {
    *_alive = false;
    if (!_subscribed) return;
    _subscribed = false;
    _signalBus.TryUnsubscribe<app::ApplicationPauseSignal>(this, &BackendManager::OnApplicationPause);
    _signalBus.TryUnsubscribe<app::GameStateChangedSignalPtr>(this, &BackendManager::OnGameStateChanged);
    _signalBus.TryUnsubscribe<NetworkStatusChangedSignal>(this, &BackendManager::OnNetworkStatusChanged);
    // These two were subscribed only if declared, hence the Try form for removing them.
    _signalBus.TryUnsubscribe<level::LevelProgressSignalPtr>(this, &BackendManager::OnLevelProgress);
    _signalBus.TryUnsubscribe<save::LevelProgressSignal>(this, &BackendManager::OnSaveLevelProgress);
}

// Runs two separate countdowns. The RTT retry comes first and does not depend on the checks below
// it; the sign-in countdown moves only with a network, no signed-in client and, if there is a
// client, a configured address.
void BackendManager::Tick() {
    if (_rttRetryPending) {
        // Unscaled time, so slowing or stopping the game's time does not delay the retry.
        _rttRetryCountdown -= platform::engine::Time::unscaledDeltaTime();
        if (_rttRetryCountdown <= 0.0f) {
            _rttRetryPending = false;
            ReconnectRtt();
        }
    }
    BackendClient* client = Client();
    if (_networkState == NetworkManager::ENetworkState::Error) return;
    if (client != nullptr && client->IsAuthenticated()) return;
    // Nothing to sign in to until an address is set.
    if (client != nullptr && !client->IsConfigured()) return;
    // A negative value means the countdown is off. With 0.01 left and a frame of 0.016 it ends at
    // -0.006, one sign-in starts, and the timer stays quiet until a failure sets
    // kReauthenticateSeconds again.
    if (_reauthenticateTimeout < 0.0f) return;
    _reauthenticateTimeout -= platform::engine::Time::deltaTime();
    if (_reauthenticateTimeout <= 0.0f) {
        Log(ELogType::Info, "[BackendManager] Start re-authentication");
        Authenticate();
    }
}

void BackendManager::StartSignInUpdates() {
    // Chained on the gate: they run once it is resolved. Nobody waits for
    // them; a failure is only logged.
    StartUserUpdateLastActive();
    // Held weakly, so a slow score push does not keep the flag alive after the manager is gone.
    std::weak_ptr<bool> alive = _alive;
    LeaderBoardPlayerPushScore().Catch([this, alive](std::exception_ptr error) {
        auto flag = alive.lock();
        if (flag && *flag) LogDropped("[BackendManager] Score push failed ", error);
    });
}

// Fails the operations waiting on the gate. Does nothing when it is already settled, because a
// promise settles once. The rejected gate stays in place, so callers put in a new one for later
// operations.
void BackendManager::RejectPending(const std::string& logPrefix, const std::string& message) {
    if (!_wrapperPromise.IsPending()) return;
    Log(ELogType::Debug, logPrefix + StateName(_wrapperPromise));
    _wrapperPromise.Reject(AutoRejectException(message));
    // The operations that waited have their own chains; this handle is done.
    (void)_wrapperPromise.Error();
}

// Opens whichever gate is current. The pending test matters because a state change or pause may
// have replaced the gate since the sign-in began, or another path may have resolved it already.
void BackendManager::ResolvePending() {
    if (_wrapperPromise.IsPending()) _wrapperPromise.Resolve(BrainCloudInitializer::Wrapper);
}

// The full sign-in: a fresh gate, the account, the cloud save entity, then the follow-up updates
// and the open gate. Only one runs at a time. On failure the countdown in Tick is set to try
// again.
void BackendManager::Authenticate() {
    Log(ELogType::Info, "[BackendManager] Start authentication");
    if (_authProcess) {
        Log(ELogType::Info, "[BackendManager] Authentication already at process");
        return;
    }
    // Without an address every call fails at once: a run set up that way is
    // no error. The timer keeps asking, so an address set later is used.
    if (BackendClient* client = Client(); client != nullptr && !client->IsConfigured()) {
        // Logged once only, since this branch can be reached again and again.
        if (!_offlineNoted) Log(ELogType::Info, "[BackendManager] No backend address: the game plays without the backend");
        _offlineNoted = true;
        _reauthenticateTimeout = kReauthenticateSeconds;
        return;
    }
    _authProcess = true;
    // Operations chained on the old gate are rejected here. The new gate below collects those that
    // arrive while this sign-in is running.
    RejectPending("[BackendManager] Auth reject ", "[BackendManager] Auto reject before authentication");
    _wrapperPromise = WrapperPromise();
    std::weak_ptr<bool> alive = _alive;
    auto live = [alive] {
        auto flag = alive.lock();
        return flag && *flag;
    };
    AuthenticateInternal()
        .Then([this, live]() -> Promise<std::vector<SaveDataDescription>> {
            // The manager is gone. An empty result lets the chain finish, and the next step checks
            // the flag for itself.
            if (!live()) return Promise<std::vector<SaveDataDescription>>::Resolved({});
            _backendConnected = true;
            RegisterRttCallbacks();
            // As after the boot's hand-over: without it the clan chat is never live this run.
            ConnectRtt();
            BackendClient* client = Client();
            // Thrown inside a promise step, so it becomes a rejection and ends in the Catch below.
            if (client == nullptr) throw std::runtime_error("The backend client is gone");
            Log(ELogType::Info, "[BackendManager] Authenticated, start search save_data for user [" +
                                    client->GetProfileId() + "]");
            return BrainCloudUserEntityExtensions::SaveDataSearchPromise(*client);
        })
        .Then([this, live](const std::vector<SaveDataDescription>& entities) {
            if (!live()) return;
            if (entities.size() > 1) {
                Log(ELogType::Warning, "[BackendManager] Warning, multiple save_data detected [" +
                                           std::to_string(entities.size()) + "]. " + "User: " +
                                           AuthDescription.userDescription.id);
            }
            if (!entities.empty()) {
                Log(ELogType::Info, "[BackendManager] Save data found, accept: " + entities.front().id);
                // The first entity found wins, however many there are. When none is found,
                // saveEntityId keeps what the sign-in put there.
                AuthDescription.saveEntityId = entities.front().id;
            }
            UpdateUserLocation();
            UpdateSDKAvailability();
            // Started while the gate is still pending; these operations wait on it and go ahead
            // once ResolvePending opens it.
            StartSignInUpdates();
            ResolvePending();
            IsAuthenticated = true;
            _signalBus.Fire(ServerApiLoadedSignal{});
        })
        .Catch([this, live](std::exception_ptr error) {
            if (!live()) return;
            Log(ELogType::Error, "[BackendManager] Authentication error " + ErrorText(error));
            IsAuthenticated = false;
            _reauthenticateTimeout = kReauthenticateSeconds;
        })
        .Finally([this, live] {
            if (live()) _authProcess = false;
        });
}

// Chooses the account to use. Facebook is looked at before Google Play, and the first identity
// stored decides: if it is incomplete, the sign-in is anonymous and the next kind is not tried.
// Without a preference store it is anonymous as well.
Promise<void> BackendManager::AuthenticateInternal() {
    if (_preferences != nullptr) {
        SocialIdentityStore store(*_preferences, _credentials);
        for (AuthenticationType kind : {AuthenticationType::Facebook, AuthenticationType::GooglePlay}) {
            if (!store.Has(kind)) continue;
            const SocialIdentityStore::Identity identity = store.Read(kind);
            if (!identity.IsComplete()) return AuthenticateAnonymous();
            return kind == AuthenticationType::Facebook ? AuthenticateFacebook(identity.UserId, identity.Token)
                                                        : AuthenticateGooglePlay(identity.UserId, identity.Token);
        }
    }
    return AuthenticateAnonymous();
}

// The shared end of every sign-in kind. It takes over the server's description and stamps the kind
// on it. Errors are not handled here but pass on through the returned promise.
Promise<void> BackendManager::SignInWith(SignIn request, AuthenticationType kind, const std::string& successLine) {
    std::weak_ptr<bool> alive = _alive;
    return request.Then([this, alive, kind, successLine](const AuthenticationDescription& description) {
        auto flag = alive.lock();
        if (!flag || !*flag) return;
        AuthDescription = description;
        // Set after the copy, which would otherwise overwrite it with the type in the server's
        // answer.
        AuthDescription.currentAuthType = kind;
        Log(ELogType::Info, "[BackendManager] " + successLine + ". AuthDescription: [" + AuthDescription.ToString() + "]");
    });
}

namespace {
// A rejected promise instead of a throw, so a missing client reaches the caller the same way as a
// failed request.
Promise<AuthenticationDescription> NoClient() {
    return Promise<AuthenticationDescription>::Rejected(std::runtime_error("The backend client is gone"));
}
}  // namespace

// The fallback for players without a usable stored identity.
Promise<void> BackendManager::AuthenticateAnonymous() {
    BackendClient* client = Client();
    SignIn request = client ? BrainCloudAuthenticationExtensions::AuthenticateAnonymousPromise(*client) : NoClient();
    return SignInWith(request, AuthenticationType::Anonymous, "Anonymous auth success");
}

// Needs both the user id and the token; AuthenticateInternal comes here only with a complete
// identity.
Promise<void> BackendManager::AuthenticateFacebook(const std::string& id, const std::string& token) {
    Log(ELogType::Trace, "[BackendManager] Try auth by Facebook");
    BackendClient* client = Client();
    SignIn request = client ? BrainCloudAuthenticationExtensions::AuthenticateFacebookPromise(*client, id, token)
                            : NoClient();
    return SignInWith(request, AuthenticationType::Facebook, "Facebook auth success");
}

Promise<void> BackendManager::AuthenticateGooglePlay(const std::string& id, const std::string& token) {
    Log(ELogType::Trace, "[BackendManager] Try auth by GooglePlay");
    BackendClient* client = Client();
    SignIn request = client ? BrainCloudAuthenticationExtensions::AuthenticateGooglePromise(*client, id, token)
                            : NoClient();
    return SignInWith(request, AuthenticationType::GooglePlay, "Auth by Google success");
}

// Not among the kinds AuthenticateInternal picks. Called directly, it replaces AuthDescription but
// leaves the gate, IsAuthenticated and the save entity search alone; those belong to Authenticate.
Promise<void> BackendManager::AuthenticateSteam(const std::string& id, const std::string& token) {
    Log(ELogType::Trace, "[BackendManager] Try auth by Steam");
    BackendClient* client = Client();
    SignIn request = client ? BrainCloudAuthenticationExtensions::AuthenticateSteamPromise(*client, id, token)
                            : NoClient();
    return SignInWith(request, AuthenticationType::Steam, "Steam auth success");
}

// The one platform sign-in here that takes an id without a token.
Promise<void> BackendManager::AuthenticateGameCenter(const std::string& id) {
    Log(ELogType::Trace, "[BackendManager] Try auth by GameCenter");
    BackendClient* client = Client();
    SignIn request = client ? BrainCloudAuthenticationExtensions::AuthenticateGameCenterPromise(*client, id) : NoClient();
    return SignInWith(request, AuthenticationType::GameCenter, "GameCenter auth success");
}

// Like the Steam sign-in, it changes AuthDescription only and does not open the gate.
Promise<void> BackendManager::AuthenticateApple(const std::string& id, const std::string& token) {
    Log(ELogType::Trace, "[BackendManager] Try auth by Apple");
    BackendClient* client = Client();
    SignIn request = client ? BrainCloudAuthenticationExtensions::AuthenticateApplePromise(*client, id, token)
                            : NoClient();
    return SignInWith(request, AuthenticationType::Apple, "Auth by Apple success");
}

// Resumes the existing session after a pause or a network loss, without the entity search and
// updates of a full sign-in. If that fails, the countdown in Tick leads to Authenticate.
void BackendManager::Reconnect() {
    BackendClient* client = Client();
    if (client == nullptr) return;
    if (_authProcess) {
        // The sign-in under way settles the gate itself; a reconnection now
        // would be a second sign-in in flight, ending the first one's session.
        Log(ELogType::Info, "[BackendManager] Authentication already at process");
        return;
    }
    std::weak_ptr<bool> alive = _alive;
    BrainCloudAuthenticationExtensions::ReconnectPromise(*client)
        .Then([this, alive] {
            auto flag = alive.lock();
            if (!flag || !*flag) return;
            // Another path has finished meanwhile. Going on would only tear down a working RTT
            // connection.
            if (IsAuthenticated && _wrapperPromise.IsResolved()) return;
            ReconnectRtt();
            ResolvePending();
            IsAuthenticated = true;
        })
        .Catch([this, alive](std::exception_ptr error) {
            auto flag = alive.lock();
            if (!flag || !*flag) return;
            // The session is gone with the reconnection: sign in again after the usual wait.
            Log(ELogType::Info, "[BackendManager] Reconnection failed " + ErrorText(error));
            _reauthenticateTimeout = kReauthenticateSeconds;
        });
}

// The old callbacks are dropped first, because this runs again with each full sign-in and the
// client may be the same one.
void BackendManager::RegisterRttCallbacks() {
    BackendClient* client = Client();
    if (client == nullptr) return;
    client->DeregisterAllRTTCallbacks();
    client->RegisterRTTChatCallback([this](const std::string& event) { ChatCallback(event); });
    client->RegisterRTTMessagingCallback([this](const std::string& event) { PrivateMessagingCallback(event); });
}

// Leaves a connection alone that is up or still being made. ReconnectRtt is the way to force a new
// one.
void BackendManager::ConnectRtt() {
    BackendClient* client = Client();
    if (client == nullptr) return;
    if (client->IsRTTEnabled() && client->GetRTTConnectionStatus() != BackendClient::RTTConnectionStatus::Disconnected) {
        return;
    }
    ConnectRttInternal();
}

// EnableRTT answers later through one of two callbacks. Success joins the clan chat; failure plans
// a retry.
void BackendManager::ConnectRttInternal() {
    BackendClient* client = Client();
    if (client == nullptr) return;
    std::weak_ptr<bool> alive = _alive;
    client->EnableRTT(
        [this, alive] {
            auto flag = alive.lock();
            if (flag && *flag) OnRttConnectSuccess();
        },
        [this, alive](std::int32_t status, std::int32_t code, const std::string& error) {
            auto flag = alive.lock();
            // The exception takes the code before the status, the reverse of the callback's own
            // order.
            if (flag && *flag) OnRttConnectFail(BrainCloudFailureException(code, status, error));
        });
}

void BackendManager::OnRttConnectSuccess() {
    Log(ELogType::Info, "[BackendManager] RTT is Enabled.");
    // A success ends the growing waits, so the next failure starts from the shortest one again.
    _rttRetryDelay = kRttFirstRetrySeconds;
    ConnectSavedClanChat();
}

// Plans the next attempt, which Tick makes. Each failure in a row doubles the wait up to a limit:
// starting from d, the waits are d, 2d, 4d and so on until kRttLongestRetrySeconds.
void BackendManager::OnRttConnectFail(const BrainCloudFailureException& failure) {
    Log(ELogType::Info, std::string("[BackendManager] RTT is Disabled. ") + failure.what());
    // Not at once: a server that refuses would be asked again every frame.
    _rttRetryPending = true;
    // Takes the delay before it is doubled, so the first retry waits the short time.
    _rttRetryCountdown = _rttRetryDelay;
    _rttRetryDelay = std::min(_rttRetryDelay * 2.0f, kRttLongestRetrySeconds);
}

// Drops the current connection and starts a new one. A retry that was already planned is
// cancelled, or Tick would soon break the connection made here.
void BackendManager::ReconnectRtt() {
    Log(ELogType::Info, "[BackendManager] RTT reconnect.");
    _rttRetryPending = false;
    BackendClient* client = Client();
    if (client == nullptr) return;
    client->DisableRTT();
    ConnectRttInternal();
}

// Reconciles the server's location with the saved one. A country from the server wins and
// overwrites the profile. When the server sends none, the saved record is used: whole if it has a
// region, otherwise just its country.
void BackendManager::UpdateUserLocation() {
    save::ISaveStorage* profile = _saveManager.GetActiveStorage();
    if (profile != nullptr) {
        const LocationDescription saved = profile->GetLocationInfo<LocationDescription>();
        LocationDescription& location = AuthDescription.locationInfo;
        if (saved.region.empty() && location.country.empty()) {
            location.country = saved.country;
        } else if (!saved.region.empty() && location.country.empty()) {
            location = saved;
        }
        profile->SetLocationInfo(location);
    }
    // Sent even without a profile, since the description may still hold the server's location.
    _signalBus.Fire(LocationInfoUpdatedSignal{AuthDescription.locationInfo});
    Log(ELogType::Trace, "[BackendManager] User location updated: " + AuthDescription.locationInfo.ToString());
}

// The server's answer replaces the saved one, and Placeholder reads it back in a run that starts
// without a session.
void BackendManager::UpdateSDKAvailability() {
    if (save::ISaveStorage* profile = _saveManager.GetActiveStorage()) {
        profile->SetSdkAvailabilityDescription(AuthDescription.sdkAvailabilitiesDescription);
    }
    Log(ELogType::Trace,
        "[BackendManager] SDK availabilities updated: " + AuthDescription.sdkAvailabilitiesDescription.ToString());
}

// Operations that wait across a state change are dropped. A resolved gate stays open, so this does
// not end the session.
void BackendManager::OnGameStateChanged(const app::GameStateChangedSignalPtr&) {
    RejectPending("[BackendManager] State changed reject ", "Auto reject: Game state changed");
    // Also replaces a gate that was rejected earlier, so new operations never chain on a dead one.
    // A sign-in still running opens the new gate.
    if (_wrapperPromise.IsRejected()) _wrapperPromise = WrapperPromise();
}

// On pause the gate is replaced even when it was resolved, so operations after the resume wait for
// a renewed session. On resume Reconnect runs only if a session was made earlier in this run;
// otherwise there is none to resume.
void BackendManager::OnApplicationPause(const app::ApplicationPauseSignal& signal) {
    if (signal.Flag) {
        RejectPending("[BackendManager] Pause reject ", "Auto reject: Application paused");
        _wrapperPromise = WrapperPromise();
        // This makes the resume branch below reconnect.
        IsAuthenticated = false;
    } else if (_backendConnected && !IsAuthenticated) {
        Reconnect();
    }
}

void BackendManager::OnNetworkStatusChanged(const NetworkStatusChangedSignal&) {
    const auto state = _networkManager.GetNetworkState();
    // The signal can come without a change of state. Acting on it again would reject the gate or
    // start a sign-in for no reason.
    if (state == _networkState) return;
    _networkState = state;
    Log(ELogType::Debug, "[BackendManager] Network changed " + core::EnumToString(state));
    if (state == NetworkManager::ENetworkState::Aviability) {
        if (IsAuthenticated) return;
        // With an earlier session a reconnection is enough; without one the full sign-in is
        // needed.
        if (_backendConnected) Reconnect();
        else Authenticate();
    } else if (state == NetworkManager::ENetworkState::Error) {
        const std::string message = "Auto reject: Network state " + core::EnumToString(state);
        RejectPending("[BackendManager] Network reject ", message);
        // A resolved gate is replaced too, so calls made while offline wait instead of going to a
        // session that cannot answer.
        _wrapperPromise = WrapperPromise();
        IsAuthenticated = false;
    }
}

// Waits for the gate, so the request goes out only with a session. If the gate is rejected, the
// returned promise is rejected with the same error.
Promise<std::string> BackendManager::GetNtpTime() {
    return _wrapperPromise.Then([](const ClientHandle& handle) -> Promise<std::string> {
        // Looked up when the step runs: the client may have gone since the gate was resolved.
        BackendClient* client = handle.Get();
        if (client == nullptr) throw std::runtime_error("The backend client is gone");
        return BrainCloudScriptExtensions::RunScriptPromise(*client, "service_time");
    });
}

// Throws unless the game is in the menu or has no state yet. Without a game manager, or once it is
// gone, there is no state to judge and the call passes.
void BackendManager::CheckContext() const {
    if (!_hasGameManager || _gameManager.Get() == nullptr) return;
    const save::GameState state = _gameManager->GetCurrentState();
    if (state == save::GameState::Empty || state == save::GameState::Menu) return;
    throw ServerApiContextException("ServerApi context exception, expecting Menu state, not " +
                                    core::EnumToString(state));
}

// The wider form of CheckContext: it also admits LevelLoading, for calls that may run while a
// level is being loaded.
void BackendManager::CheckGlobalContext() const {
    if (!_hasGameManager || _gameManager.Get() == nullptr) return;
    const save::GameState state = _gameManager->GetCurrentState();
    if (state == save::GameState::Empty || state == save::GameState::Menu || state == save::GameState::LevelLoading) {
        return;
    }
    throw ServerApiContextException("ServerApi context exception, expecting Global context, not " +
                                    core::EnumToString(state));
}

}  // namespace online
