/*
 * Serves the calls with which tests set up and inspect server state, and keeps a journal of
 * requests for them to read. HandleTestCall parses the body, takes the database lock and picks a
 * handler by path; the handlers take no lock of their own and depend on that one. A handler
 * refuses by throwing ApiError, which becomes the status and text of the reply. JournalRequest
 * fills the journal that Requests returns.
 */
#include "server/testing/TestControl.h"

#include "server/auth/Crypto.h"
#include "server/backend/ApiError.h"
#include "server/backend/BackendContext.h"
#include "server/backend/JsonFields.h"
#include "server/backend/Profiles.h"
#include "server/http/FormData.h"
#include "server/storage/Database.h"
#include "server/util/ServerClock.h"

#include <nlohmann/json.hpp>

namespace server {

using Json = nlohmann::json;

namespace {

Json IdentityProvider(BackendContext& ctx, const Json& body) {
    const std::string type = fields::Text(body, "authType");
    profiles::RequireAuthType(type);
    const std::string id = fields::Text(body, "externalId", 256);
    const std::string token = fields::Text(body, "token", fields::kLongText);
    // Only the SHA-256 digest of the token is stored, so a token has to be hashed the same way
    // before it is compared with this row.
    ctx.db.Prepare("INSERT OR REPLACE INTO provider_tokens (auth_type, external_id, token_hash) VALUES (?, ?, ?)")
        .Bind(type, id, crypto::Sha256Hex(token))
        .Run();
    return Json::object();
}

Json Clock(BackendContext& ctx, const Json& body) {
    // Set comes before Advance, so with both given the step is applied to the new time. With
    // neither, the call just reports the clock.
    if (body.contains("nowMs")) ctx.clock.Set(fields::Int(body, "nowMs"));
    if (body.contains("advanceMs")) ctx.clock.Advance(fields::Int(body, "advanceMs"));
    return Json{{"nowMs", ctx.clock.NowMs()}};
}

Json ServerMail(BackendContext& ctx, const Json& body) {
    const Json& data = fields::Object(body, "data");
    // A missing or mistyped "properties" becomes an empty object, so the two lookups below have an
    // object to search. The columns get user_id and user_team from it, while data is stored whole.
    const Json properties = data.contains("properties") && data["properties"].is_object() ? data["properties"] : Json::object();
    const std::string id = profiles::NewId();
    ctx.db.Prepare("INSERT INTO server_mail (id, user_id, user_team, data, created_at) VALUES (?, ?, ?, ?, ?)")
        .Bind(id, fields::OptionalText(properties, "user_id"), fields::OptionalText(properties, "user_team"),
              data.dump(), ctx.clock.NowMs())
        .Run();
    return Json{{"entityId", id}};
}

Json WebMail(BackendContext& ctx, const Json& body) {
    const std::string login = fields::Text(body, "login");
    Json mail = fields::Object(body, "mail");
    if (!mail.contains("mail_id")) mail["mail_id"] = profiles::NewId();
    // dump would put quotes around a string, so a string is taken as it is: both "7" and 7 give
    // the id 7. The stored data keeps the type that was sent.
    const std::string id = mail["mail_id"].is_string() ? mail["mail_id"].get<std::string>() : mail["mail_id"].dump();
    ctx.db.Prepare("INSERT INTO web_mail (mail_id, login, data) VALUES (?, ?, ?)").Bind(id, login, mail.dump()).Run();
    return Json{{"mail_id", id}};
}

Json WebSave(BackendContext& ctx, const Json& body) {
    const std::string login = fields::Text(body, "login");
    const std::string save = fields::Text(body, "save", 1024 * 1024);
    // An update never creates an account: when no row has this login, the count is 0 and the call
    // ends in a 404.
    const int changed = ctx.db.Prepare("UPDATE web_accounts SET save_data = ? WHERE login = ?").Bind(save, login).Run();
    if (changed == 0) throw ApiError(404, 40004, "no such account");
    return Json::object();
}

Json Outbox(BackendContext& ctx) {
    Json list = Json::array();
    Statement statement = ctx.db.Prepare("SELECT source, sender, subject, body, extra FROM outbox ORDER BY seq");
    while (statement.Step()) {
        list.push_back({{"source", statement.Text(0)},
                        {"sender", statement.Text(1)},
                        {"subject", statement.Text(2)},
                        {"body", statement.Text(3)},
                        {"extra", statement.Text(4)}});
    }
    return list;
}

Json Reports(BackendContext& ctx, const HttpRequest& request) {
    auto guid = request.query.find("session_guid");
    Json list = Json::array();
    Statement statement = ctx.db.Prepare("SELECT kind, fields FROM reports WHERE session_guid = ? ORDER BY seq");
    // Without session_guid in the query, the search runs with an empty guid instead of listing
    // every report.
    statement.Bind(guid == request.query.end() ? std::string() : guid->second);
    while (statement.Step()) list.push_back({{"kind", statement.Text(0)}, {"fields", Json::parse(statement.Text(1))}});
    return list;
}

Json Requests(BackendContext& ctx) {
    Json list = Json::array();
    // Entries are kept as JSON text and parsed again here, so the reply nests objects rather than
    // strings.
    for (const std::string& entry : ctx.requestJournal) list.push_back(Json::parse(entry));
    return list;
}

}  // namespace

void JournalRequest(BackendContext& ctx, const HttpRequest& request) {
    if (!ctx.testMode) return;
    Json fields = Json::array();
    try {
        for (auto& [name, value] : ParseFormFields(request.body)) {
            // Secrets are not kept, not even here: a test sees that they came.
            const bool secret = name == "password" || name.ends_with("token");
            fields.push_back(Json::array({name, secret ? std::string("(secret)") : value}));
        }
    } catch (const FormError&) {
        // Null marks a body that could not be read as a form; a form without fields gives an empty
        // array.
        fields = nullptr;
    }
    // The replace handler turns invalid UTF-8 into the replacement character; with the default
    // handler, dump would throw on such a path or value.
    ctx.requestJournal.push_back(
        Json{{"path", request.path}, {"fields", fields}}.dump(-1, ' ', false, Json::error_handler_t::replace));
    // Keeps the latest 1000 requests: the 1001st pushes out the oldest.
    if (ctx.requestJournal.size() > 1000) ctx.requestJournal.pop_front();
}

HttpResponse HandleTestCall(BackendContext& ctx, const HttpRequest& request) {
    // An empty body counts as an empty object, so calls that only read can be sent without one.
    Json body = Json::object();
    if (!request.body.empty()) {
        body = Json::parse(request.body, nullptr, false);
        if (body.is_discarded() || !body.is_object()) return HttpResponse::Text(400, "the body must be a JSON object");
    }
    auto lock = ctx.db.Lock();
    try {
        Json reply;
        if (request.path == "/test/identity_provider") reply = IdentityProvider(ctx, body);
        else if (request.path == "/test/clock") reply = Clock(ctx, body);
        else if (request.path == "/test/server_mail") reply = ServerMail(ctx, body);
        else if (request.path == "/test/web_mail") reply = WebMail(ctx, body);
        else if (request.path == "/test/web_save") reply = WebSave(ctx, body);
        else if (request.path == "/test/outbox") reply = Outbox(ctx);
        else if (request.path == "/test/reports") reply = Reports(ctx, request);
        else if (request.path == "/test/requests") reply = Requests(ctx);
        else return HttpResponse::Text(404, "no such test call");
        return HttpResponse::Json(200, reply.dump());
    } catch (const ApiError& error) {
        return HttpResponse::Text(error.HttpStatus, error.what());
    }
}

}  // namespace server
