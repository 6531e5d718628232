// ClansManager: the membership commands.
#include "online/community/ClansManager.h"

#include "core/logging/ELogType.h"
#include "online/backend/BackendSignals.h"
#include "platform/json/Json.h"
#include "platform/promise/ErrorText.h"
#include "platform/signals/SignalBus.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

namespace online {

namespace {

using platform::promise::Promise;

// Fixed text without a cause: the commands below reject with it as soon as they find _error set,
// before any call to the backend.
class ClansError : public std::runtime_error {
public:
    ClansError() : std::runtime_error("Clans error") {}
};

// False in two cases: the flag died with its holder, or it still exists but was set to false. The
// callbacks below capture a bare this, so they must pass this test before touching a member.
bool CommandTargetAlive(const std::weak_ptr<bool>& alive) {
    auto flag = alive.lock();
    return flag && *flag;
}

// For use inside a Then step: the throw rejects the promise, so the later steps of the chain are
// skipped and the caller sees a failure rather than a silent stop.
void RequireCommandTarget(const std::weak_ptr<bool>& alive) {
    if (!CommandTargetAlive(alive)) throw std::runtime_error("[ClansManager] gone");
}

// Fractional seconds on the same scale as ServerNowSeconds1970, so AssignActiveOwner can subtract
// one from the other.
double ActiveSeconds1970(const UserDescription& user) {
    return std::chrono::duration<double>(user.last_active_at.time_since_epoch()).count();
}

}  // namespace

// Reads the other way round from its name: it resolves while there is no error and rejects once
// _error is set.
Promise<void> ClansManager::RequireError() const {
    if (_error) return Promise<void>::Rejected(ClansError());
    return Promise<void>::Resolved();
}

// Where a command has just seen _team empty, returning this promise is a plain way to reject,
// since the resolved branch cannot be taken there.
Promise<void> ClansManager::RequireTeam() const {
    if (_team) return Promise<void>::Resolved();
    return Promise<void>::Rejected(std::runtime_error("[ClansManager] The player is in no clan"));
}

// Shared last step of CreateTeam and JoinTeam, run once the backend has confirmed the membership.
// _team is replaced before the signals fire, so their listeners find the new clan already held.
void ClansManager::HoldNewTeam(const TeamDescription& team, EServiceChatMessageType note) {
    NoteMembershipChange();
    _team = team;
    UpdateAuthDescription();
    std::weak_ptr<bool> alive = _alive;
    // The connection may open after the player has left or changed clans. The id kept here is
    // compared with the held clan then, so the note cannot land in another clan's chat.
    const std::string teamId = team.id;
    ChatConnect()
        .Then([this, alive, note, teamId] {
            if (!CommandTargetAlive(alive) || !_team || _team->id != teamId) return;
            PostNote(note);
        })
        .Catch([](std::exception_ptr) {});
    // None of this waits for the chat: a failed connection is swallowed above, costs only the note
    // and leaves the membership in place.
    _signalBus.Fire(TeamUpdatedSignal{});
    FireTeamInfo();
    SetState(EClansState::InClan);
    ClearWaitingTeams();
}

Promise<TeamDescription> ClansManager::CreateTeam(const std::string& name, const std::string& lang, bool isOpened,
                                                  std::int32_t minLevel, const std::string& description) {
    if (_error) return Promise<TeamDescription>::Rejected(ClansError());
    std::weak_ptr<bool> alive = _alive;
    return _backendManager.TeamCreate(name, lang, isOpened, minLevel, description)
        .Then([this, alive](const TeamDescription& team) {
            RequireCommandTarget(alive);
            // Done before the team is passed on, so the caller's own Then already finds the clan
            // held.
            HoldNewTeam(team, EServiceChatMessageType::TeamCreate);
            return team;
        })
        .Catch([this, alive](std::exception_ptr error) -> TeamDescription {
            // Also reached when a step above throws, not just when the backend refuses. Only the
            // log needs the manager; the rethrow below runs either way and keeps the promise
            // rejected.
            if (CommandTargetAlive(alive)) {
                Log(static_cast<int>(core::ELogType::Error),
                    "[ClansManager] Create team fail: " + platform::promise::ErrorText(error));
            }
            std::rethrow_exception(error);
        });
}

Promise<TeamDescription> ClansManager::JoinTeam(const std::string& teamId) {
    if (_error) return Promise<TeamDescription>::Rejected(ClansError());
    std::weak_ptr<bool> alive = _alive;
    return _backendManager.TeamJoin(teamId).Then([this, alive](const TeamDescription& team) {
        RequireCommandTarget(alive);
        // A closed clan takes a join as a request: the player is not among
        // its members, and the clan is not his.
        const bool member = std::any_of(team.members.begin(), team.members.end(),
                                        [&](const UserDescription& user) { return user.id == MyId(); });
        // Thrown before HoldNewTeam, so _team and the state stay as they were. The caller gets a
        // rejection even though the backend accepted the call.
        if (!member) throw std::runtime_error("[ClansManager] Not admitted to the clan " + team.id);
        HoldNewTeam(team, EServiceChatMessageType::UserJoin);
        return team;
    });
}

Promise<void> ClansManager::JoinTeamRequest(const TeamDescription& team) {
    if (_error) return Promise<void>::Rejected(ClansError());
    std::weak_ptr<bool> alive = _alive;
    // Copied because the caller's team may be gone when the reply comes.
    const std::string teamId = team.id;
    // The clan joins the waiting list once its owner has the request.
    return _backendManager.TeamRequestEnter(team).Then([this, alive, teamId] {
        RequireCommandTarget(alive);
        AddWaitingTeam(teamId);
    });
}

Promise<bool> ClansManager::TeamJoinRequestAccept(const std::string& userId) {
    // RequireTeam rejects here, so the lambda does not run; it only turns the Promise<void> into
    // the Promise<bool> this method returns.
    if (!_team) return RequireTeam().Then([] { return false; });
    std::weak_ptr<bool> alive = _alive;
    return _backendManager.TeamJoinRequestAccept(*_team, userId).Then([this, alive](bool joined) {
        RequireCommandTarget(alive);
        // A false answer still resolves and leaves the held clan alone. Only a real admission
        // makes the member list outdated and calls for a reload.
        if (joined) {
            NoteMembershipChange();
            LoadMyTeam(false);
        }
        return joined;
    });
}

Promise<void> ClansManager::TeamJoinRequestReject(const std::string& userId) {
    if (!_team) return RequireTeam();
    return _backendManager.TeamJoinRequestReject(*_team, userId);
}

// Runs strictly in order: hand-over, farewell note, backend leave, local clearing. The id, role
// and member count are read up front because _team may change while a step waits.
Promise<void> ClansManager::LeaveTeam() {
    if (_error) return Promise<void>::Rejected(ClansError());
    if (!_team) return RequireTeam();
    const std::string teamId = _team->id;
    const bool others = _team->member_count > 1;
    const bool owner = _team->team_role == EClanRole::OWNER;
    std::weak_ptr<bool> alive = _alive;
    // A failed hand-over rejects the chain, so an owner without an heir stays in his clan. An
    // owner alone, with member_count 1, skips both hand-over and note and goes straight to
    // TeamLeave.
    Promise<void> handOver = owner && others ? AssignActiveOwner(analytics::EChangeOwnerReason::Simple)
                                             : Promise<void>::Resolved();
    return handOver
        .Then([this, alive, others]() -> Promise<void> {
            RequireCommandTarget(alive);
            // The clan may have been dropped during the hand-over; there is then no chat to write
            // to, but the leave still goes on.
            if (!others || !_team) return Promise<void>::Resolved();
            // The note goes before the leave: a player out of the clan may not post.
            // It follows the hand-over's note, so members read the new owner first.
            return _lastNote.Then([this, alive]() -> Promise<void> {
                RequireCommandTarget(alive);
                // A failed send is swallowed, as a missing note must not keep the player in the
                // clan.
                return ChatSendServiceMessage(EServiceChatMessageType::UserLeave)
                    .Then([](const std::shared_ptr<const IChatMessageDescription>&) {})
                    .Catch([](std::exception_ptr) {});
            });
        })
        .Then([this, alive, teamId] {
            RequireCommandTarget(alive);
            return _backendManager.TeamLeave(teamId);
        })
        .Then([this, alive, teamId] {
            RequireCommandTarget(alive);
            // If another clan is held by now it is kept; only an empty _team or the clan just left
            // is cleared.
            NoteMembershipChange();
            // Out of the clan whatever a load meanwhile dropped.
            if (!_team || _team->id == teamId) ClearClan(true);
        });
}

// Brings the held clan in line with a change the backend has already made. The role is kept in
// three places that must agree: the members' entries, the owner id and the player's own team_role.
void ClansManager::ApplyOwnerChange(const UserDescription& heir) {
    if (!_team) return;
    const std::string& newOwnerId = heir.id;
    NoteMembershipChange();
    const std::string me = MyId();
    const bool wasOwner = _team->team_role == EClanRole::OWNER;
    // If A hands over to B, B becomes OWNER and A becomes MEMBER, while an ADMIN who is not the
    // heir keeps his role.
    for (UserDescription& member : _team->members) {
        if (member.id == newOwnerId) {
            member.team_role = EClanRole::OWNER;
        } else if (member.team_role == EClanRole::OWNER) {
            member.team_role = EClanRole::MEMBER;
        }
    }
    _team->owner = newOwnerId;
    if (newOwnerId == me) {
        _team->team_role = EClanRole::OWNER;
    } else if (wasOwner) {
        _team->team_role = EClanRole::MEMBER;
    }
    UpdateAuthDescription();
    auto data = std::make_shared<platform::json::Json>(platform::json::Json::object());
    (*data)["newOwnerId"] = heir.id;
    (*data)["newOwnerName"] = heir.name;
    PostNote(EServiceChatMessageType::OwnerChanged, data);
}

// Picks the heir in two passes. The first takes the highest last_level among recently active
// members; the second, used only when the first finds nobody, takes whoever was active last. With
// B active at level 55, C active at 40 and D long idle at 90, B gets the clan.
Promise<void> ClansManager::AssignActiveOwner(analytics::EChangeOwnerReason reason) {
    if (!_team) return RequireTeam();
    const std::string me = MyId();
    const bool iAmOwner = _team->team_role == EClanRole::OWNER;
    const double now = ServerNowSeconds1970();
    const UserDescription* chosen = nullptr;
    for (const UserDescription& member : _team->members) {
        // An owner skips himself by id too, whatever role his entry shows. A player who is not the
        // owner stays eligible and may be chosen himself.
        if (member.team_role == EClanRole::OWNER || (iAmOwner && member.id == me)) continue;
        // A member idle for exactly kActiveMemberSeconds already counts as inactive.
        if (now - ActiveSeconds1970(member) >= kActiveMemberSeconds) continue;
        // The strict comparison lets the earlier member in the list win a tie.
        if (chosen == nullptr || member.last_level > chosen->last_level) chosen = &member;
    }
    if (chosen == nullptr) {
        for (const UserDescription& member : _team->members) {
            if (member.team_role == EClanRole::OWNER || (iAmOwner && member.id == me)) continue;
            if (chosen == nullptr || member.last_active_at > chosen->last_active_at) chosen = &member;
        }
    }
    if (chosen == nullptr) {
        return Promise<void>::Rejected(std::runtime_error("[ClansManager] No member to hand the clan to"));
    }
    // chosen points into _team->members, which may be replaced before the reply, so the callback
    // needs its own copy.
    const UserDescription heir = *chosen;
    const std::string teamId = _team->id;
    const std::string teamName = _team->name;
    std::weak_ptr<bool> alive = _alive;
    return _backendManager.TeamAssignNewOwner(teamId, heir.id).Then([this, alive, heir, teamName, reason] {
        RequireCommandTarget(alive);
        ApplyOwnerChange(heir);
        if (_gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->TeamLeaderChanged(teamName, heir.name, reason);
    });
}

// Takes the caller's choice as the heir and, unlike AssignActiveOwner, sends no leader report to
// the analytics.
Promise<void> ClansManager::AssignNewOwner(const UserDescription& user) {
    if (!_team) return RequireTeam();
    std::weak_ptr<bool> alive = _alive;
    const UserDescription heir = user;
    return _backendManager.TeamAssignNewOwner(_team->id, heir.id).Then([this, alive, heir] {
        RequireCommandTarget(alive);
        ApplyOwnerChange(heir);
    });
}

// The note and the report follow only once the backend has confirmed the ban. The held member list
// is not edited here.
Promise<void> ClansManager::BanUser(const UserDescription& user) {
    if (!_team) return RequireTeam();
    std::weak_ptr<bool> alive = _alive;
    const UserDescription banned = user;
    return _backendManager.TeamBanUser(_team->id, banned.id).Then([this, alive, banned] {
        RequireCommandTarget(alive);
        auto data = std::make_shared<platform::json::Json>(platform::json::Json::object());
        (*data)["bannedUserId"] = banned.id;
        (*data)["bannedUserName"] = banned.name;
        PostNote(EServiceChatMessageType::UserBanned, data);
        // Tested again because the clan may have been dropped while the reply was under way.
        if (_team && _gameAnalyticsGroup != nullptr) _gameAnalyticsGroup->TeamPlayerKicked(_team->name, banned.name);
    });
}

}  // namespace online
