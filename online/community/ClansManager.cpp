// ClansManager: its state, the clan check and the loads.
#include "online/community/ClansManager.h"

#include "analytics/AnalyticsUserSignals.h"
#include "core/logging/ELogType.h"
#include "core/logging/LogSystem.h"
#include "devtools/bot/BotSystem.h"
#include "online/backend/BackendSignals.h"
#include "online/backend/ServerApiContextException.h"
#include "online/community/ProfileSignals.h"
#include "online/community/SocialSignals.h"
#include "online/network/NetworkTimeManager.h"
#include "platform/promise/ErrorText.h"
#include "platform/routines/Routines.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveStorage.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace online {

namespace {

using platform::promise::Promise;

// One character class over UTF-16 code units: the mask's UTF-8 text read
// into units (characters beyond the basic plane as two units).
std::wstring MaskUnits(std::string_view utf8) {
    std::wstring units;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t point = lead;
        std::size_t length = 1;
        // The index checks keep the reads inside the text: a lead byte whose tail is cut off falls
        // through to a shorter form, at last to a single unit holding the byte's own value.
        if (lead >= 0xF0 && i + 3 < utf8.size() + 0) {
            point = ((lead & 0x07u) << 18) | ((utf8[i + 1] & 0x3Fu) << 12) | ((utf8[i + 2] & 0x3Fu) << 6) |
                    (utf8[i + 3] & 0x3Fu);
            length = 4;
        } else if (lead >= 0xE0 && i + 2 < utf8.size()) {
            point = ((lead & 0x0Fu) << 12) | ((utf8[i + 1] & 0x3Fu) << 6) | (utf8[i + 2] & 0x3Fu);
            length = 3;
        } else if (lead >= 0xC0 && i + 1 < utf8.size()) {
            point = ((lead & 0x1Fu) << 6) | (utf8[i + 1] & 0x3Fu);
            length = 2;
        }
        // Beyond 0xFFFF a point needs a surrogate pair: 0x1F600 less 0x10000 is 0xF600, whose
        // upper bits 0x3D give 0xD83D and lower ten bits 0x200 give 0xDE00.
        if (point > 0xFFFF) {
            point -= 0x10000;
            units.push_back(static_cast<wchar_t>(0xD800 + (point >> 10)));
            units.push_back(static_cast<wchar_t>(0xDC00 + (point & 0x3FF)));
        } else {
            units.push_back(static_cast<wchar_t>(point));
        }
        i += length;
    }
    return units;
}

// Searches a text of this one unit, so the mask judges each UTF-16 unit alone: a character beyond
// the basic plane is asked about as two halves. A zero unit makes the text empty.
bool MatchesUnit(const std::wregex& pattern, char16_t character) {
    const wchar_t text[2] = {static_cast<wchar_t>(character), L'\0'};
    return std::regex_search(text, pattern);
}

}  // namespace

// Both patterns are built from _settings, since the settings parameter has been moved from. A mask
// that is not a valid regular expression makes std::wregex throw, and construction fails.
// logSystem, botSystem and networkTimeManager may be null; their users below check first.
ClansManager::ClansManager(app::AsyncManager& asyncManager, platform::signals::SignalBus& signalBus,
                           Settings settings, save::ISaveManager& saveManager, INetworkManager& networkManager,
                           BackendManager& backendManager, core::LogSystem* logSystem,
                           meta::IEnergyManager* energyManager, devtools::BotSystem* botSystem,
                           analytics::IGameAnalyticsGroup* gameAnalyticsGroup, NetworkTimeManager* networkTimeManager)
    : _asyncManager(asyncManager),
      _signalBus(signalBus),
      _settings(std::move(settings)),
      _saveManager(saveManager),
      _networkManager(networkManager),
      _backendManager(backendManager),
      _logSystem(logSystem),
      _energyManager(energyManager),
      _botSystem(botSystem),
      _gameAnalyticsGroup(gameAnalyticsGroup),
      _networkTimeManager(networkTimeManager),
      _allowedCharacters(MaskUnits(_settings.AllowedCharactersMask)),
      _chatCharacters(MaskUnits(_settings.ChatMask)) {}

// Promise callbacks hold a weak pointer to this flag and return early once it is false or gone, so
// late backend replies do not touch a destroyed manager.
ClansManager::~ClansManager() { *_alive = false; }

