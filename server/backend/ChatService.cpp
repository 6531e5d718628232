// Clan chat: one channel per clan ("gr:<groupId>"), open to its members. A
// post reaches every member who connected to the channel and holds a
// real-time connection, as {"service":"chat","operation":"INCOMING",...};
// the help scripts change a help request and send it again as "UPDATE". The
// history keeps the newest 500 recorded messages of a channel.
//
// A help request's counters are the server's: a post starts them at none
// given and none taken whatever the asker wrote, a gift is counted only when
// the help give recorded its giver (at most one per member, at most
// kMaxHelpGifts), and a take raises the taken count by one while it stays
// below the recorded gifts.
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

constexpr std::size_t kContentBytes = 8 * 1024;
// Bounds the text field alone; kContentBytes bounds the whole content once written as JSON.
constexpr std::size_t kTextLength = 1000;
constexpr int kHistoryKept = 500;
constexpr std::int64_t kMaxHelpGifts = groups::kMaxMembers;
constexpr int kHelpRequestType = 2;

// The type must be stored as an integer: 2 matches, while 2.0 or the text "2" makes an ordinary
// message.
bool IsHelpRequest(const Json& content) {
    auto rich = content.find("rich");
    return rich != content.end() && rich->is_object() && rich->contains("messageType") &&
           (*rich)["messageType"].is_number_integer() && (*rich)["messageType"].get<std::int64_t>() == kHelpRequestType;
}

// The gate for reading, posting and the scripts: it turns a channel id into its clan, answers 404
// if either is unknown, and requires the caller to be a member. The group id it returns is what
// Broadcast needs to find the recipients.
std::string ChannelGroup(Call& call, const std::string& channel) {
    auto group = groups::GroupOfChannel(channel);
    if (!group || !groups::Exists(call.ctx, *group)) throw ApiError(404, reason::kNotFound, "no such channel");
    groups::RequireMember(call.ctx, *group, call.profileId);
    return *group;
}

// One shape for history entries and live events. The name is the one stored with the message, so a
// later change of name does not alter old messages.
Json MessageJson(const std::string& channel, const std::string& id, const std::string& author,
                 const std::string& name, std::int64_t date, const Json& content, std::int64_t version) {
    return Json{{"date", date},
                {"msgId", id},
                {"chId", channel},
                {"from", {{"id", author}, {"name", name}, {"pic", ""}}},
                {"content", content},
                {"ver", version}};
}

Json History(Call& call, const std::string& channel, std::int64_t limit) {
    Json list = Json::array();
    // The inner query picks the newest rows and the outer one puts them back in posting order.
    // With seq 7, 8 and 9 and a limit of 2, the result is 8, then 9.
    Statement statement = call.ctx.db.Prepare(
        "SELECT msg_id, author_id, author_name, date, content, version FROM "
        "(SELECT * FROM chat_messages WHERE channel_id = ? ORDER BY seq DESC LIMIT ?) ORDER BY seq");
    statement.Bind(channel, limit);
    while (statement.Step()) {
        list.push_back(MessageJson(channel, statement.Text(0), statement.Text(1), statement.Text(2), statement.Int(3),
                                   Json::parse(statement.Text(4)), statement.Int(5)));
    }
    return list;
}

// The member list is read at each send and passed to the hub along with the channel, so listening
// alone is not enough to receive an event.
void Broadcast(Call& call, const std::string& group, const std::string& channel, const char* operation,
               const Json& data) {
    const std::string event = Json{{"service", "chat"}, {"operation", operation}, {"data", data}}.dump();
    call.ctx.hub.SendToChannel(channel, groups::Members(call.ctx, group), event);
}

// Out-of-range values are refused, not clamped. A negative one must not reach the query, where
// SQLite takes a negative LIMIT as no limit; 0 gives an empty history.
std::int64_t Limit(const Json& body) {
    const std::int64_t limit = fields::Int(body, "maxReturn");
    if (limit < 0 || limit > 100) throw ApiError(400, reason::kBadRequest, "maxReturn is 0 to 100");
    return limit;
}

// Checks only that the clan exists. Membership is tested when the channel is used, in
// ChannelGroup.
Json GetChannelId(Call& call) {
    const std::string type = fields::Text(call.body, "channelType");
    const std::string group = fields::Text(call.body, "channelSubId");
    if (type != "gr") throw ApiError(400, reason::kBadRequest, "only clan channels (\"gr\") exist");
    if (!groups::Exists(call.ctx, group)) throw ApiError(404, reason::kNotFound, "no such clan");
    return Json{{"channelId", groups::ChannelOf(group)}};
}

Json Connect(Call& call) {
    const std::string channel = fields::Text(call.body, "channelId");
    const std::int64_t limit = Limit(call.body);
    // Must come before Listen, so that someone who is not a member is never added as a listener.
    ChannelGroup(call, channel);
    // Handle holds the database lock for the whole call, so no post can fall between the start of
    // listening and the reading of the history.
    call.ctx.hub.Listen(channel, call.profileId);
    return Json{{"channelId", channel}, {"messages", History(call, channel, limit)}};
}

