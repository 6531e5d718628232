// Private messages between players, kept in the recipient's box "inbox" and
// announced to the recipient's real-time connections. A join answer (content
// "type" 2) comes only from an owner or admin of a clan the recipient asked
// to join, and an accepting answer names that clan.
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

namespace server {

using Json = nlohmann::json;

namespace {

// Limit for the serialised content in bytes, not for the number of fields.
constexpr std::size_t kContentBytes = 4 * 1024;

// The query finds the clans that the recipient asked to join and the caller manages. An answer
// without text needs just one such clan, while a text must be the id of one of them. If the caller
// manages A and B but the recipient asked only A, the text A passes and B is refused. With no such
// clan the loop never runs and the answer is refused.
void CheckJoinAnswer(Call& call, const std::string& recipient, const std::string& text) {
    Statement statement = call.ctx.db.Prepare(
        "SELECT r.group_id FROM join_requests r JOIN group_members m ON m.group_id = r.group_id "
        "WHERE r.profile_id = ? AND m.profile_id = ? AND m.role IN ('OWNER', 'ADMIN')");
    statement.Bind(recipient, call.profileId);
    while (statement.Step()) {
        if (text.empty() || text == statement.Text(0)) return;
    }
    throw ApiError(403, reason::kAnswerNotAllowed,
                   "a join answer comes only from the owner or an admin of the clan asked");
}

// Reads columns by position, so the SELECT in GetPage must keep this order. The time of sending
// also fills both msgCr and mbCr. Content can be parsed without a check because Send stores only
// text made by Dump.
Json ItemJson(const Statement& row) {
    // msg_id, from_profile, from_name, content, sent_at, read, to_profile
    return Json{{"msgbox", "inbox"},
                {"msgId", row.Text(0)},
                {"msgCr", row.Int(4)},
                {"mbCr", row.Int(4)},
                {"read", row.Int(5) != 0},
                {"message",
                 {{"sentAt", row.Int(4)},
                  {"from", {{"id", row.Text(1)}, {"name", row.Text(2)}}},
                  {"to", Json::array({row.Text(6)})},
                  {"content", Json::parse(row.Text(3))}}}};
}

Json Send(Call& call) {
    const Json& recipients = fields::Array(call.body, "toProfileIds", 10);
    const Json& content = fields::Object(call.body, "contentJson");
    // Serialised once before the loop, so the size limit is checked before the first insert and
    // each recipient's row holds the same text.
    const std::string text = fields::Dump(content, kContentBytes, "contentJson");
    if (recipients.empty()) throw ApiError(400, reason::kBadRequest, "no recipient");
    // Stays empty when the content has no type; an empty optional is unequal to 2, so the join
    // answer check is then skipped.
    std::optional<std::int64_t> type;
    if (auto it = content.find("type"); it != content.end() && it->is_number_integer()) type = it->get<std::int64_t>();
    // The sender's name is stored with the message, so the box keeps showing the name used at the
    // time of sending.
    const std::string name = profiles::Name(call.ctx, call.profileId);
    const std::int64_t now = call.ctx.clock.NowMs();
    Json ids = Json::array();
    for (const Json& entry : recipients) {
        if (!entry.is_string()) throw ApiError(400, reason::kBadRequest, "recipients are profile ids");
        const std::string recipient = entry.get<std::string>();
        if (!profiles::Exists(call.ctx, recipient)) throw ApiError(404, reason::kNotFound, "no such player");
        // Checked per recipient, since a caller may be allowed to answer one player and not the
        // next.
        if (type == 2) CheckJoinAnswer(call, recipient, fields::OptionalText(content, "text"));
        const std::string id = profiles::NewId();
        call.ctx.db
            .Prepare("INSERT INTO messages (msg_id, to_profile, from_profile, from_name, content, content_type, sent_at) "
                     "VALUES (?, ?, ?, ?, ?, ?, ?)")
            .Bind(id, recipient, call.profileId, name, text, type, now)
            .Run();
        const Json event = {{"service", "messaging"},
                            {"operation", "INCOMING"},
                            {"data",
                             {{"msgbox", "inbox"},
                              {"msgId", id},
                              {"message",
                               {{"sentAt", now}, {"from", {{"id", call.profileId}, {"name", name}}}, {"content", content}}}}}};
        // The event goes out after the row is inserted, and it carries the id under which the box
        // keeps the message, so a client can match the two.
        call.ctx.hub.SendTo(recipient, event.dump());
        // Ids are in the order of the recipients. A recipient listed twice gets two messages with
        // separate ids.
        ids.push_back(id);
    }
    return Json{{"msgIds", std::move(ids)}};
}

// Lists one page of the caller's box. The three parts of the context are optional, but one that is
// present must be an object. The context is sent back unchanged along with the results.
Json GetPage(Call& call) {
    const Json& context = fields::Object(call.body, "context");
    const Json pagination = context.contains("pagination") ? fields::Object(context, "pagination") : Json::object();
    const Json criteria = context.contains("searchCriteria") ? fields::Object(context, "searchCriteria") : Json::object();
    const Json sort = context.contains("sortCriteria") ? fields::Object(context, "sortCriteria") : Json::object();
    const std::int64_t rows = fields::OptionalInt(pagination, "rowsPerPage", 10);
    const std::int64_t page = fields::OptionalInt(pagination, "pageNumber", 1);
    // The upper bounds also keep the offset small: at most 9999 * 50 = 499,950.
    if (rows < 1 || rows > 50 || page < 1 || page > 10000) throw ApiError(400, reason::kBadRequest, "1 to 50 rows a page, pages from 1");
    const std::string box = fields::OptionalText(criteria, "msgbox");
    // The dots are part of one flat key, not a path into nested objects. A negative value, as in
    // the fallback, turns the type filter off in the SQL.
    const std::int64_t type = fields::OptionalInt(criteria, "message.content.type", -1);
    const bool filterRead = criteria.contains("read");
    // The && keeps the reader from being called when the field is absent, as it would refuse a
    // missing field. In that case the SQL ignores the value.
    const bool read = filterRead && fields::Bool(criteria, "read");
    const bool newestFirst = fields::OptionalInt(sort, "mbCr", -1) < 0;
    Json items = Json::array();
    std::int64_t count = 0;
    // Another box name is no error here: it gives an empty page with a count of 0.
    if (box.empty() || box == "inbox") {
        // Both queries share this condition, so the count covers the same messages as the pages
        // do. The numbered parameters let one value appear twice and leave ?5 and ?6 for the page
        // alone.
        const std::string where =
            " FROM messages WHERE to_profile = ?1 AND (?2 < 0 OR content_type = ?2) AND (?3 = 0 OR read = ?4)";
        Statement counter = call.ctx.db.Prepare("SELECT COUNT(*)" + where);
        counter.Bind(call.profileId, type, filterRead, read);
        if (counter.Step()) count = counter.Int(0);
        // Sorted by seq, which keeps messages sent in the same millisecond in a fixed order. Page
        // 3 with 10 rows becomes LIMIT 10 OFFSET 20.
        Statement statement = call.ctx.db.Prepare(
            "SELECT msg_id, from_profile, from_name, content, sent_at, read, to_profile" + where + " ORDER BY seq " +
            (newestFirst ? "DESC" : "ASC") + " LIMIT ?5 OFFSET ?6");
        statement.Bind(call.profileId, type, filterRead, read, rows, (page - 1) * rows);
        while (statement.Step()) items.push_back(ItemJson(statement));
    }
    return Json{{"context", context}, {"results", {{"count", count}, {"page", page}, {"items", std::move(items)}}}};
}

Json MarkRead(Call& call) {
    const std::string box = fields::Text(call.body, "msgbox");
    const Json& ids = fields::Array(call.body, "msgIds", 50);
    if (box != "inbox") throw ApiError(400, reason::kBadRequest, "only the box \"inbox\" exists");
    for (const Json& id : ids) {
        if (!id.is_string()) throw ApiError(400, reason::kBadRequest, "message ids are texts");
        // The recipient is part of the condition, so an id from another player's box changes
        // nothing. Unknown ids are passed over silently, and marking a message twice has no
        // further effect.
        call.ctx.db.Prepare("UPDATE messages SET read = 1 WHERE msg_id = ? AND to_profile = ?")
            .Bind(id.get<std::string>(), call.profileId)
            .Run();
    }
    return Json::object();
}

Json Counts(Call& call) {
    // The comparison read = 0 yields 1 for each unread message, so the sum is their number. Over
    // an empty box SUM gives NULL, which COALESCE turns into 0.
    Statement statement =
        call.ctx.db.Prepare("SELECT COUNT(*), COALESCE(SUM(read = 0), 0) FROM messages WHERE to_profile = ?");
    statement.Bind(call.profileId);
    // The result needs no check: an aggregate without GROUP BY yields one row even for an empty
    // box.
    statement.Step();
    return Json{{"counts", {{"inbox", {{"total", statement.Int(0)}, {"unread", statement.Int(1)}}}}}};
}

}  // namespace

void RegisterMessaging(BackendApi& api) {
    api.Add("messaging/send", Send);
    api.Add("messaging/get_messages_page", GetPage);
    api.Add("messaging/mark_read", MarkRead);
    api.Add("messaging/get_counts", Counts);
}

}  // namespace server