void ClansManager::Initialize() {
    _signalBus.Subscribe<LeaderboardUpdatedSignal>(this, &ClansManager::OnLeaderboardUpdated);
    _signalBus.Subscribe<SocialSystemLoginChangedSignal>(this, &ClansManager::OnSocialSystemLoginChanged);
    _signalBus.Subscribe<FacebookLoginChangedSignal>(this, &ClansManager::OnFacebookLoginChanged);
    _signalBus.Subscribe<ChatMessageUpdatedSignal>(this, &ClansManager::OnChatMessageUpdated);
    _signalBus.Subscribe<PrivateMessageUpdatedSignal>(this, &ClansManager::OnPrivateMessageUpdated);
    _subscribed = true;
    LoadState();
}

void ClansManager::Dispose() {
    if (_subscribed) {
        _subscribed = false;
        _signalBus.TryUnsubscribe<LeaderboardUpdatedSignal>(this, &ClansManager::OnLeaderboardUpdated);
        _signalBus.TryUnsubscribe<SocialSystemLoginChangedSignal>(this, &ClansManager::OnSocialSystemLoginChanged);
        _signalBus.TryUnsubscribe<FacebookLoginChangedSignal>(this, &ClansManager::OnFacebookLoginChanged);
        _signalBus.TryUnsubscribe<ChatMessageUpdatedSignal>(this, &ClansManager::OnChatMessageUpdated);
        _signalBus.TryUnsubscribe<PrivateMessageUpdatedSignal>(this, &ClansManager::OnPrivateMessageUpdated);
    }
    _asyncManager.StopRoutine(_checkClan);
    _asyncManager.StopRoutine(_networkWait);
    _disposed = true;
    *_alive = false;
    if (_waitingLoad) {
        // With the network routine stopped, nothing else would settle this promise. It is moved
        // out first, so a callback run by Resolve finds no waiting load.
        auto waiting = std::move(_waitingLoad);
        waiting->done.Resolve();
    }
}

// ---- queries ----

const UserDescription* ClansManager::GetUserOnId(std::string_view id) const {
    // The result points into _team, so it goes stale as soon as a load replaces the team or
    // ClearClan drops it; do not keep it.
    if (!_team) return nullptr;
    for (const UserDescription& member : _team->members) {
        if (member.id == id) return &member;
    }
    return nullptr;
}

bool ClansManager::IsMatchChar(char16_t character) const { return MatchesUnit(_allowedCharacters, character); }

bool ClansManager::IsMatchDescriptionChar(char16_t character) const { return MatchesUnit(_chatCharacters, character); }

bool ClansManager::IsWaitingTeam(std::string_view teamId) const {
    return std::find(_waitingTeams.begin(), _waitingTeams.end(), teamId) != _waitingTeams.end();
}

Promise<TeamDescription> ClansManager::GetTeamById(const std::string& teamId) {
    return _backendManager.TeamGet(teamId);
}

Promise<std::vector<TeamDescription>> ClansManager::GetTeamsOnLanguage(const std::string& language) {
    return _backendManager.TeamList(_backendManager.AuthDescription.locationInfo.country, language);
}

Promise<std::vector<TeamDescription>> ClansManager::GetTeamsOnName(const std::string& name,
                                                                 const std::string& language) {
    return _backendManager.TeamSearch(name, _backendManager.AuthDescription.locationInfo.country, language);
}

// ---- state ----

void ClansManager::SetState(EClansState state) {
    if (_state == state) return;
    _state = state;
    _signalBus.Fire(ClanUpdatedSignal{state});
}

void ClansManager::FireTeamInfo() { _signalBus.Fire(analytics::AnalyticsSetTeamInfoSignal{_team}); }

void ClansManager::Log(int level, const std::string& message) const {
    const auto type = static_cast<core::ELogType>(level);
    if (_logSystem != nullptr) {
        _logSystem->Log(type, message);
    } else {
        core::LogSystem::LogStatic(type, message);
    }
}

bool ClansManager::BotPlays() const { return _botSystem != nullptr && _botSystem->IsEnabled(); }

bool ClansManager::HasTrustedServerClock() const {
    return _networkTimeManager != nullptr && _networkTimeManager->IsTrustedTime();
}

double ClansManager::ServerNowSeconds1970() const {
    // 0 stands for no clock at all. AfterLoad asks HasTrustedServerClock first, so it does not
    // compute an absence from this 0.
    if (_networkTimeManager == nullptr) return 0.0;
    return _networkTimeManager->GetTotalSeconds() - NetworkTimeManager::kSecondsFrom1900To1970;
}