// Makes no membership check, so a player who has left the clan can still stop listening. It
// affects the caller's own listening only.
Json Disconnect(Call& call) {
    const std::string channel = fields::Text(call.body, "channelId");
    call.ctx.hub.StopListening(channel, call.profileId);
    return Json::object();
}

Json GetRecent(Call& call) {
    const std::string channel = fields::Text(call.body, "channelId");
    const std::int64_t limit = Limit(call.body);
    ChannelGroup(call, channel);
    return Json{{"messages", History(call, channel, limit)}};
}

Json Post(Call& call) {
    const std::string channel = fields::Text(call.body, "channelId");
    Json content = fields::Object(call.body, "content");
    const bool record = fields::OptionalBool(call.body, "recordInHistory", true);
    // These two calls only check the fields; their results are dropped. The check on rich also
    // lets the code below treat it as an object.
    fields::Text(content, "text", kTextLength);
    fields::Object(content, "rich");
    // Done before the content is dumped, so the stored text and the broadcast both carry the reset
    // counters.
    if (IsHelpRequest(content)) {
        Json& rich = content["rich"];
        rich["helpCount"] = 0;
        rich["helpTaken"] = 0;
        rich["fromUsers"] = Json::array();
    }
    const std::string text = fields::Dump(content, kContentBytes, "content");
    const std::string group = ChannelGroup(call, channel);
    const std::string id = profiles::NewId();
    const std::string name = profiles::Name(call.ctx, call.profileId);
    const std::int64_t now = call.ctx.clock.NowMs();
    // Without recording, the message is only broadcast. It has no row, so the help and delete
    // scripts later answer 404 for its id.
    if (record) {
        call.ctx.db
            .Prepare("INSERT INTO chat_messages (channel_id, msg_id, author_id, author_name, date, content) "
                     "VALUES (?, ?, ?, ?, ?, ?)")
            .Bind(channel, id, call.profileId, name, now, text)
            .Run();
        // OFFSET 500 selects the 501st newest row, and that row and older ones go. With 500 or
        // fewer the subquery yields NULL, the comparison is never true and nothing is deleted.
        call.ctx.db
            .Prepare("DELETE FROM chat_messages WHERE channel_id = ?1 AND seq <= "
                     "(SELECT seq FROM chat_messages WHERE channel_id = ?1 ORDER BY seq DESC LIMIT 1 OFFSET ?2)")
            .Bind(channel, kHistoryKept)
            .Run();
    }
    Broadcast(call, group, channel, "INCOMING", MessageJson(channel, id, call.profileId, name, now, content, 1));
    return Json{{"msgId", id}};
}

struct StoredMessage {
    std::string author;
    std::string name;
    std::int64_t date = 0;
    Json content;
    std::int64_t version = 0;
};

// Looks up by channel and id together, because the caller's membership was checked for that
// channel only. An id from another clan's channel is not found.
StoredMessage LoadMessage(Call& call, const std::string& channel, const std::string& id) {
    Statement statement = call.ctx.db.Prepare(
        "SELECT author_id, author_name, date, content, version FROM chat_messages WHERE channel_id = ? AND msg_id = ?");
    statement.Bind(channel, id);
    if (!statement.Step()) throw ApiError(404, reason::kNotFound, "no such message");
    return StoredMessage{statement.Text(0), statement.Text(1), statement.Int(2), Json::parse(statement.Text(3)),
                         statement.Int(4)};
}

// The request's counters as the server recorded them: the gifts are the
// givers listed (texts only), the taken count lies between 0 and the gifts.
Json& HelpRich(StoredMessage& message) {
    // Tested first because the code below relies on rich being an object.
    if (!IsHelpRequest(message.content)) throw ApiError(400, reason::kBadRequest, "not a help request");
    // A reference into the message, so changes made through the returned value are what
    // SaveAndAnnounce writes. The message must outlive it.
    Json& rich = message.content["rich"];
    // Rebuilt from the list, not from the stored count. With givers "a", 7 and "b" and helpTaken
    // 5, the 7 is dropped, helpCount becomes 2 and helpTaken is cut to 2.
    Json givers = Json::array();
    if (rich.contains("fromUsers") && rich["fromUsers"].is_array()) {
        for (const Json& giver : rich["fromUsers"]) {
            if (giver.is_string()) givers.push_back(giver);
        }
    }
    const auto gifts = static_cast<std::int64_t>(givers.size());
    std::int64_t taken = 0;
    if (rich.contains("helpTaken") && rich["helpTaken"].is_number_integer()) taken = rich["helpTaken"].get<std::int64_t>();
    rich["fromUsers"] = std::move(givers);
    rich["helpCount"] = gifts;
    rich["helpTaken"] = std::clamp<std::int64_t>(taken, 0, gifts);
    return rich;
}

