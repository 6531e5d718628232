/*
 * Keeps clans, their members, ban lists and clan-point credits in the database and renders a clan
 * as JSON. The functions share no state but those tables, and none of them opens a transaction or
 * takes the database lock itself. Those that change members or bans do not check the caller's
 * rights, so RequireManager or RequireMember has to be called first where rights matter. AddMember
 * records the level a player joins with, TakeClanPoint measures progress from it, and RemoveMember
 * clears the credits, passes on ownership and deletes a clan left empty.
 */
#include "server/backend/Groups.h"

#include "server/backend/ApiError.h"
#include "server/backend/JsonFields.h"
#include "server/backend/Profiles.h"
#include "server/backend/ReasonCodes.h"
#include "server/storage/Database.h"
#include "server/util/ServerClock.h"

namespace server::groups {

bool Exists(BackendContext& ctx, const std::string& groupId) {
    Statement statement = ctx.db.Prepare("SELECT 1 FROM groups WHERE id = ?");
    statement.Bind(groupId);
    return statement.Step();
}

// Throws the 404 itself, so callers need no Exists check before it. The clan row is read first,
// and the members are then collected in an object keyed by profile id.
Json GroupJson(BackendContext& ctx, const std::string& groupId) {
    Json group;
    {
        Statement statement = ctx.db.Prepare(
            "SELECT owner_id, name, is_open, language, country, city, min_level, description, score, ban_list, "
            "created_at, updated_at FROM groups WHERE id = ?");
        statement.Bind(groupId);
        if (!statement.Step()) throw ApiError(404, reason::kNotFound, "no such clan");
        group = {{"groupId", groupId},
                 {"ownerId", statement.Text(0)},
                 {"name", statement.Text(1)},
                 {"isOpenGroup", statement.Int(2) != 0},
                 {"summaryData",
                  {{"language", statement.Text(3)},
                   {"country", statement.Text(4)},
                   {"city", statement.Text(5)},
                   {"minLevel", statement.Int(6)},
                   {"description", statement.Text(7)},
                   {"score", statement.Int(8)},
                   {"banList", Json::parse(statement.Text(9))}}},
                 {"createdAt", statement.Int(10)},
                 {"updatedAt", statement.Int(11)}};
    }
    Json members = Json::object();
    Statement statement = ctx.db.Prepare(
        "SELECT profile_id, role, attributes FROM group_members WHERE group_id = ? ORDER BY joined_at, rowid");
    statement.Bind(groupId);
    while (statement.Step()) {
        members[statement.Text(0)] = {{"role", statement.Text(1)}, {"attributes", Json::parse(statement.Text(2))}};
    }
    // Must come before the move on the next line, after which the size of members could no longer
    // be relied on.
    group["memberCount"] = members.size();
    group["members"] = std::move(members);
    return group;
}

// An empty string means "not a member". RequireMember and RemoveMember rely on this, so no member
// may be stored with an empty role.
std::string Role(BackendContext& ctx, const std::string& groupId, const std::string& profileId) {
    Statement statement = ctx.db.Prepare("SELECT role FROM group_members WHERE group_id = ? AND profile_id = ?");
    statement.Bind(groupId, profileId);
    return statement.Step() ? statement.Text(0) : std::string();
}

std::vector<std::string> Members(BackendContext& ctx, const std::string& groupId) {
    std::vector<std::string> members;
    Statement statement = ctx.db.Prepare("SELECT profile_id FROM group_members WHERE group_id = ?");
    statement.Bind(groupId);
    while (statement.Step()) members.push_back(statement.Text(0));
    return members;
}

// LIMIT 1 without an order treats a player as belonging to at most one clan; with several rows,
// which one is returned would be undefined.
std::optional<std::string> GroupOf(BackendContext& ctx, const std::string& profileId) {
    Statement statement = ctx.db.Prepare("SELECT group_id FROM group_members WHERE profile_id = ? LIMIT 1");
    statement.Bind(profileId);
    if (!statement.Step()) return std::nullopt;
    return statement.Text(0);
}

// Existence is checked first, so an unknown clan gives 404 and not the 403 for a missing role.
void RequireManager(BackendContext& ctx, const std::string& groupId, const std::string& profileId) {
    if (!Exists(ctx, groupId)) throw ApiError(404, reason::kNotFound, "no such clan");
    const std::string role = Role(ctx, groupId, profileId);
    if (role != "OWNER" && role != "ADMIN") throw ApiError(403, reason::kRoleRequired, "only the clan's owner or an admin may do this");
}

// Does not look for the clan itself, so an unknown clan id also ends in 403.
void RequireMember(BackendContext& ctx, const std::string& groupId, const std::string& profileId) {
    if (Role(ctx, groupId, profileId).empty()) throw ApiError(403, reason::kNotMember, "not a member of that clan");
}

// An unknown clan gives an empty list. The stored text must be a JSON array of strings, otherwise
// the parse or the conversion throws.
std::vector<std::string> BanList(BackendContext& ctx, const std::string& groupId) {
    Statement statement = ctx.db.Prepare("SELECT ban_list FROM groups WHERE id = ?");
    statement.Bind(groupId);
    if (!statement.Step()) return {};
    return Json::parse(statement.Text(0)).get<std::vector<std::string>>();
}

// Reads the whole list, adds the id at the end and writes the whole list back, so a change made
// between the read and the UPDATE would be lost. For an unknown clan the UPDATE matches no row and
// nothing is stored.
void AppendBan(BackendContext& ctx, const std::string& groupId, const std::string& profileId) {
    auto list = BanList(ctx, groupId);
    list.push_back(profileId);
    ctx.db.Prepare("UPDATE groups SET ban_list = ?, updated_at = ? WHERE id = ?")
        .Bind(Json(list).dump(), ctx.clock.NowMs(), groupId)
        .Run();
}

// The attributes must already be JSON text, such as Attributes returns, because GroupJson parses
// them on each read. The player's current level is kept as joined_level, the baseline from which
// TakeClanPoint counts.
void AddMember(BackendContext& ctx, const std::string& groupId, const std::string& profileId, const std::string& role,
               const std::string& attributes) {
    const std::int64_t now = ctx.clock.NowMs();
    ctx.db
        .Prepare("INSERT INTO group_members (group_id, profile_id, role, attributes, joined_level, joined_at) "
                 "VALUES (?, ?, ?, ?, ?, ?)")
        .Bind(groupId, profileId, role, attributes, profiles::Statistic(ctx, profileId, "level"), now)
        .Run();
    ctx.db.Prepare("UPDATE groups SET updated_at = ? WHERE id = ?").Bind(now, groupId).Run();
}

void RemoveMember(BackendContext& ctx, const std::string& groupId, const std::string& profileId) {
    // Has to be read before the DELETE: afterwards Role would return an empty string and an
    // owner's departure would go unnoticed, leaving the clan without an heir.
    const std::string role = Role(ctx, groupId, profileId);
    ctx.db.Prepare("DELETE FROM group_members WHERE group_id = ? AND profile_id = ?").Bind(groupId, profileId).Run();
    // Credits are stored by player and not by clan, so they are cleared here and do not follow the
    // player into the next clan.
    ctx.db.Prepare("DELETE FROM clan_credits WHERE profile_id = ?").Bind(profileId).Run();
    const std::int64_t now = ctx.clock.NowMs();
    if (role == "OWNER") {
        // Admins come before other members, and within each group the earliest to join is first.
        // An admin who joined at 200 thus inherits ahead of a plain member who joined at 100.
        Statement next = ctx.db.Prepare(
            "SELECT profile_id FROM group_members WHERE group_id = ? "
            "ORDER BY CASE role WHEN 'ADMIN' THEN 0 ELSE 1 END, joined_at, rowid LIMIT 1");
        next.Bind(groupId);
        if (next.Step()) {
            const std::string heir = next.Text(0);
            ctx.db.Prepare("UPDATE group_members SET role = 'OWNER' WHERE group_id = ? AND profile_id = ?")
                .Bind(groupId, heir)
                .Run();
            // Ownership is held in two places, the member's role and the clan's owner_id, and both
            // must change together.
            ctx.db.Prepare("UPDATE groups SET owner_id = ? WHERE id = ?").Bind(heir, groupId).Run();
        }
    }
    // Checked after the departure, so it is true when the last member has just left. The chat
    // messages are found through the channel id, as they do not hold the group id as such.
    if (Members(ctx, groupId).empty()) {
        ctx.db.Prepare("DELETE FROM chat_messages WHERE channel_id = ?").Bind(ChannelOf(groupId)).Run();
        ctx.db.Prepare("DELETE FROM groups WHERE id = ?").Bind(groupId).Run();
        // The clan row is gone, so there is no updated_at left to set.
        return;
    }
    ctx.db.Prepare("UPDATE groups SET updated_at = ? WHERE id = ?").Bind(now, groupId).Run();
}

// The name serves only the error texts, so that the client learns which field was refused.
std::string Attributes(const Json& value, const char* name) {
    if (!value.is_object()) throw ApiError(400, reason::kBadRequest, std::string("field '") + name + "' must be an object");
    return fields::Dump(value, 2048, name);
}

// The inverse of GroupOfChannel; the prefix must stay the same in both. Changing it would also cut
// existing clans off from chat messages stored under the old channel ids.
std::string ChannelOf(const std::string& groupId) { return "gr:" + groupId; }

std::optional<std::string> GroupOfChannel(const std::string& channelId) {
    if (!channelId.starts_with("gr:")) return std::nullopt;
    // Three is the length of "gr:", so "gr:abc" gives "abc". The bare prefix gives an empty id and
    // not nullopt, and no lookup is made to see whether the clan exists.
    return channelId.substr(3);
}

// Allows a point only when the player's level is above both the level at joining and the level
// last credited for this target. Someone who joined at 10 and is now 12 passes and 12 is stored; a
// second call at 12 is refused, and one at 13 passes again. Rising two levels between calls
// therefore gives one point, not two. All checks throw before the write.
void TakeClanPoint(BackendContext& ctx, const std::string& groupId, const std::string& profileId,
                   const std::string& target) {
    std::int64_t joinedLevel = 0;
    {
        Statement statement =
            ctx.db.Prepare("SELECT joined_level FROM group_members WHERE group_id = ? AND profile_id = ?");
        statement.Bind(groupId, profileId);
        if (!statement.Step()) throw ApiError(403, reason::kNotMember, "not a member of that clan");
        joinedLevel = statement.Int(0);
    }
    std::int64_t credited = joinedLevel;
    {
        Statement statement = ctx.db.Prepare("SELECT level FROM clan_credits WHERE profile_id = ? AND target = ?");
        statement.Bind(profileId, target);
        // Without a credit row for this target the joining level stands alone. Targets are counted
        // apart, so a credit for one does not hold back another.
        if (statement.Step()) credited = std::max(credited, statement.Int(0));
    }
    const std::int64_t level = profiles::Statistic(ctx, profileId, "level");
    if (level <= credited) {
        throw ApiError(400, reason::kClanPointNotEarned, "no level newly passed since the last clan point");
    }
    // Stores the level reached rather than the old mark plus one, which uses up all levels passed
    // so far. As in any OR REPLACE, the old row goes only if player and target form a unique key.
    ctx.db.Prepare("INSERT OR REPLACE INTO clan_credits (profile_id, target, level) VALUES (?, ?, ?)")
        .Bind(profileId, target, level)
        .Run();
}

}  // namespace server::groups
