#pragma once
// The clan service: whether the player belongs to a clan and which one, the
// membership commands, the clan chat and the help operations on it.
//
// Protocol (main thread; the container calls Initialize and Dispose):
// - Initialize subscribes to the leaderboard, social log-in, chat and private
//   message signals and runs LoadState, which starts the clan check on the
//   shared runner: state Loading, then a load whenever no clan is held and
//   10 s after each such load.
// - A load waits while the network is unavailable (a load asked meanwhile
//   joins the waiting one, its join flag added), does nothing while the
//   autoplay bot plays, and asks the backend for the saved clan. Its answer
//   applies only when no membership command and no later load settled since
//   it began; a stale answer changes nothing.
// - Every command answers with a promise and changes state only on success.
//   While the last load failed, creating, joining, asking to join and
//   leaving reject at once with "Clans error".
// - Time tests (the owner away for 30 days, members active within 7 days)
//   read the server clock; without a trusted server clock the 30-day step is
//   skipped. The server decides anyway.
// - Chat updates: a UserBanned note names the player only as far as a reload
//   of the clan confirms it; a join answer counts only for a clan in the
//   waiting list. Other players' texts stay plain text.
// - Results arriving after Dispose are dropped.

#include "analytics/core/EChangeOwnerReason.h"
#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "devtools/bot/BotSystem.h"
#include "meta/economy/IEnergyManager.h"
#include "online/backend/BackendManager.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/records/ChatMessageHelp.h"
#include "online/backend/records/TeamDescription.h"
#include "online/network/NetworkTimeManager.h"
#include "online/community/ClansSignals.h"
#include "online/community/IClansManager.h"
#include "platform/di/IDisposable.h"
#include "platform/di/IInitializable.h"
#include "platform/di/Inject.h"
#include "platform/promise/Promise.h"
#include "platform/routines/RoutineHandle.h"
#include "save/ISaveManager.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace platform::signals {
class SignalBus;
}

namespace online {

struct ChatMessageUpdatedSignal;
struct PrivateMessageUpdatedSignal;
struct LeaderboardUpdatedSignal;
struct FacebookLoginChangedSignal;
struct SocialSystemLoginChangedSignal;

class ClansManager final : public platform::di::IInitializable, public platform::di::IDisposable, public IClansManager {
public:
    struct Settings {
        std::string AllowedCharactersMask = "[0-9a-zA-Z-_.]";
        std::string ChatMask = "[0-9a-zA-Zа-яА-Я+ -*_%/!?,.():]";
        std::int32_t MaxHelpCount = 5;
        std::int32_t MaxMemberCount = 50;
        std::int32_t MinClanOrUserNameLength = 3;
        float RefreshTeamListTimeout = 20;
        // Hours between two help requests of the player.
        float RequestHelpTime = 0.1f;
        std::int32_t UnrefreshHelpMessageOlderThanDay = 30;
        std::int32_t UnlockLevel = 0;

        float RequestHelpTimeInSeconds() const { return RequestHelpTime * 3600.0f; }
    };

    static constexpr int kChatHistoryLimit = 10;
    static constexpr float kCheckClanSeconds = 10.0f;
    static constexpr double kOwnerAwaySeconds = 30.0 * 24 * 3600;
    static constexpr double kActiveMemberSeconds = 7.0 * 24 * 3600;

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable, IClansManager>;
    using Inject = platform::di::Inject<app::AsyncManager&, platform::signals::SignalBus&, Settings, save::ISaveManager&,
                                        INetworkManager&, BackendManager&, core::LogSystem*, meta::IEnergyManager*,
                                        devtools::BotSystem*, analytics::IGameAnalyticsGroup*, NetworkTimeManager*>;
    ClansManager(app::AsyncManager& asyncManager, platform::signals::SignalBus& signalBus, Settings settings,
                 save::ISaveManager& saveManager, INetworkManager& networkManager, BackendManager& backendManager,
                 core::LogSystem* logSystem = nullptr, meta::IEnergyManager* energyManager = nullptr,
                 devtools::BotSystem* botSystem = nullptr, analytics::IGameAnalyticsGroup* gameAnalyticsGroup = nullptr,
                 NetworkTimeManager* networkTimeManager = nullptr);
    ~ClansManager() override;
    ClansManager(const ClansManager&) = delete;
    ClansManager& operator=(const ClansManager&) = delete;