// Raises the version first, so the row and the event carry the same number. Reading, changing and
// saving a message happen under one hold of the database lock, so two gifts cannot overwrite each
// other.
void SaveAndAnnounce(Call& call, const std::string& group, const std::string& channel, const std::string& id,
                     StoredMessage& message) {
    message.version += 1;
    call.ctx.db.Prepare("UPDATE chat_messages SET content = ?, version = ? WHERE channel_id = ? AND msg_id = ?")
        .Bind(message.content.dump(), message.version, channel, id)
        .Run();
    Broadcast(call, group, channel, "UPDATE",
              MessageJson(channel, id, message.author, message.name, message.date, message.content, message.version));
}

ScriptResult HelpGive(Call& call, const Json& data) {
    const std::string channel = fields::Text(data, "channelId");
    const std::string id = fields::Text(data, "messageId");
    // The field is only compared; the giver recorded below is the profile of the session.
    if (fields::Text(data, "fromUserId") != call.profileId) {
        throw ApiError(403, reason::kNotTheCaller, "'fromUserId' must be the signed-in player");
    }
    const std::string group = ChannelGroup(call, channel);
    StoredMessage message = LoadMessage(call, channel, id);
    if (message.author == call.profileId) throw ApiError(400, reason::kBadRequest, "no help to oneself");
    Json& rich = HelpRich(message);
    for (const Json& giver : rich["fromUsers"]) {
        // A refusal of this kind is a normal reply with success false, not an ApiError. Nothing is
        // saved, so the counters HelpRich tidied in memory are dropped too.
        if (giver == call.profileId) return ScriptResult{false, Json{{"reason", "already helped"}}};
    }
    const std::int64_t gifts = rich["helpCount"].get<std::int64_t>();
    if (gifts >= kMaxHelpGifts) return ScriptResult{false, Json{{"reason", "no room for more help"}}};
    // The count and the list must change together: HelpRich derives the count from the list at the
    // next load, so a count raised alone would be lost.
    rich["helpCount"] = gifts + 1;
    rich["fromUsers"].push_back(call.profileId);
    SaveAndAnnounce(call, group, channel, id, message);
    return ScriptResult{};
}

// Takes one gift per call. With two gifts and one taken, this call raises helpTaken to 2 and the
// next one finds no help left.
ScriptResult HelpTake(Call& call, const Json& data) {
    const std::string channel = fields::Text(data, "channelId");
    const std::string id = fields::Text(data, "messageId");
    const std::string group = ChannelGroup(call, channel);
    StoredMessage message = LoadMessage(call, channel, id);
    // The author is read from the stored row, so the request cannot claim to be the asker.
    if (message.author != call.profileId) throw ApiError(403, reason::kNotTheCaller, "only the asker takes the help");
    Json& rich = HelpRich(message);
    const std::int64_t taken = rich["helpTaken"].get<std::int64_t>();
    if (taken >= rich["helpCount"].get<std::int64_t>()) {
        return ScriptResult{false, Json{{"reason", "no help left to take"}}};
    }
    rich["helpTaken"] = taken + 1;
    SaveAndAnnounce(call, group, channel, id, message);
    return ScriptResult{};
}

ScriptResult DeleteMessage(Call& call, const Json& data) {
    const std::string channel = fields::Text(data, "channelId");
    const std::string id = fields::Text(data, "messageId");
    const std::string group = ChannelGroup(call, channel);
    StoredMessage message = LoadMessage(call, channel, id);
    // Authors delete their own messages; anyone else must pass the manager check for this clan.
    if (message.author != call.profileId) groups::RequireManager(call.ctx, group, call.profileId);
    call.ctx.db.Prepare("DELETE FROM chat_messages WHERE channel_id = ? AND msg_id = ?").Bind(channel, id).Run();
    // Carries ids only, since the content is gone; clients find their copy by msgId.
    Broadcast(call, group, channel, "DELETE", Json{{"chId", channel}, {"msgId", id}});
    return ScriptResult{};
}

}  // namespace

// The defaults of Add apply, so these operations need a session and call.profileId is set. The
// scripts are reached through script/run, which needs one too, with a scriptName such as
// chat/chat_help_give.
void RegisterChat(BackendApi& api) {
    api.Add("chat/get_channel_id", GetChannelId);
    api.Add("chat/connect", Connect);
    api.Add("chat/disconnect", Disconnect);
    api.Add("chat/get_recent", GetRecent);
    api.Add("chat/post", Post);
    api.AddScript("chat/chat_help_give", HelpGive);
    api.AddScript("chat/chat_help_take", HelpTake);
    api.AddScript("chat/chat_delete_message", DeleteMessage);
}

}  // namespace server
