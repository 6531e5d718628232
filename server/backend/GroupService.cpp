// Direct calls of the group service: read, leave, reject a join request,
// replace the summary data, and the filtered random list. The server owns a
// clan's "score" and "banList": a summary update keeps the stored ones, and
// a reject appends the one rejected id.
#include "server/backend/ApiError.h"
#include "server/backend/BackendApi.h"
#include "server/backend/Groups.h"
#include "server/backend/JsonFields.h"
#include "server/backend/ReasonCodes.h"
#include "server/backend/Services.h"
#include "server/storage/Database.h"
#include "server/util/ServerClock.h"
#include "server/ws/RttHub.h"

#include <algorithm>
#include <cctype>
#include <random>

namespace server {

using Json = nlohmann::json;

namespace {

constexpr std::size_t kDescriptionLength = 1000;

// No membership is asked for, so players outside the clan can read it too; an unknown id ends in
// the 404 of GroupJson.
Json Read(Call& call) { return groups::GroupJson(call.ctx, fields::Text(call.body, "groupId")); }

// The membership check has to come first: RemoveMember does not check, and it deletes the player's
// clan credits by profile id alone, so a call naming a foreign clan would otherwise wipe them.
Json Leave(Call& call) {
    const std::string group = fields::Text(call.body, "groupId");
    groups::RequireMember(call.ctx, group, call.profileId);
    groups::RemoveMember(call.ctx, group, call.profileId);
    // Works from the id alone, so it is still valid when the last member has left and RemoveMember
    // has deleted the clan.
    call.ctx.hub.StopListening(groups::ChannelOf(group), call.profileId);
    return Json::object();
}

Json RejectJoinRequest(Call& call) {
    const std::string group = fields::Text(call.body, "groupId");
    const std::string asker = fields::Text(call.body, "profileId");
    groups::RequireManager(call.ctx, group, call.profileId);
    // The status condition makes the row count the proof that a request was pending. Rejecting the
    // same request again changes no row and ends in the 404, so the ban below is not appended a
    // second time for it.
    const int changed = call.ctx.db
                            .Prepare("UPDATE join_requests SET status = 'rejected' WHERE group_id = ? AND "
                                     "profile_id = ? AND status = 'pending'")
                            .Bind(group, asker)
                            .Run();
    if (changed == 0) throw ApiError(404, reason::kNotFound, "no pending join request of that player");
    groups::AppendBan(call.ctx, group, asker);
    return Json::object();
}

// RequireManager also covers the unknown clan, so the UPDATE has a row to hit. Values for score or
// banList in the request are ignored, since the statement does not name those columns; the answer
// shows the stored ones.
Json UpdateSummaryData(Call& call) {
    const std::string group = fields::Text(call.body, "groupId");
    groups::RequireManager(call.ctx, group, call.profileId);
    const Json& summary = fields::Object(call.body, "summaryData");
    call.ctx.db
        .Prepare("UPDATE groups SET language = ?, country = ?, city = ?, min_level = ?, description = ?, "
                 "updated_at = ? WHERE id = ?")
        .Bind(fields::Text(summary, "language", 16), fields::Text(summary, "country", 8),
              fields::Text(summary, "city", 64), fields::Int(summary, "minLevel"),
              fields::Text(summary, "description", kDescriptionLength), call.ctx.clock.NowMs(), group)
        .Run();
    return groups::GroupJson(call.ctx, group);
}

// The two filters the game sends: a member-count range, and a name holding a
// literal text (a pattern whose every special character is escaped), letters
// compared without regard to case. Anything else is refused.
struct Filter {
    // Together with maxMembers a half-open range: a count passes when it is at least minMembers
    // and below maxMembers. The defaults let 0 to kMaxMembers through.
    std::int64_t minMembers = 0;
    std::int64_t maxMembers = groups::kMaxMembers + 1;  // exclusive
    // Stays empty when no name filter was sent; the text is already in lower case when set.
    std::optional<std::string> nameContains;
};

std::string LowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Turns an escaped pattern back into the text it stands for, so that a plain substring search can
// replace a regex engine. The pattern a\.b gives "a.b", while a.b is refused because its dot is a
// bare special character.
std::string LiteralOfPattern(const std::string& pattern) {
    static const std::string special = ".^$*+?()[]{}|\\/-";
    std::string literal;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\\') {
            if (i + 1 >= pattern.size()) throw ApiError(400, reason::kBadRequest, "broken escape in the name filter");
            // The increment steps over the escaped character, so it is not tested against the
            // special ones in the next round.
            literal.push_back(pattern[++i]);
        } else if (special.find(c) != std::string::npos) {
            throw ApiError(400, reason::kBadRequest, "the name filter takes a literal text");
        } else {
            literal.push_back(c);
        }
    }
    return literal;
}