    void Initialize() override;
    void Dispose() override;

    // ---- queries ----
    bool IsTeam() const { return _team.has_value(); }
    const std::optional<TeamDescription>& GetTeam() const { return _team; }
    EClansState _currentState() const { return _state; }
    // The held clan's member with that id, or nullptr (also without a clan).
    const UserDescription* GetUserOnId(std::string_view id) const;
    const Settings& GetSettings() const { return _settings; }
    std::int32_t GetMaxMemberCount() const { return _settings.MaxMemberCount; }
    std::int32_t GetUnlockLevel() const override { return _settings.UnlockLevel; }
    // One UTF-16 code unit against AllowedCharactersMask / ChatMask.
    bool IsMatchChar(char16_t character) const;
    bool IsMatchDescriptionChar(char16_t character) const;
    bool IsWaitingTeam(std::string_view teamId) const;
    const std::vector<std::string>& WaitingTeams() const { return _waitingTeams; }
    bool HasLoadError() const { return _error; }
    // The player's backend id.
    const std::string& MyId() const { return _backendManager.AuthDescription.userDescription.id; }
    platform::promise::Promise<TeamDescription> GetTeamById(const std::string& teamId);
    platform::promise::Promise<std::vector<TeamDescription>> GetTeamsOnLanguage(const std::string& language);
    platform::promise::Promise<std::vector<TeamDescription>> GetTeamsOnName(const std::string& name,
                                                                           const std::string& language);

    // ---- membership commands ----
    platform::promise::Promise<TeamDescription> CreateTeam(const std::string& name, const std::string& lang,
                                                           bool isOpened, std::int32_t minLevel,
                                                           const std::string& description);
    platform::promise::Promise<TeamDescription> JoinTeam(const std::string& teamId);
    platform::promise::Promise<void> JoinTeamRequest(const TeamDescription& team);
    platform::promise::Promise<bool> TeamJoinRequestAccept(const std::string& userId);
    platform::promise::Promise<void> TeamJoinRequestReject(const std::string& userId);
    platform::promise::Promise<void> LeaveTeam();
    platform::promise::Promise<void> AssignNewOwner(const UserDescription& user);
    platform::promise::Promise<void> BanUser(const UserDescription& user);

    // ---- chat (a held clan's channel) ----
    platform::promise::Promise<void> ChatConnect();
    platform::promise::Promise<std::shared_ptr<const IChatMessageDescription>> ChatSendTextMessage(
        const std::string& text);
    platform::promise::Promise<std::shared_ptr<const IChatMessageDescription>> ChatSendServiceMessage(
        EServiceChatMessageType serviceType, std::shared_ptr<const platform::json::Json> customData = nullptr);
    platform::promise::Promise<void> MessagingMarkAsRead(const std::string& messageId);
    void OnChatMessageUpdated(const ChatMessageUpdatedSignal& signal);
    void OnPrivateMessageUpdated(const PrivateMessageUpdatedSignal& signal);

    // ---- help (a held clan's channel) ----
    platform::promise::Promise<std::shared_ptr<const IChatMessageDescription>> ChatSendRequestHelpMessage();
    // Rejects unless the backend recorded the gift.
    platform::promise::Promise<void> ChatRequestHelpGiveMessage(const std::string& messageId,
                                                                const std::string& fromUser);
    // Rejects unless the backend counted the take.
    platform::promise::Promise<void> ChatRequestHelpTakeMessage(const std::string& messageId);
    platform::promise::Promise<void> UpdateHelpStatistics();
    // The latest gift of the request as one grant of lives, its id made of the
    // request's id and the gift's index; nothing without a gift (help_count
    // below 1), a giver outside the clan or without a name.
    void PushEnergyForHelp(const ChatMessageHelp& message);

