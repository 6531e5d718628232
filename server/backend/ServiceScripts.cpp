// Scripts of the game's services: the server clock, the feedback mail (kept
// in the outbox: the server sends no mail), friends who play, and the server
// mails of a player's inbox.
#include "server/backend/ApiError.h"
#include "server/backend/BackendApi.h"
#include "server/backend/Groups.h"
#include "server/backend/JsonFields.h"
#include "server/backend/Profiles.h"
#include "server/backend/ReasonCodes.h"
#include "server/backend/Services.h"
#include "server/storage/Database.h"
#include "server/util/ServerClock.h"

namespace server {

using Json = nlohmann::json;

namespace {

// The milliseconds are sent as a text, not as a JSON number, so the reader has to parse them.
ScriptResult ServiceTime(Call& call, const Json&) {
    return ScriptResult{true, Json{{"data", std::to_string(call.ctx.clock.NowMs())}}};
}

// The sender is the profile of the call, not a field of the data, so a caller cannot write in
// another player's name.
ScriptResult SendMail(Call& call, const Json& data) {
    const std::string subject = fields::Text(data, "subject", 256);
    const std::string body = fields::Text(data, "body", 16 * 1024);
    call.ctx.db.Prepare("INSERT INTO outbox (source, sender, subject, body, stored_at) VALUES ('backend', ?, ?, ?, ?)")
        .Bind(call.profileId, subject, body, call.ctx.clock.NowMs())
        .Run();
    return ScriptResult{};
}

// Ids without a profile are left out, so the reply can be shorter than the request and positions
// do not match. Each entry repeats its external id for that reason, and an id sent twice is
// answered twice.
ScriptResult FriendsExternal(Call& call, const Json& data) {
    const Json& ids = fields::Array(data, "externalIds", 500);
    const std::string authType = fields::Text(data, "authType");
    profiles::RequireAuthType(authType);
    Json friends = Json::array();
    for (const Json& id : ids) {
        // One entry that is not a text fails the whole request, even when earlier ones were
        // already looked up.
        if (!id.is_string()) throw ApiError(400, reason::kBadRequest, "external ids are texts");
        auto owner = profiles::IdentityOwner(call.ctx, authType, id.get<std::string>());
        if (!owner) continue;
        // Stays an empty object when the friend has no clan or the clan's row is not found, so
        // "group" is present in each entry.
        Json group = Json::object();
        if (auto team = groups::GroupOf(call.ctx, *owner)) {
            Statement statement = call.ctx.db.Prepare("SELECT name FROM groups WHERE id = ?");
            statement.Bind(*team);
            if (statement.Step()) group = {{"groupId", *team}, {"name", statement.Text(0)}};
        }
        friends.push_back({{"externalId", id},
                           {"profileId", *owner},
                           {"name", profiles::Name(call.ctx, *owner)},
                           {"statistics", profiles::StatisticsJson(call.ctx, *owner)},
                           {"group", std::move(group)}});
    }
    return ScriptResult{true, std::move(friends)};
}

ScriptResult MailGet(Call& call, const Json& data) {
    if (fields::Text(data, "profileId") != call.profileId) {
        throw ApiError(403, reason::kNotTheCaller, "'profileId' must be the signed-in player");
    }
    // The field is read from the request, but its value plays no part in choosing the mails.
    fields::Int(data, "lastLevel");
    const std::string team = fields::OptionalText(data, "groupId");
    // Without a clan this is empty, which equals an omitted "groupId" and selects the mails that
    // name no clan.
    const std::string myTeam = groups::GroupOf(call.ctx, call.profileId).value_or("");
    Json list = Json::array();
    // An empty user_id or user_team means that the mail is not limited to one player or clan, and
    // both conditions must hold. If the caller is in clan A but names B, an empty team is bound
    // and only mails without a clan match. The oldest come first, with rowid settling equal times,
    // so beyond 100 mails the newest are the ones left out.
    Statement statement = call.ctx.db.Prepare(
        "SELECT id, created_at, data FROM server_mail WHERE (user_id = '' OR user_id = ?) AND "
        "(user_team = '' OR user_team = ?) ORDER BY created_at, rowid LIMIT 100");
    // A clan's mail goes to its members only, whatever team id the caller names.
    statement.Bind(call.profileId, team == myTeam ? team : std::string());
    while (statement.Step()) {
        list.push_back({{"entityId", statement.Text(0)},
                        {"createdAt", statement.Int(1)},
                        {"data", Json::parse(statement.Text(2))}});
    }
    // Braced lists are evaluated from left to right, so the size is taken before the list is moved
    // away; with the two members swapped the count would be 0.
    return ScriptResult{true, Json{{"entityListCount", list.size()}, {"entityList", std::move(list)}}};
}

// MailGet also shows mails with an empty user_id. Such a row is shared by its readers, and
// deleting it would take it from all of them, so only a mail that names the caller can go.
ScriptResult MailDelete(Call& call, const Json& data) {
    const std::string id = fields::Text(data, "entityId");
    Statement statement = call.ctx.db.Prepare("SELECT user_id FROM server_mail WHERE id = ?");
    statement.Bind(id);
    if (!statement.Step()) throw ApiError(404, reason::kNotFound, "no such mail");
    if (statement.Text(0) != call.profileId) {
        throw ApiError(403, reason::kMailNotYours, "only a mail for the caller alone can be removed");
    }
    call.ctx.db.Prepare("DELETE FROM server_mail WHERE id = ?").Bind(id).Run();
    return ScriptResult{};
}

}  // namespace

void RegisterServiceScripts(BackendApi& api) {
    api.AddScript("service_time", ServiceTime);
    api.AddScript("service_send_mail", SendMail);
    api.AddScript("friend/friend_get_external", FriendsExternal);
    api.AddScript("mail/mail_get", MailGet);
    api.AddScript("mail/mail_delete", MailDelete);
}

}  // namespace server
