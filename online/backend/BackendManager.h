#pragma once
// The single facade through which the game talks to the hosted backend: it
// takes over the boot's sign-in or signs in itself, and every backend
// operation waits on its one connection promise.
//
// Protocol (main thread; the container calls Initialize, Tick every frame and
// Dispose):
// - Construction takes over a successful boot sign-in (real-time callbacks
//   and connection, location and service switches into the profile, the
//   promise resolved, ServerApiLoadedSignal); otherwise AuthDescription is a
//   placeholder built from the profile and the promise waits for the first
//   sign-in, which Tick starts on the first frame with a usable network.
// - Authenticate signs in with the identity the device keeps (a complete
//   Facebook one, else a complete Google Play one, else anonymously; a kept
//   but incomplete identity signs in anonymously), lists the save entities
//   and resolves the promise; one at a time. A failure is logged and retried
//   10 s of frames later while the network is usable and the client is not
//   signed in; a failed reconnection sets the same countdown.
// - A pending promise is rejected before it is replaced: a sign-in start,
//   any game-state change (a rejected promise is then replaced, a resolved
//   one kept), the app going to the background and the network turning to
//   Error (both replace any promise and clear IsAuthenticated). A return
//   from the background or to a usable network reconnects once connected in
//   this run, else signs in. An operation keeps the promise it started from.
// - The real-time connection opens at hand-over and with each successful
//   reconnection; a failure is retried after 1 s, doubling up to 60 s, the
//   wait going back to 1 s after a success.
// - No log line holds a token.

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "app/flow/GameManager.h"
#include "app/flow/GameSignals.h"
#include "level/tasks/levelsettings/LevelSettingsSignals.h"
#include "online/backend/IServiceTimeBackend.h"
#include "online/backend/client/BackendClient.h"
#include "online/backend/records/AuthenticationDescription.h"
#include "online/backend/records/ChatMessageTypes.h"
#include "online/backend/records/IChatMessageDescription.h"
#include "online/backend/records/FriendDescription.h"
#include "online/backend/records/IPrivateMessageDescription.h"
#include "online/backend/records/MailDescription.h"
#include "online/backend/records/LeaderBoardGroupDescription.h"
#include "online/backend/records/LeaderBoardPlayerDescription.h"
#include "online/backend/records/SaveDataDescription.h"
#include "online/backend/records/TeamDescription.h"
#include "online/network/NetworkManager.h"
#include "online/packs/UrlSettings.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/ITickable.h"
#include "platform/di/Inject.h"
#include "platform/engine/objects/ObjectRef.h"
#include "platform/json/JsonFwd.h"
#include "platform/promise/Promise.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/PreferenceStore.h"
#include "save/ISaveManager.h"
#include "save/NeighbourSignals.h"
#include "ui/windows/managers/WindowManagerMirrors.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace core {
class LogSystem;
enum class ELogType : int;
}  // namespace core
namespace platform::signals {
class SignalBus;
}