// Copies the loaded team's id, name and role into the log-in record and its id and role into the
// profile, then saves. It reads _team, so LoadTeam stores the new team before calling it.
void ClansManager::UpdateAuthDescription() {
    if (!_team) return;
    UserDescription& user = _backendManager.AuthDescription.userDescription;
    user.team_id = _team->id;
    user.team_name = _team->name;
    user.team_role = _team->team_role;
    if (save::ISaveStorage* profile = Profile()) {
        profile->SetMyTeamServerId(_team->id);
        profile->SetMyTeamRole(static_cast<std::int32_t>(_team->team_role));
    }
    _saveManager.Save(false);
}

// withSave tells a real loss of the clan from a failed check. With true the profile's team id and
// role are wiped and saved; with false they stay, so the next LoadMyTeamPromise can ask for the
// same clan again.
void ClansManager::ClearClan(bool withSave) {
    UserDescription& user = _backendManager.AuthDescription.userDescription;
    user.team_id.clear();
    user.team_name.clear();
    user.team_role = EClanRole::NONE;
    if (withSave) {
        if (save::ISaveStorage* profile = Profile()) {
            profile->SetMyTeamServerId(std::string());
            profile->SetMyTeamRole(static_cast<std::int32_t>(EClanRole::NONE));
        }
        _saveManager.Save(false);
    }
    SetState(EClansState::OutClan);
    _team.reset();
    _signalBus.Fire(ChatMessageDeleteSignal{std::string()});
    _signalBus.Fire(analytics::AnalyticsSetTeamInfoSignal{std::nullopt});
}

// ---- waiting list ----

void ClansManager::StoreWaitingTeams() {
    // Rewrites the profile's whole list from _waitingTeams. Without a profile the ids live only in
    // memory, and the next LoadState drops them.
    save::ISaveStorage* profile = Profile();
    if (profile == nullptr) return;
    save::List<std::string> list;
    for (const std::string& id : _waitingTeams) list.push_back(id);
    profile->SetWaitingTeamList(list);
}

void ClansManager::AddWaitingTeam(const std::string& teamId) {
    _waitingTeams.push_back(teamId);
    _signalBus.Fire(WaitingTeamUpdatedSignal{});
    StoreWaitingTeams();
}

void ClansManager::ClearWaitingTeams() {
    _waitingTeams.clear();
    _signalBus.Fire(WaitingTeamUpdatedSignal{});
    StoreWaitingTeams();
}

// ---- the clan check and the loads ----

void ClansManager::LoadState() {
    _waitingTeams.clear();
    if (save::ISaveStorage* profile = Profile()) {
        for (const std::string& id : profile->GetWaitingTeamList()) _waitingTeams.push_back(id);
    }
    if (_disposed) return;
    // The old check is stopped before a new one starts, so one loop at a time polls for the clan.
    _asyncManager.StopRoutine(_checkClan);
    _checkClan = _asyncManager.StartRoutine(CheckClan());
}

platform::routines::Routine ClansManager::CheckClan() {
    using namespace platform::routines;
    SetState(EClansState::Loading);
    const auto held = [this] { return _team.has_value(); };
    while (true) {
        // While a team is held the loop sleeps here; other triggers, such as a leaderboard update,
        // refresh it then. Once the team is dropped the loop loads again.
        co_await WaitWhile(held);
        Promise<void> load = LoadMyTeam(false);
        // RunLoad swallows failures, so a failed load does not end the loop: it is tried again
        // after kCheckClanSeconds.
        co_await load;
        if (_team) FireTeamInfo();
        co_await WaitForSeconds(kCheckClanSeconds);
    }
}

// Runs a load at once when online; offline it parks one WaitingLoad that later callers share until
// the network returns. The promise resolves after a failed load as well, so it does not tell
// whether a team was found.
Promise<void> ClansManager::LoadMyTeam(bool join) {
    if (_disposed) return Promise<void>::Resolved();
    if (_waitingLoad) {
        // Requests merge, and one that asks for the join note is enough: false, then true, then
        // false runs one load with join true.
        _waitingLoad->join = _waitingLoad->join || join;
        return _waitingLoad->done;
    }
    if (_networkManager.IsNetworkAviability()) return RunLoad(join);
    auto waiting = std::make_shared<WaitingLoad>();
    waiting->join = join;
    // Stored before the routine starts, because WaitForNetwork gives up when _waitingLoad is not
    // the object it was given.
    _waitingLoad = waiting;
    _networkWait = _asyncManager.StartRoutine(WaitForNetwork(waiting));
    return waiting->done;
}

platform::routines::Routine ClansManager::WaitForNetwork(std::shared_ptr<WaitingLoad> waiting) {
    using namespace platform::routines;
    const auto offline = [this] { return !_networkManager.IsNetworkAviability(); };
    co_await WaitWhile(offline);
    if (_waitingLoad != waiting) co_return;
    // Cleared before the load starts, so a request made while it runs gets a load of its own
    // instead of joining a wait that is over.
    _waitingLoad.reset();
    Promise<void> done = waiting->done;
    RunLoad(waiting->join).Then([done] { done.Resolve(); });
}

