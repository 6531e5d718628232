// The clan scripts ("team/..."). A closed clan is joined only through the
// owner's or an admin's approval: "team/team_join" on it files a request.
// Only an owner or admin sets another member's role, approves, bans or hands
// ownership on; a member writes only their own attributes.
#include "server/backend/ApiError.h"
#include "server/backend/BackendApi.h"
#include "server/backend/Groups.h"
#include "server/backend/JsonFields.h"
#include "server/backend/Profiles.h"
#include "server/backend/ReasonCodes.h"
#include "server/backend/Services.h"
#include "server/storage/Database.h"
#include "server/util/ServerClock.h"
#include "server/ws/RttHub.h"

#include <algorithm>

namespace server {

using Json = nlohmann::json;

namespace {

// 30 days are 2,592,000,000 ms, more than a 32-bit int can hold, so the LL keeps the product in 64
// bits.
constexpr std::int64_t kOwnerAwayMs = 30LL * 24 * 3600 * 1000;

// The field name serves only the error text, so that the caller learns which id was refused.
void RequireSelf(const Call& call, const std::string& id, const char* field) {
    if (id != call.profileId) {
        throw ApiError(403, reason::kNotTheCaller, std::string("'") + field + "' must be the signed-in player");
    }
}

void RequireNoClan(Call& call) {
    if (groups::GroupOf(call.ctx, call.profileId)) throw ApiError(409, reason::kAlreadyInClan, "already in a clan");
}

// Must run before the member is added: a clan that already has kMaxMembers is full, and one with a
// single place left still passes.
void RequireRoom(Call& call, const std::string& group) {
    if (groups::Members(call.ctx, group).size() >= groups::kMaxMembers) {
        throw ApiError(409, reason::kTooLarge, "the clan is full");
    }
}

// The owner is recorded twice, as owner_id of the clan and as the "OWNER" role of a member.
// AssignNewOwner keeps both in step, and other code that moves ownership has to do the same.
ScriptResult Create(Call& call, const Json& data) {
    const std::string name = fields::Text(data, "name", 64);
    if (name.empty()) throw ApiError(400, reason::kBadRequest, "a clan needs a name");
    const bool open = fields::Bool(data, "isOpenGroup");
    const Json& summary = fields::Object(data, "summaryData");
    const std::string attributes = groups::Attributes(fields::Object(data, "ownerAttributes"), "ownerAttributes");
    RequireNoClan(call);
    const std::string id = profiles::NewId();
    const std::int64_t now = call.ctx.clock.NowMs();
    // The summary fields are read while the arguments of Bind are built, so an error thrown for
    // one of them comes before Run and no clan row is written.
    call.ctx.db
        .Prepare("INSERT INTO groups (id, owner_id, name, is_open, language, country, city, min_level, description, "
                 "created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(id, call.profileId, name, open, fields::Text(summary, "language", 16),
              fields::Text(summary, "country", 8), fields::Text(summary, "city", 64), fields::Int(summary, "minLevel"),
              fields::Text(summary, "description", 1000), now, now)
        .Run();
    groups::AddMember(call.ctx, id, call.profileId, "OWNER", attributes);
    return ScriptResult{true, Json{{"data", groups::GroupJson(call.ctx, id)}}};
}

// The order of the checks decides the answer: a member gets a plain success, then a ban refuses,
// then membership of another clan, and only then does it matter whether the clan is open.
ScriptResult Join(Call& call, const Json& data) {
    const std::string group = fields::Text(data, "groupId");
    RequireSelf(call, fields::Text(data, "profileId"), "profileId");
    const std::string attributes = groups::Attributes(fields::Object(data, "jsonAttributes"), "jsonAttributes");
    Json json = groups::GroupJson(call.ctx, group);
    // Joining again is harmless: the reply says joined, and the stored role and attributes stay as
    // they are.
    if (!groups::Role(call.ctx, group, call.profileId).empty()) {
        return ScriptResult{true, Json{{"data", std::move(json)}, {"joined", true}}};
    }
    // Checked ahead of the open or closed question, so a banned player cannot file a request
    // either.
    const auto bans = groups::BanList(call.ctx, group);
    if (std::find(bans.begin(), bans.end(), call.profileId) != bans.end()) {
        throw ApiError(403, reason::kBanned, "banned from that clan");
    }
    RequireNoClan(call);
    if (!json["isOpenGroup"].get<bool>()) {
        // The attributes are kept with the request because ApproveJoinRequest runs on a manager's
        // call and takes them from this row. Room is not checked here, since it can change before
        // the approval, which checks it itself.
        call.ctx.db
            .Prepare("INSERT OR REPLACE INTO join_requests (group_id, profile_id, status, attributes, requested_at) "
                     "VALUES (?, ?, 'pending', ?, ?)")
            .Bind(group, call.profileId, attributes, call.ctx.clock.NowMs())
            .Run();
        return ScriptResult{true, Json{{"data", std::move(json)}, {"joined", false}}};
    }
    RequireRoom(call, group);
    groups::AddMember(call.ctx, group, call.profileId, "MEMBER", attributes);
    // The clan is read again because the copy taken above dates from before the new member was
    // added.
    return ScriptResult{true, Json{{"data", groups::GroupJson(call.ctx, group)}, {"joined", true}}};
}

// Without a clan id the reply is an empty object with no "data" member, not an error. An unknown
// clan and one the caller is not in give the same refusal.
ScriptResult GetMine(Call& call, const Json& data) {
    const std::string group = fields::OptionalText(data, "groupId");
    if (group.empty()) return ScriptResult{true, Json::object()};
    if (!groups::Exists(call.ctx, group) || groups::Role(call.ctx, group, call.profileId).empty()) {
        throw ApiError(404, reason::kNotMember, "not a member of that clan");
    }
    return ScriptResult{true, Json{{"data", groups::GroupJson(call.ctx, group)}}};
}

// "success" tells whether a pending request was found, and "joined" whether the asker became a
// member through this call. Approving the same request twice gives false for both the second time,
// because its status is no longer 'pending'.
ScriptResult ApproveJoinRequest(Call& call, const Json& data) {
    const std::string group = fields::Text(data, "groupId");
    const std::string asker = fields::Text(data, "userId");
    groups::RequireManager(call.ctx, group, call.profileId);
    // Declared outside the block so that the text outlives the statement, which is closed before
    // the writes below.
    std::string attributes;
    {
        Statement statement = call.ctx.db.Prepare(
            "SELECT attributes FROM join_requests WHERE group_id = ? AND profile_id = ? AND status = 'pending'");
        statement.Bind(group, asker);
        if (!statement.Step()) return ScriptResult{true, Json{{"success", false}, {"joined", false}}};
        attributes = statement.Text(0);
    }
    // The asker may have joined a clan, or this one may have filled up, since the request was
    // filed. The row stays pending in that case, so it can be approved later if the obstacle goes
    // away.
    if (groups::GroupOf(call.ctx, asker) || groups::Members(call.ctx, group).size() >= groups::kMaxMembers) {
        return ScriptResult{true, Json{{"success", true}, {"joined", false}}};
    }
    call.ctx.db.Prepare("UPDATE join_requests SET status = 'approved' WHERE group_id = ? AND profile_id = ?")
        .Bind(group, asker)
        .Run();
    groups::AddMember(call.ctx, group, asker, "MEMBER", attributes);
    return ScriptResult{true, Json{{"success", true}, {"joined", true}}};
}

// A call writes either a role or attributes, never both. Sending the member's present role means
// an attribute update, allowed only for oneself; sending another role means a role change, allowed
// only to a manager and only for someone else. An admin who sends "ADMIN" for a plain member
// changes that role, and the attributes sent along are not stored.
ScriptResult UpdateMember(Call& call, const Json& data) {
    const std::string group = fields::Text(data, "groupId");
    const std::string member = fields::Text(data, "profileId");
    const std::string role = fields::Text(data, "role");
    const std::string attributes = groups::Attributes(fields::Object(data, "jsonAttributes"), "jsonAttributes");
    if (role != "OWNER" && role != "ADMIN" && role != "MEMBER") throw ApiError(400, reason::kBadRequest, "unknown role " + role);
    const std::string current = groups::Role(call.ctx, group, member);
    if (current.empty()) throw ApiError(404, reason::kNotMember, "not a member of that clan");
    if (role != current) {
        // A role changes only by an owner or admin, never to or from owner.
        groups::RequireManager(call.ctx, group, call.profileId);
        // Managers cannot change their own role either: an admin who sends "MEMBER" for himself is
        // refused here.
        if (current == "OWNER" || role == "OWNER" || member == call.profileId) {
            throw ApiError(403, reason::kRoleRequired, "ownership moves only by team_assign_new_owner");
        }
        call.ctx.db.Prepare("UPDATE group_members SET role = ? WHERE group_id = ? AND profile_id = ?")
            .Bind(role, group, member)
            .Run();
    } else if (member != call.profileId) {
        throw ApiError(403, reason::kNotTheCaller, "a member writes only their own attributes");
    }
    // False after a role change, as the check above has already refused the caller's own id there.
    if (member == call.profileId) {
        call.ctx.db.Prepare("UPDATE group_members SET attributes = ? WHERE group_id = ? AND profile_id = ?")
            .Bind(attributes, group, member)
            .Run();
    }
    call.ctx.db.Prepare("UPDATE groups SET updated_at = ? WHERE id = ?").Bind(call.ctx.clock.NowMs(), group).Run();
    return ScriptResult{};
}

// The newest moment the server saw the player: his last sign-in or the last
// use of one of his sessions.
std::int64_t LastSeenMs(Call& call, const std::string& profileId) {
    // MAX with two arguments gives NULL if either is NULL, so COALESCE turns "no sessions" into 0
    // and leaves last_login to decide. Both uses of ?1 are filled by the single Bind. A profile
    // that is not found counts as last seen at 0.
    Statement statement = call.ctx.db.Prepare(
        "SELECT MAX(last_login, COALESCE((SELECT MAX(last_used) FROM sessions WHERE profile_id = ?1), 0)) "
        "FROM profiles WHERE id = ?1");
    statement.Bind(profileId);
    return statement.Step() ? statement.Int(0) : 0;
}

// The new owner may be any present member of the clan, the caller included. The right to hand the
// clan on is settled first, then the heir is checked, and only then are the three rows changed.
ScriptResult AssignNewOwner(Call& call, const Json& data) {
    const std::string group = fields::Text(data, "groupId");
    const std::string heir = fields::Text(data, "profileId");
    if (!groups::Exists(call.ctx, group)) throw ApiError(404, reason::kNotFound, "no such clan");
    const std::string callerRole = groups::Role(call.ctx, group, call.profileId);
    if (callerRole != "OWNER" && callerRole != "ADMIN") {
        // A member may hand on the clan of an owner the server has not seen
        // for over 30 days by its own clock.
        groups::RequireMember(call.ctx, group, call.profileId);
        std::string absent;
        Statement owner = call.ctx.db.Prepare("SELECT owner_id FROM groups WHERE id = ?");
        owner.Bind(group);
        if (owner.Step()) absent = owner.Text(0);
        // At exactly 30 days the call is still refused; one millisecond more lets it through. A
        // clan without a recorded owner is refused as well, since there is no absence to measure.
        if (absent.empty() || call.ctx.clock.NowMs() - LastSeenMs(call, absent) <= kOwnerAwayMs) {
            throw ApiError(403, reason::kRoleRequired, "only the clan's owner or an admin may do this");
        }
    }
    const std::string heirRole = groups::Role(call.ctx, group, heir);
    if (heirRole.empty()) throw ApiError(404, reason::kNotMember, "the new owner is not a member");
    // Nothing to move, so it ends before the writes and leaves updated_at untouched.
    if (heirRole == "OWNER") return ScriptResult{};
    std::string owner;
    {
        Statement statement = call.ctx.db.Prepare("SELECT owner_id FROM groups WHERE id = ?");
        statement.Bind(group);
        statement.Step();
        owner = statement.Text(0);
    }
    // The old owner steps down to admin before the heir is raised, so the two never hold "OWNER"
    // at once. The clan's owner_id follows below; without it the role and the clan row would name
    // different owners.
    call.ctx.db.Prepare("UPDATE group_members SET role = 'ADMIN' WHERE group_id = ? AND profile_id = ?")
        .Bind(group, owner)
        .Run();
    call.ctx.db.Prepare("UPDATE group_members SET role = 'OWNER' WHERE group_id = ? AND profile_id = ?")
        .Bind(group, heir)
        .Run();
    call.ctx.db.Prepare("UPDATE groups SET owner_id = ?, updated_at = ? WHERE id = ?")
        .Bind(heir, call.ctx.clock.NowMs(), group)
        .Run();
    return ScriptResult{};
}

// The target need not be a member: a player outside the clan is just added to the ban list, which
// Join consults.
ScriptResult BanUser(Call& call, const Json& data) {
    const std::string group = fields::Text(data, "groupId");
    const std::string member = fields::Text(data, "profileId");
    groups::RequireManager(call.ctx, group, call.profileId);
    const std::string role = groups::Role(call.ctx, group, member);
    // Besides the owner, this stops managers from banning themselves.
    if (role == "OWNER" || member == call.profileId) throw ApiError(403, reason::kRoleRequired, "the owner cannot be banned");
    if (!role.empty()) {
        groups::RemoveMember(call.ctx, group, member);
        // Leaving the member table does not by itself end a subscription to the clan's channel, so
        // the hub is told separately.
        call.ctx.hub.StopListening(groups::ChannelOf(group), member);
    }
    groups::AppendBan(call.ctx, group, member);
    return ScriptResult{};
}

ScriptResult UpdateScore(Call& call, const Json& data) {
    const std::string group = fields::Text(data, "groupId");
    if (fields::Int(data, "score") != 1) throw ApiError(400, reason::kClanPointNotEarned, "a clan point is 1");
    // Comes before the addition, so that if it throws, the score stays as it was.
    groups::TakeClanPoint(call.ctx, group, call.profileId, "team_score");
    // The sum is done in the database from the stored score, so no earlier read is needed.
    call.ctx.db.Prepare("UPDATE groups SET score = score + 1, updated_at = ? WHERE id = ?")
        .Bind(call.ctx.clock.NowMs(), group)
        .Run();
    return ScriptResult{};
}

}  // namespace

// Clients call the scripts by these paths, so renaming a function here is free but changing a text
// breaks its callers.
void RegisterTeamScripts(BackendApi& api) {
    api.AddScript("team/team_create", Create);
    api.AddScript("team/team_join", Join);
    api.AddScript("team/team_get_mine", GetMine);
    api.AddScript("team/team_approve_join_request", ApproveJoinRequest);
    api.AddScript("team/team_update_member", UpdateMember);
    api.AddScript("team/team_assign_new_owner", AssignNewOwner);
    api.AddScript("team/team_ban_user", BanUser);
    api.AddScript("team/team_update_score", UpdateScore);
}

}  // namespace server