    // ---- steps (public for the other parts of the service and tests) ----
    void LoadState();
    // Settles (resolved) when the load ended, whatever its outcome.
    platform::promise::Promise<void> LoadMyTeam(bool join);
    platform::promise::Promise<void> LoadMyTeamInternal(const std::string& teamId);
    platform::promise::Promise<void> LoadMyTeamPromise(bool join);
    void UpdateAuthDescription();
    platform::promise::Promise<void> AssignActiveOwner(analytics::EChangeOwnerReason reason);
    void AddWaitingTeam(const std::string& teamId);
    void ClearWaitingTeams();

private:
    // What a load knows of the moment it began.
    struct LoadTicket {
        std::uint64_t sequence = 0;
        std::uint64_t commandEpoch = 0;
    };
    struct WaitingLoad {
        bool join = false;
        platform::promise::Promise<void> done;
    };

    platform::routines::Routine CheckClan();
    platform::routines::Routine WaitForNetwork(std::shared_ptr<WaitingLoad> waiting);
    platform::promise::Promise<void> RunLoad(bool join);
    LoadTicket BeginLoad();
    bool IsCurrent(const LoadTicket& ticket) const;
    // The answer of TeamGetMine applied; false when it came too late.
    platform::promise::Promise<bool> LoadTeam(const std::string& teamId, LoadTicket ticket);
    platform::promise::Promise<void> AfterLoad(bool join, std::uint64_t sequence);
    void LoadFailed(std::exception_ptr error, LoadTicket ticket);
    void NoteMembershipChange() { ++_commandEpoch; }
    // Posts a service note; its failure reaches no one. `_lastNote` settles
    // once it is sent, so a later note can keep the order members read.
    void PostNote(EServiceChatMessageType serviceType, std::shared_ptr<const platform::json::Json> customData = nullptr);
    void HoldNewTeam(const TeamDescription& team, EServiceChatMessageType note);
    void ClearClan(bool withSave);
    void SetState(EClansState state);
    // The held clan after a hand-over, and the OwnerChanged note.
    void ApplyOwnerChange(const UserDescription& heir);
    platform::promise::Promise<void> RequireError() const;
    platform::promise::Promise<void> RequireTeam() const;
    void FireTeamInfo();
    void StoreWaitingTeams();
    double ServerNowSeconds1970() const;
    bool HasTrustedServerClock() const;
    void Log(int level, const std::string& message) const;
    bool BotPlays() const;
    save::ISaveStorage* Profile() const { return _saveManager.GetActiveStorage(); }
    void OnLeaderboardUpdated(const LeaderboardUpdatedSignal&);
    void OnSocialSystemLoginChanged(const SocialSystemLoginChangedSignal&);
    void OnFacebookLoginChanged(const FacebookLoginChangedSignal&);
    void HandleJoinRequest(const IPrivateMessageDescription& message);
    void HandleJoinResponse(const IPrivateMessageDescription& message);

    app::AsyncManager& _asyncManager;
    platform::signals::SignalBus& _signalBus;
    Settings _settings;
    save::ISaveManager& _saveManager;
    INetworkManager& _networkManager;
    BackendManager& _backendManager;
    core::LogSystem* _logSystem;
    meta::IEnergyManager* _energyManager;
    devtools::BotSystem* _botSystem;
    analytics::IGameAnalyticsGroup* _gameAnalyticsGroup;
    NetworkTimeManager* _networkTimeManager;

    EClansState _state = EClansState::None;
    std::optional<TeamDescription> _team;
    bool _error = false;
    std::vector<std::string> _waitingTeams;
    platform::routines::RoutineHandle _checkClan;
    platform::routines::RoutineHandle _networkWait;
    std::shared_ptr<WaitingLoad> _waitingLoad;
    bool _disposed = false;
    bool _subscribed = false;
    std::uint64_t _loadSequence = 0;
    std::uint64_t _appliedLoad = 0;
    platform::promise::Promise<void> _lastNote = platform::promise::Promise<void>::Resolved();
    std::uint64_t _commandEpoch = 0;
    std::wregex _allowedCharacters;
    std::wregex _chatCharacters;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace online