Promise<void> ClansManager::RunLoad(bool join) {
    if (BotPlays()) return Promise<void>::Resolved();
    return LoadMyTeamPromise(join).Catch([](std::exception_ptr) {});
}

// Numbers loads in the order they start and notes the command epoch of that moment; IsCurrent
// compares both when the reply arrives.
ClansManager::LoadTicket ClansManager::BeginLoad() { return LoadTicket{++_loadSequence, _commandEpoch}; }

// Refuses replies that are out of date. If loads 4 and 5 run and 5 answers first, _appliedLoad is
// 5 and the late 4 is refused; if 4 answers first, both apply in turn. Equality passes, so a load
// whose answer was applied can still report a failure in its later steps. A changed _commandEpoch
// refuses a load whatever its number.
bool ClansManager::IsCurrent(const LoadTicket& ticket) const {
    return ticket.sequence >= _appliedLoad && ticket.commandEpoch == _commandEpoch;
}

// Asks the backend for the player's team and applies the reply. The result is false when the
// manager is gone or the ticket is out of date, and nothing is changed then; true means the reply
// was applied, with or without a team.
Promise<bool> ClansManager::LoadTeam(const std::string& teamId, LoadTicket ticket) {
    std::weak_ptr<bool> alive = _alive;
    return _backendManager.TeamGetMine(teamId).Then(
        [this, alive, ticket](const std::optional<TeamDescription>& mine) -> Promise<bool> {
            auto flag = alive.lock();
            if (!flag || !*flag || !IsCurrent(ticket)) return Promise<bool>::Resolved(false);
            _appliedLoad = ticket.sequence;
            if (mine) {
                ClearWaitingTeams();
                // The team is in place before the state changes, so handlers of ClanUpdatedSignal
                // can read it.
                _team = *mine;
                SetState(EClansState::InClan);
                UpdateAuthDescription();
                FireTeamInfo();
                return Promise<bool>::Resolved(true);
            }
            Log(static_cast<int>(core::ELogType::Debug), "[ClansManager] Clan check fail. User not in clan.");
            if (save::ISaveStorage* profile = Profile()) profile->SetMyTeamServerId(std::string());
            SetState(EClansState::OutClan);
            if (_team) {
                UserDescription& user = _backendManager.AuthDescription.userDescription;
                user.team_id.clear();
                user.team_name.clear();
                user.team_role = EClanRole::NONE;
                _team.reset();
                _signalBus.Fire(ChatMessageDeleteSignal{std::string()});
            }
            FireTeamInfo();
            // Outside a clan, answers to earlier join requests may be waiting; those found are
            // announced by signal. A failure of this check rejects the whole load.
            return _backendManager.JoinTeamResponseCheck().Then(
                [this, alive](const BackendManager::PrivateMessages& answers) {
                    auto live = alive.lock();
                    if (live && *live && !answers.empty()) _signalBus.Fire(PrivateMessageUpdatedSignal{answers});
                    return true;
                });
        });
}

// Loads a given team without the network wait, the bot check or the steps of AfterLoad, and passes
// failures on to the caller after LoadFailed has handled them.
Promise<void> ClansManager::LoadMyTeamInternal(const std::string& teamId) {
    const LoadTicket ticket = BeginLoad();
    std::weak_ptr<bool> alive = _alive;
    return LoadTeam(teamId, ticket).Then([](bool) {}).Catch([this, alive, ticket](std::exception_ptr error) {
        auto flag = alive.lock();
        if (flag && *flag) LoadFailed(error, ticket);
        std::rethrow_exception(error);
    });
}

Promise<void> ClansManager::LoadMyTeamPromise(bool join) {
    const LoadTicket ticket = BeginLoad();
    save::ISaveStorage* profile = Profile();
    const std::string saved = profile != nullptr ? profile->GetMyTeamServerId() : std::string();
    std::weak_ptr<bool> alive = _alive;
    return LoadTeam(saved, ticket)
        .Then([this, alive, join, ticket](bool applied) -> Promise<void> {
            auto flag = alive.lock();
            if (!flag || !*flag || !applied) return Promise<void>::Resolved();
            return AfterLoad(join, ticket.sequence);
        })
        .Catch([this, alive, ticket](std::exception_ptr error) {
            auto flag = alive.lock();
            // This also takes failures from AfterLoad, such as a rejected ChatConnect, so these
            // clear the clan as well.
            if (flag && *flag) LoadFailed(error, ticket);
            std::rethrow_exception(error);
        });
}