// Starts from the widest filter and lets each condition only narrow it, so the order of the keys
// does not matter. Contradictory bounds are no error: they leave an empty range and Random finds
// nothing.
Filter ReadFilter(const Json& where) {
    Filter filter;
    for (const auto& [key, condition] : where.items()) {
        if (!condition.is_object()) throw ApiError(400, reason::kBadRequest, "filter conditions are objects");
        if (key == "memberCount") {
            for (const auto& [op, value] : condition.items()) {
                if (!value.is_number_integer()) throw ApiError(400, reason::kBadRequest, "member counts are whole numbers");
                // Bounded, so the "+ 1" below cannot overflow.
                const std::int64_t n = fields::Int(condition, op.c_str());
                // Each operator is brought to the half-open form: $gte 5 with $lte 10 becomes 5
                // and 11, so counts 5 to 10 pass, and $gt 5 becomes a minimum of 6.
                if (op == "$gte") filter.minMembers = std::max(filter.minMembers, n);
                else if (op == "$gt") filter.minMembers = std::max(filter.minMembers, n + 1);
                else if (op == "$lt") filter.maxMembers = std::min(filter.maxMembers, n);
                else if (op == "$lte") filter.maxMembers = std::min(filter.maxMembers, n + 1);
                else throw ApiError(400, reason::kBadRequest, "unsupported member-count condition " + op);
            }
        } else if (key == "name") {
            // Lowered once here, so Random has to lower only the stored name for each comparison.
            filter.nameContains = LowerAscii(LiteralOfPattern(fields::Text(condition, "$regex", 128)));
        } else {
            throw ApiError(400, reason::kBadRequest, "unsupported filter key " + key);
        }
    }
    return filter;
}

// Goes through all clans, keeps the ids that pass the filter, shuffles them and cuts the list to
// maxReturn.
Json Random(Call& call) {
    const Filter filter = ReadFilter(call.body.contains("where") ? fields::Object(call.body, "where") : Json::object());
    const std::int64_t maxReturn = fields::Int(call.body, "maxReturn");
    // The lower bound also protects the casts to size_t below, where a negative number would turn
    // into a huge one.
    if (maxReturn < 1 || maxReturn > 50) throw ApiError(400, reason::kBadRequest, "maxReturn is 1 to 50");
    std::vector<std::string> matches;
    Statement statement = call.ctx.db.Prepare(
        "SELECT g.id, g.name, (SELECT COUNT(*) FROM group_members m WHERE m.group_id = g.id) FROM groups g");
    while (statement.Step()) {
        const std::int64_t count = statement.Int(2);
        if (count < filter.minMembers || count >= filter.maxMembers) continue;
        if (filter.nameContains && LowerAscii(statement.Text(1)).find(*filter.nameContains) == std::string::npos) continue;
        matches.push_back(statement.Text(0));
    }
    // A std::mt19937 must not be used by several threads at once, so each thread has its own,
    // seeded on first use.
    static thread_local std::mt19937 random{std::random_device{}()};
    std::shuffle(matches.begin(), matches.end(), random);
    // The cut comes after the shuffle, otherwise clans late in the table would never be returned.
    // The size test matters because resize would also grow a short list, adding empty ids that
    // make GroupJson throw.
    if (matches.size() > static_cast<std::size_t>(maxReturn)) matches.resize(static_cast<std::size_t>(maxReturn));
    Json list = Json::array();
    // Only the chosen clans are expanded, as each GroupJson call runs two queries.
    for (const std::string& id : matches) list.push_back(groups::GroupJson(call.ctx, id));
    // A braced list is evaluated from left to right, so the size is read before the list is moved
    // away.
    return Json{{"count", list.size()}, {"groups", std::move(list)}};
}

}  // namespace

void RegisterGroups(BackendApi& api) {
    api.Add("group/read", Read);
    api.Add("group/leave", Leave);
    api.Add("group/reject_join_request", RejectJoinRequest);
    api.Add("group/update_summary_data", UpdateSummaryData);
    api.Add("group/random", Random);
}

}  // namespace server