namespace online {

class BrainCloudFailureException;
struct NetworkStatusChangedSignal;

class BackendManager final : public platform::di::IInitializable,
                             public platform::di::IDisposable,
                             public platform::di::ITickable,
                             public IServiceTimeBackend {
public:
    class BackendContextException : public std::runtime_error {
    public:
        BackendContextException() : std::runtime_error("Backend context exception") {}
        explicit BackendContextException(const std::string& message) : std::runtime_error(message) {}
    };

    // What the operations waiting on the gate fail with when the game calls
    // the wait off itself (a state change, the app going to the background,
    // a network error, a new sign-in): an expected end, not a failure, so a
    // dropped operation logs it at a plain level.
    class AutoRejectException : public std::runtime_error {
    public:
        explicit AutoRejectException(const std::string& message) : std::runtime_error(message) {}
    };

    using ClientHandle = platform::engine::ObjectRef<BackendClient>;
    using WrapperPromise = platform::promise::Promise<ClientHandle>;

    static constexpr float kReauthenticateSeconds = 10.0f;
    static constexpr float kRttFirstRetrySeconds = 1.0f;
    static constexpr float kRttLongestRetrySeconds = 60.0f;

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable,
                                                platform::di::ITickable, IServiceTimeBackend>;
    using Inject = platform::di::Inject<platform::signals::SignalBus&, app::AsyncManager*, core::LogSystem*,
                                        save::ISaveManager&, const UrlSettings&, ui::MenuWindowManagerMirror*,
                                        app::GameManager*, NetworkManager&, analytics::IGameAnalyticsGroup*,
                                        platform::storage::PreferenceStore*, platform::storage::CredentialStore*>;
    BackendManager(platform::signals::SignalBus& signalBus, app::AsyncManager* asyncManager, core::LogSystem* logSystem,
                   save::ISaveManager& saveManager, const UrlSettings& urlSettings,
                   ui::MenuWindowManagerMirror* menuWindowManagerMirror, app::GameManager* gameManager,
                   NetworkManager& networkManager, analytics::IGameAnalyticsGroup* gameAnalyticsGroup,
                   platform::storage::PreferenceStore* preferences = nullptr,
                   platform::storage::CredentialStore* credentials = nullptr);
    ~BackendManager() override;

    void Initialize() override;
    void Dispose() override;
    void Tick() override;

    void Authenticate();
    platform::promise::Promise<void> AuthenticateInternal();
    platform::promise::Promise<void> AuthenticateAnonymous();
    platform::promise::Promise<void> AuthenticateFacebook(const std::string& id, const std::string& token);
    platform::promise::Promise<void> AuthenticateGooglePlay(const std::string& id, const std::string& token);
    platform::promise::Promise<void> AuthenticateSteam(const std::string& id, const std::string& token);
    platform::promise::Promise<void> AuthenticateGameCenter(const std::string& id);
    platform::promise::Promise<void> AuthenticateApple(const std::string& id, const std::string& token);

    void RegisterRttCallbacks();
    void ConnectRtt();
    void ConnectRttInternal();
    void ReconnectRtt();
    void OnRttConnectSuccess();
    void OnRttConnectFail(const BrainCloudFailureException& failure);

    void UpdateUserLocation();
    void UpdateSDKAvailability();

    void OnGameStateChanged(const app::GameStateChangedSignalPtr& signal);
    void OnApplicationPause(const app::ApplicationPauseSignal& signal);
    void OnNetworkStatusChanged(const NetworkStatusChangedSignal& signal);

    // "service_time" once the connection is up: the reply text as it arrived.
    platform::promise::Promise<std::string> GetNtpTime() override;

    // The player's name and statistics (BackendManagerStatistics.cpp). Each
    // waits for the gate, sends the change, updates AuthDescription's player
    // and then starts the follow-ups (the score pushes and, in a clan with a
    // role, the clan's copy of the player), waiting for them all; the final
    // state check comes last, after the backend has been changed. Nothing is
    // retried: a caller that must not lose a change keeps it.
    platform::promise::Promise<void> UserSetName(const std::string& name);
    platform::promise::Promise<void> UserPassLevel(std::int32_t level);
    platform::promise::Promise<void> UserIncMedal(std::int32_t medals, std::int32_t increase);
    platform::promise::Promise<void> UserSetMedal(std::int32_t medals);
    platform::promise::Promise<void> UserUpdateHelpStatistics();
    platform::promise::Promise<void> UserUpdateLastActive();
    // A step of a promise chain: starts UserUpdateLastActive, passes the value on.
    template <class T>
    T UserUpdateLastActive(T value) {
        StartUserUpdateLastActive();
        return value;
    }
    void OnLevelProgress(const level::LevelProgressSignalPtr& signal);
    void OnSaveLevelProgress(const save::LevelProgressSignal& signal);

    // Clans (clans/BackendManagerClans.cpp). Each waits for the gate; the
    // server decides who may do what and its refusal reaches the caller. A
    // clan read marks the player's role and looks up its chat channel. The
    // menu check (CheckContext) runs after the work, except for
    // TeamGetMine, TeamAssignNewOwner and TeamBanUser.
    platform::promise::Promise<TeamDescription> TeamCreate(const std::string& name, const std::string& language,
                                                           bool isOpen, std::int32_t minLevel,
                                                           const std::string& description);
    platform::promise::Promise<TeamDescription> TeamJoin(const std::string& groupId);
    platform::promise::Promise<void> TeamLeave(const std::string& groupId);
    // None when the player is in no clan (also on 40345: no longer a member).
    platform::promise::Promise<std::optional<TeamDescription>> TeamGetMine(const std::string& groupId);
    platform::promise::Promise<TeamDescription> TeamGet(const std::string& groupId);
    platform::promise::Promise<std::vector<TeamDescription>> TeamList(const std::string& country,
                                                                      const std::string& language);
    platform::promise::Promise<std::vector<TeamDescription>> TeamSearch(const std::string& text,
                                                                        const std::string& country,
                                                                        const std::string& language);
    platform::promise::Promise<void> TeamRequestEnter(const TeamDescription& team);
    platform::promise::Promise<bool> TeamJoinRequestAccept(const TeamDescription& team, const std::string& userId);
    // The server rejects the request and puts the player on the clan's ban
    // list; `team`, the caller's copy, gets the id appended at once (it is
    // not kept: the caller may drop it before the answer).
    platform::promise::Promise<void> TeamJoinRequestReject(TeamDescription& team, const std::string& userId);
    platform::promise::Promise<void> TeamAssignNewOwner(const std::string& groupId, const std::string& userId);
    platform::promise::Promise<void> TeamBanUser(const std::string& groupId, const std::string& userId);

    // The clan chat (clans/BackendManagerChat.cpp). Each waits for the gate
    // and ends with CheckContext. A post resolves with the message made on
    // the device (the new id, the player, now) and starts a last-active
    // update (not after a UserLeave note); giving or taking help waits for
    // that update.
    using ChatMessages = std::vector<std::shared_ptr<const IChatMessageDescription>>;
    platform::promise::Promise<ChatMessages> ChatConnect(const std::string& channelId, int historyLimit);
    // customData: an object, or nullptr for the empty object.
    platform::promise::Promise<std::shared_ptr<const IChatMessageDescription>> ChatSendServiceMessage(
        const std::string& channelId, EServiceChatMessageType type,
        std::shared_ptr<const platform::json::Json> customData = nullptr);
    platform::promise::Promise<std::shared_ptr<const IChatMessageDescription>> ChatSendTextMessage(
        const std::string& channelId, const std::string& text);
    platform::promise::Promise<std::shared_ptr<const IChatMessageDescription>> ChatSendRequestHelpMessage(
        const std::string& channelId);
    platform::promise::Promise<void> ChatRequestHelpGiveMessage(const std::string& channelId,
                                                                const std::string& messageId,
                                                                const std::string& fromUserId);
    platform::promise::Promise<void> ChatRequestHelpTakeMessage(const std::string& channelId,
                                                                const std::string& messageId);
    // One real-time chat event: ChatMessageUpdatedSignal with the message
    // read; an unreadable or foreign event fires nothing.
    void ChatCallback(const std::string& eventJson);

    // Friends and server mail (mail/BackendManagerMail.cpp). The friends
    // query has no state check; the mail query and the removal end with
    // CheckContext (the removal only after it succeeded).
    platform::promise::Promise<std::vector<FriendDescription>> FriendGetExternal(
        const std::vector<std::string>& externalIds, const std::string& authType);
    platform::promise::Promise<std::vector<MailDescription>> InternalMailGet(const std::string& language);
    platform::promise::Promise<void> InternalMailDelete(const std::string& mailId);

    // Join requests and answers in the "inbox" (clans/BackendManagerMessages.cpp):
    // the unread first page of 10, newest first, then CheckContext; marking
    // one read, then CheckGlobalContext.
    using PrivateMessages = std::vector<std::shared_ptr<const IPrivateMessageDescription>>;
    platform::promise::Promise<PrivateMessages> JoinTeamRequestCheck();
    platform::promise::Promise<PrivateMessages> JoinTeamResponseCheck();
    platform::promise::Promise<void> MessagingMarkAsRead(const std::string& messageId);
    // One real-time messaging event: PrivateMessageUpdatedSignal per type
    // present (requests, answers, simple messages); an unreadable one fires
    // nothing.
    void PrivateMessagingCallback(const std::string& eventJson);

    // The player's picture and the feedback mail (BackendManagerServices.cpp).
    // AvatarUpload sends the local file, stores its address in the player's
    // copy and sends it as his picture address, then CheckGlobalContext;
    // SendFeedbackMail ends with CheckContext.
    platform::promise::Promise<void> AvatarUpload(const std::string& path);
    platform::promise::Promise<void> SendFeedbackMail(const std::string& subject, const std::string& body);

    // Outside identities (identity/BackendManagerIdentity.cpp). An attach
    // sets the attach flag at the call (no save push leaves meanwhile) and
    // answers true when the identity belongs to another profile. The flag
    // is cleared by attach complete, and also when the flow ends without it:
    // an attach that answers false or fails, and a rebind or old-profile
    // log-in that settles. One flag for all kinds.
    platform::promise::Promise<bool> SteamAttach(const std::string& id, const std::string& token);
    platform::promise::Promise<bool> FacebookAttach(const std::string& id, const std::string& token);
    platform::promise::Promise<bool> GooglePlayAttach(const std::string& id, const std::string& token);
    void SteamAttachComplete() { _identityAttachProcess = false; }
    void FacebookAttachComplete() { _identityAttachProcess = false; }
    void GooglePlayAttachComplete() { _identityAttachProcess = false; }
    // The first cloud save of the identity's owner, or none.
    platform::promise::Promise<std::optional<SaveDataDescription>> SteamSearchSaveDataOnBC(const std::string& id);
    platform::promise::Promise<std::optional<SaveDataDescription>> FacebookSearchSaveDataOnBC(const std::string& id);
    platform::promise::Promise<std::optional<SaveDataDescription>> GooglePlaySearchSaveDataOnBC(const std::string& id);
    platform::promise::Promise<void> SteamRebind(const std::string& id, const std::string& token);
    platform::promise::Promise<void> FacebookRebind(const std::string& id, const std::string& token);
    platform::promise::Promise<void> GooglePlayRebind(const std::string& id, const std::string& token);
    // Signs in to the identity's owner and, once signed in, installs its
    // cloud save; a failed sign-in leaves the device's save as it was.
    platform::promise::Promise<void> SteamLoginToOldProfile(const std::string& id, const std::string& token,
                                                            const SaveDataDescription& cloudSave);
    platform::promise::Promise<void> FacebookLoginToOldProfile(const std::string& id, const std::string& token,
                                                               const SaveDataDescription& cloudSave);
    platform::promise::Promise<void> GooglePlayLoginToOldProfile(const std::string& id, const std::string& token,
                                                                 const SaveDataDescription& cloudSave);
    platform::promise::Promise<void> DetachSteam(const std::string& id);
    platform::promise::Promise<void> DetachFacebook(const std::string& id);
    platform::promise::Promise<void> DetachGooglePlay(const std::string& id);
    // The whole Facebook flow; never rejects (false for any failure). Once a
    // cloud save is installed it answers true whatever the state after.
    platform::promise::Promise<bool> AttachFacebook(const std::string& id, const std::string& token);

    // The cloud save (save/BackendManagerSaves.cpp). PushSaveData refuses
    // during an identity attach; clears a team id without '-' at the call;
    // then sends ValidateSaveData's text: to the save entity in use, else to
    // the profile's first listed one, else to a new one. A failed create or
    // update rejects (a 40303 first starts a new sign-in), so the caller
    // keeps its need for a push. DownloadSaveData gives the first entity's
    // save text ("" when none) and takes that entity into use.
    platform::promise::Promise<void> PushSaveData(save::ISaveStorage& storage);
    platform::promise::Promise<std::string> DownloadSaveData();

    // The save conflict (save/BackendManagerSaveConflict.cpp): false when the
    // player keeps the device's save, true when he takes the cloud save.
    // Without a menu window manager it rejects.
    platform::promise::Promise<bool> ShowSaveResolveWindow(const SaveDataDescription& cloudSave,
                                                           const std::string& channel);

    // Leaderboards (leaderboards/BackendManagerLeaderBoards.cpp). Each waits
    // for the gate; none checks the game state. A push posts to the world
    // and the country board at once and resolves when both posts did.
    platform::promise::Promise<void> LeaderBoardPlayerPushScore();
    platform::promise::Promise<void> LeaderBoardGroupPushScore();
    // A board that does not exist gives a description with no entries set.
    platform::promise::Promise<LeaderBoardPlayerDescription> LeaderBoardPlayerGet(bool world, bool search);
    platform::promise::Promise<LeaderBoardGroupDescription> LeaderBoardGroupGet(bool world);

    // Pass in Empty and Menu (CheckContext), and also in LevelLoading
    // (CheckGlobalContext), or without a game manager; otherwise throw
    // ServerApiContextException.
    void CheckContext() const;
    void CheckGlobalContext() const;
    template <class T>
    T CheckContext(T value) const {
        CheckContext();
        return value;
    }
    template <class T>
    T CheckGlobalContext(T value) const {
        CheckGlobalContext();
        return value;
    }

    std::string GetFerrowickUrl() const { return _urlSettings.UrlBackendServer; }
    // The client's backend session while signed in, else empty. Never log it.
    std::string GetSessionId() const;

    AuthenticationDescription AuthDescription;
    bool IsAuthenticated = false;

    // For the backend Parts and tests.
    const WrapperPromise& CurrentPromise() const { return _wrapperPromise; }
    float ReauthenticateTimeout() const { return _reauthenticateTimeout; }
    bool IsAuthProcess() const { return _authProcess; }
    bool IsBackendConnected() const { return _backendConnected; }
    bool IsIdentityAttachProcess() const { return _identityAttachProcess; }
    void SetIdentityAttachProcess(bool value) { _identityAttachProcess = value; }
    float RttRetryDelay() const { return _rttRetryDelay; }

private:
    using SignIn = platform::promise::Promise<AuthenticationDescription>;
    platform::promise::Promise<void> SignInWith(SignIn request, AuthenticationType kind, const std::string& successLine);
    void Reconnect();
    void StartSignInUpdates();
    using SignInCall = platform::promise::Promise<void> (BackendManager::*)(const std::string&, const std::string&);
    platform::promise::Promise<bool> Attach(const char* kind, const std::string& id, const std::string& token);
    platform::promise::Promise<std::optional<SaveDataDescription>> SearchSaveData(const char* kind,
                                                                                  const char* logName,
                                                                                  const std::string& id);
    platform::promise::Promise<void> Rebind(const char* kind, const std::string& id, const std::string& token);
    platform::promise::Promise<void> LoginToOldProfile(SignInCall signIn, const std::string& id,
                                                       const std::string& token, const SaveDataDescription& cloudSave);
    platform::promise::Promise<void> Detach(const char* kind, const std::string& id);
    void StartUserUpdateLastActive();
    bool InClanWithRole() const;
    platform::promise::Promise<void> AfterMedals();
    void RejectPending(const std::string& logPrefix, const std::string& message);
    void ResolvePending();
    void ConnectSavedClanChat();
    void Log(core::ELogType type, const std::string& message) const;
    // The end of an operation nobody waits for: an auto reject at Info, any other failure at Warning.
    void LogDropped(const std::string& what, const std::exception_ptr& error) const;
    BackendClient* Client() const;
    AuthenticationDescription Placeholder();

    platform::signals::SignalBus& _signalBus;
    app::AsyncManager* _asyncManager;
    core::LogSystem* _logSystem;
    save::ISaveManager& _saveManager;
    UrlSettings _urlSettings;
    ui::MenuWindowManagerMirror* _menuWindowManagerMirror;
    platform::engine::ObjectRef<app::GameManager> _gameManager;
    NetworkManager& _networkManager;
    analytics::IGameAnalyticsGroup* _gameAnalyticsGroup;
    NetworkManager::ENetworkState _networkState = NetworkManager::ENetworkState::Error;
    float _reauthenticateTimeout = 0.0f;
    WrapperPromise _wrapperPromise;
    bool _authProcess = false;
    bool _identityAttachProcess = false;
    bool _backendConnected = false;
    // The missing address was told once.
    bool _offlineNoted = false;

    platform::storage::PreferenceStore* _preferences;
    platform::storage::CredentialStore* _credentials;
    bool _hasGameManager = false;
    bool _subscribed = false;
    bool _rttRetryPending = false;
    float _rttRetryCountdown = 0.0f;
    float _rttRetryDelay = kRttFirstRetrySeconds;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace online