// Finishes an applied load in turn: the ban check and chat connection, then the owner's join
// requests or the check for an absent owner, then the signal. Callbacks that need _team test it
// again, as it may have changed while the step before was pending.
Promise<void> ClansManager::AfterLoad(bool join, std::uint64_t sequence) {
    std::weak_ptr<bool> alive = _alive;
    Promise<void> connected = Promise<void>::Resolved();
    if (_team) {
        Log(static_cast<int>(core::ELogType::Debug), "[ClansManager] Clan check success. Team is [" + _team->name + "]");
        const auto& bans = _team->ban_list;
        if (std::find(bans.begin(), bans.end(), MyId()) != bans.end()) {
            Log(static_cast<int>(core::ELogType::Debug), "[ClansManager] User is banned, clear state");
            NoteMembershipChange();
            // A team that has banned the player is treated as a lost clan, profile included, and
            // the chat is not connected.
            ClearClan(true);
        } else {
            const std::string teamId = _team->id;
            connected = ChatConnect().Then([this, alive, join, teamId] {
                auto flag = alive.lock();
                // The join note goes out only after the chat is connected, and only if the player
                // is still in the team that this load found.
                if (!flag || !*flag || !join || !_team || _team->id != teamId) return;
                PostNote(EServiceChatMessageType::UserJoin);
            });
        }
    }
    return connected
        .Then([this, alive]() -> Promise<void> {
            auto flag = alive.lock();
            if (!flag || !*flag || !_team) return Promise<void>::Resolved();
            if (_team->team_role == EClanRole::OWNER) {
                return _backendManager.JoinTeamRequestCheck().Then(
                    [this, alive](const BackendManager::PrivateMessages& requests) {
                        auto live = alive.lock();
                        if (live && *live && !requests.empty()) {
                            _signalBus.Fire(PrivateMessageUpdatedSignal{requests});
                        }
                    });
            }
            // A clan whose members name no owner has no one to be away.
            const auto owner = std::find_if(_team->members.begin(), _team->members.end(),
                                            [](const UserDescription& member) { return member.team_role == EClanRole::OWNER; });
            if (owner == _team->members.end() || !HasTrustedServerClock()) return Promise<void>::Resolved();
            // Both sides must count seconds from 1970. The limit itself does not count as away:
            // only more than kOwnerAwaySeconds starts the change of owner.
            const double away =
                ServerNowSeconds1970() -
                std::chrono::duration<double>(owner->last_active_at.time_since_epoch()).count();
            if (away <= kOwnerAwaySeconds) return Promise<void>::Resolved();
            // A failed change of owner is swallowed, since otherwise it would reach LoadFailed and
            // clear a clan that loaded well.
            return AssignActiveOwner(analytics::EChangeOwnerReason::Over30day).Catch([](std::exception_ptr) {});
        })
        .Then([this, alive, sequence] {
            auto flag = alive.lock();
            if (!flag || !*flag) return;
            // A later load's failure, settled while this one finished, stands.
            if (_appliedLoad == sequence) _error = false;
            _signalBus.Fire(TeamUpdatedSignal{});
        });
}

void ClansManager::LoadFailed(std::exception_ptr error, LoadTicket ticket) {
    // An outdated load's failure must not clear a clan that a later load found.
    if (!IsCurrent(ticket)) return;
    // A failure settles like an answer: an older load answered later must not undo it.
    _appliedLoad = ticket.sequence;
    _error = true;
    bool contextFailure = false;
    try {
        std::rethrow_exception(error);
    } catch (const ServerApiContextException&) {
        contextFailure = true;
    } catch (...) {
    }
    if (contextFailure) {
        Log(static_cast<int>(core::ELogType::Debug), "[ClansManager] Clan check fail. Server api context exception.");
    } else {
        Log(static_cast<int>(core::ELogType::Error),
            "[ClansManager] Clan check fail. Backend error: " + platform::promise::ErrorText(error));
    }
    // A failure proves nothing about membership, so the profile keeps its team id.
    ClearClan(false);
}

// ---- what starts loads ----

void ClansManager::OnLeaderboardUpdated(const LeaderboardUpdatedSignal&) { LoadMyTeam(false); }

// The waiting list is read again from the profile, and the check starts over from the Loading
// state.
void ClansManager::OnSocialSystemLoginChanged(const SocialSystemLoginChangedSignal&) { LoadState(); }

void ClansManager::OnFacebookLoginChanged(const FacebookLoginChangedSignal&) { LoadState(); }

}  // namespace online
