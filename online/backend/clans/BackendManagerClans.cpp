// BackendManager's clan operations.
#include "online/backend/BackendManager.h"
#include "online/backend/BackendManagerGuards.h"
#include "online/backend/BrainCloudFailureException.h"
#include "online/backend/clans/BrainCloudChatExtensions.h"
#include "online/backend/clans/BrainCloudGroupExtensions.h"
#include "online/backend/clans/BrainCloudMessagingExtensions.h"

#include <stdexcept>

namespace online {

namespace {

using platform::promise::Promise;
using Group = BrainCloudGroupExtensions;
using Teams = std::vector<TeamDescription>;

// The failure code that TeamGetMine turns into an empty result; other codes stay errors.
constexpr std::int32_t kNotAMember = 40345;

using detail::EnsureAlive;
using detail::Live;

// The first member with the player's id decides. A player who is not in the list, or a team with
// no members, gives NONE, so the answer is only as good as the member list that was read.
EClanRole RoleOf(const TeamDescription& team, const std::string& playerId) {
    for (const UserDescription& member : team.members) {
        if (member.id == playerId) return member.team_role;
    }
    return EClanRole::NONE;
}

// The clan with its chat channel's id.
Promise<TeamDescription> WithChat(BackendClient& client, TeamDescription team) {
    // The id is copied before the lambda's capture moves the team away, so the lookup does not
    // depend on a moved-from string. A failed lookup rejects the whole result: the caller gets no
    // team without its chat id.
    const std::string id = team.id;
    return BrainCloudChatExtensions::ChatChannelGetIdPromise(client, id).Then(
        [team = std::move(team)](const std::string& channel) mutable {
            team.chat_id = channel;
            return team;
        });
}

}  // namespace

Promise<TeamDescription> BackendManager::TeamCreate(const std::string& name, const std::string& language, bool isOpen,
                                                    std::int32_t minLevel, const std::string& description) {
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([this, alive, name, language, isOpen, minLevel, description](const ClientHandle& handle) {
            EnsureAlive(alive);
            // Location and player are read once the client is ready, not when TeamCreate is
            // called, so a change made during the wait is used.
            const LocationDescription& where = AuthDescription.locationInfo;
            // `handle` is a reference that lasts only for this step. The copy lets the inner step,
            // which runs after the server's answer, reach the same client.
            ClientHandle kept = handle;
            return Group::GroupCreatePromise(Live(handle), name, language, where.country, where.city, isOpen, minLevel,
                                             description, AuthDescription.userDescription)
                .Then([kept](TeamDescription team) {
                    // The role is set on the device because the creator owns the new clan; the
                    // member list is not searched as in TeamGet.
                    team.team_role = EClanRole::OWNER;
                    return WithChat(Live(kept), std::move(team));
                });
        })
        .Then([this, alive](const TeamDescription& team) {
            EnsureAlive(alive);
            return CheckContext(team);
        });
}

Promise<TeamDescription> BackendManager::TeamJoin(const std::string& groupId) {
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([this, alive, groupId](const ClientHandle& handle) {
            EnsureAlive(alive);
            ClientHandle kept = handle;
            return Group::GroupJoinPromise(Live(handle), groupId, AuthDescription.userDescription)
                .Then([kept](TeamDescription team) {
                    // The role is set to MEMBER without a look at the member list, then the chat
                    // id is added. If the chat lookup fails the promise is rejected, although the
                    // join has already been made on the server.
                    team.team_role = EClanRole::MEMBER;
                    return WithChat(Live(kept), std::move(team));
                });
        })
        .Then([this, alive](const TeamDescription& team) {
            EnsureAlive(alive);
            return CheckContext(team);
        });
}

Promise<void> BackendManager::TeamLeave(const std::string& groupId) {
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([alive, groupId](const ClientHandle& handle) {
            EnsureAlive(alive);
            return Group::GroupLeavePromise(Live(handle), groupId);
        })
        .Then([this, alive] {
            EnsureAlive(alive);
            CheckContext();
        });
}

// An empty result means the player has no such clan, which is an ordinary answer and not an error.
// It comes about in two ways: the server call gives no team, or it fails with kNotAMember.
Promise<std::optional<TeamDescription>> BackendManager::TeamGetMine(const std::string& groupId) {
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise.Then([this, alive, groupId](const ClientHandle& handle) {
        EnsureAlive(alive);
        ClientHandle kept = handle;
        return Group::GroupGetMinePromise(Live(handle), groupId)
            .Then([this, alive, kept](const std::optional<TeamDescription>& mine) -> Promise<std::optional<TeamDescription>> {
                EnsureAlive(alive);
                if (!mine) return Promise<std::optional<TeamDescription>>::Resolved(std::nullopt);
                TeamDescription team = *mine;
                // The role is worked out for the signed-in player: if the list holds that id as
                // OWNER the team is marked OWNER, and if the id is absent it is marked NONE.
                team.team_role = RoleOf(team, AuthDescription.userDescription.id);
                return WithChat(Live(kept), std::move(team)).Then([](const TeamDescription& read) {
                    return std::optional<TeamDescription>(read);
                });
            })
            .Catch([](std::exception_ptr error) -> std::optional<TeamDescription> {
                // Rethrowing is how the type behind the exception_ptr is found. A
                // BrainCloudFailureException with kNotAMember becomes nullopt, one with another
                // code is thrown on, and other exception types pass the handler by. This Catch
                // sits inside the outer step, so a failure of _wrapperPromise itself does not
                // reach it.
                try {
                    std::rethrow_exception(error);
                } catch (const BrainCloudFailureException& failure) {
                    if (failure.Code == kNotAMember) return std::nullopt;
                    throw;
                }
            });
    });
}

Promise<TeamDescription> BackendManager::TeamGet(const std::string& groupId) {
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([this, alive, groupId](const ClientHandle& handle) {
            EnsureAlive(alive);
            ClientHandle kept = handle;
            // The role depends on the signed-in player, so this step reads `this` and needs its
            // own EnsureAlive: the manager may have gone while the request was under way.
            return Group::GroupGetByIdPromise(Live(handle), groupId).Then([this, alive, kept](TeamDescription team) {
                EnsureAlive(alive);
                team.team_role = RoleOf(team, AuthDescription.userDescription.id);
                return WithChat(Live(kept), std::move(team));
            });
        })
        .Then([this, alive](const TeamDescription& team) {
            EnsureAlive(alive);
            return CheckContext(team);
        });
}

Promise<Teams> BackendManager::TeamList(const std::string&, const std::string&) {
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([alive](const ClientHandle& handle) {
            EnsureAlive(alive);
            return Group::GroupGetListPromise(Live(handle));
        })
        .Then([this, alive](const Teams& teams) {
            EnsureAlive(alive);
            return CheckContext(teams);
        });
}

Promise<Teams> BackendManager::TeamSearch(const std::string& text, const std::string&, const std::string&) {
    std::weak_ptr<bool> alive = _alive;
    return _wrapperPromise
        .Then([alive, text](const ClientHandle& handle) {
            EnsureAlive(alive);
            return Group::GroupGetByNamePromise(Live(handle), text);
        })
        .Then([this, alive](const Teams& teams) {
            EnsureAlive(alive);
            return CheckContext(teams);
        });
}

Promise<void> BackendManager::TeamRequestEnter(const TeamDescription& team) {
    std::weak_ptr<bool> alive = _alive;
    // Copied now because `team` is the caller's reference and may be gone by the time the steps
    // run.
    const std::string clan = team.id;
    const std::string owner = team.owner;
    return _wrapperPromise
        .Then([this, alive, clan, owner](const ClientHandle& handle) {
            EnsureAlive(alive);
            ClientHandle kept = handle;
            // The owner is messaged first and the join is asked for only once that has succeeded,
            // so a failed message leaves no join request behind. If the join fails instead, the
            // message has already been sent.
            return BrainCloudMessagingExtensions::TeamJoinRequestMessagePromise(Live(handle), owner)
                .Then([this, alive, kept, clan] {
                    EnsureAlive(alive);
                    return Group::GroupJoinPromise(Live(kept), clan, AuthDescription.userDescription)
                        .Then([](const TeamDescription&) {});
                });
        })
        .Then([this, alive] {
            EnsureAlive(alive);
            CheckContext();
        });
}

Promise<bool> BackendManager::TeamJoinRequestAccept(const TeamDescription& team, const std::string& userId) {
    std::weak_ptr<bool> alive = _alive;
    const std::string clan = team.id;
    return _wrapperPromise
        .Then([alive, clan, userId](const ClientHandle& handle) {
            EnsureAlive(alive);
            ClientHandle kept = handle;
            return Group::GroupApproveJoinRequestPromise(Live(handle), clan, userId)
                .Then([kept, clan, userId](bool joined) -> Promise<bool> {
                    // False means the approval did not bring the user in: no answer is sent to the
                    // user, and the caller gets false as a normal result, not an error.
                    if (!joined) return Promise<bool>::Resolved(false);
                    // The answer follows the approval, so the user is not told of a membership
                    // that failed. If sending it fails the promise is rejected, yet the approval
                    // stands on the server.
                    return BrainCloudMessagingExtensions::TeamJoinResponseMessagePromise(Live(kept), userId, clan)
                        .Then([] { return true; });
                });
        })
        .Then([this, alive](bool joined) {
            EnsureAlive(alive);
            return CheckContext(joined);
        });
}

Promise<void> BackendManager::TeamJoinRequestReject(TeamDescription& team, const std::string& userId) {
    std::weak_ptr<bool> alive = _alive;
    const std::string clan = team.id;
    // The caller's copy follows what the server does; the server's own ban
    // list is changed by the reject alone, never written back from a copy
    // that may be stale (its score would go back).
    team.ban_list.push_back(userId);
    // From here on only the copied ids are used; `team` is not captured, so the caller may let it
    // go once this method returns. The ban list entry is made before the wait and stays even if
    // the server call fails.
    return _wrapperPromise
        .Then([alive, clan, userId](const ClientHandle& handle) {
            EnsureAlive(alive);
            ClientHandle kept = handle;
            // The user is answered only after the server has taken the reject, so a failed reject
            // sends nothing.
            return Group::GroupRejectJoinRequestPromise(Live(handle), clan, userId).Then([kept, userId] {
                return BrainCloudMessagingExtensions::TeamJoinResponseMessagePromise(Live(kept), userId, "");
            });
        })
        .Then([this, alive] {
            EnsureAlive(alive);
            CheckContext();
        });
}

Promise<void> BackendManager::TeamAssignNewOwner(const std::string& groupId, const std::string& userId) {
    std::weak_ptr<bool> alive = _alive;
    // One server call with no context check after it: the promise settles just as
    // GroupAssignNewOwner does.
    return _wrapperPromise.Then([alive, groupId, userId](const ClientHandle& handle) {
        EnsureAlive(alive);
        return Group::GroupAssignNewOwner(Live(handle), groupId, userId);
    });
}

Promise<void> BackendManager::TeamBanUser(const std::string& groupId, const std::string& userId) {
    std::weak_ptr<bool> alive = _alive;
    // Like TeamAssignNewOwner, ends with the server call and runs no context check. No
    // TeamDescription is changed, so a copy the caller holds keeps its old ban list.
    return _wrapperPromise.Then([alive, groupId, userId](const ClientHandle& handle) {
        EnsureAlive(alive);
        return Group::GroupBanUser(Live(handle), groupId, userId);
    });
}

}  // namespace online
