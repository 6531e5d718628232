/*
 * Answers form POSTs on a fixed table of paths for accounts, tokens, saves and mails. Handle
 * checks path, method and rate, records the request, parses the form and checks api_version, then
 * runs one handler under the database lock, in a transaction that is committed only when the
 * handler returns. Handlers read required inputs through Field and throw WebRefusal to turn a
 * request down, which Handle makes into an error envelope. Sign-in handlers return a token from
 * IssueToken; the calls on a player's save and mails first turn that token back into a login with
 * LoginOfToken.
 */
#include "server/web/WebService.h"

#include "server/auth/Crypto.h"
#include "server/backend/BackendContext.h"
#include "server/http/FormData.h"
#include "server/storage/Database.h"
#include "server/testing/TestControl.h"
#include "server/util/Gzip.h"
#include "server/util/RateLimiter.h"
#include "server/util/ServerClock.h"
#include "server/util/ServerLog.h"
#include "server/util/Utf8.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>

namespace server {

using Json = nlohmann::json;
using Form = std::map<std::string, std::string>;

namespace {

// Counted in bytes, for each field read through Field: 4096 pass, 4097 are refused.
constexpr std::size_t kFieldLength = 4096;

// A refusal the service reports inside its envelope.
struct WebRefusal {
    // Goes to the client as it stands. The type is not a std::exception, so Handle needs a
    // separate catch for it.
    std::string message;
};

// Texts stored before every input was checked may not be UTF-8: they are
// written with replacement characters rather than failing the reply.
std::string ReplyText(const Json& reply) { return reply.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Success is status 200 with "error" false. Refused answers 200 as well, so a client tells the two
// apart by "error", not by the status.
HttpResponse Envelope(const Json& data) { return HttpResponse::Json(200, ReplyText(Json{{"data", data}, {"error", false}})); }

HttpResponse Refused(const std::string& message) {
    // Both spellings: the typed replies read "error_message", the generic
    // query "errorMessage".
    return HttpResponse::Json(
        200, Json{{"data", nullptr}, {"error", true}, {"error_message", message}, {"errorMessage", message}}.dump());
}

HttpResponse RefusedNotUtf8() {
    const std::string message = "every field must be UTF-8 text";
    return HttpResponse::Json(
        400, Json{{"data", nullptr}, {"error", true}, {"error_message", message}, {"errorMessage", message}}.dump());
}

// Returns a reference into the form, which stays valid because Handle keeps the form alive until
// the handler has returned. An empty value passes, so handlers that need content check for it
// themselves.
const std::string& Field(const Form& form, const char* name) {
    auto it = form.find(name);
    if (it == form.end()) throw WebRefusal{std::string("missing field ") + name};
    if (it->second.size() > kFieldLength) throw WebRefusal{std::string("field too long: ") + name};
    return it->second;
}

// Only the digest of the token is stored, so the plain token cannot be read back from the table.
// Every call adds a row and leaves the login's earlier tokens in place.
std::string IssueToken(BackendContext& ctx, const std::string& login) {
    const std::string token = crypto::RandomToken();
    ctx.db.Prepare("INSERT INTO web_tokens (token_hash, login, created_at) VALUES (?, ?, ?)")
        .Bind(crypto::Sha256Hex(token), login, ctx.clock.NowMs())
        .Run();
    return token;
}

std::string LoginOfToken(BackendContext& ctx, const Form& form) {
    const std::string& token = Field(form, "access_token");
    Statement statement = ctx.db.Prepare("SELECT login FROM web_tokens WHERE token_hash = ?");
    statement.Bind(crypto::Sha256Hex(token));
    if (!statement.Step()) throw WebRefusal{"invalid access token"};
    return statement.Text(0);
}

std::string NameOf(BackendContext& ctx, const std::string& login) {
    Statement statement = ctx.db.Prepare("SELECT name FROM web_accounts WHERE login = ?");
    statement.Bind(login);
    return statement.Step() ? statement.Text(0) : std::string();
}

// The id is looked up together with the type, so the same id at two providers stays two
// identities. The token sent is hashed first, because the table holds a digest; blank input is
// refused before any query.
bool ProviderAccepts(BackendContext& ctx, const std::string& type, const std::string& id, const std::string& token) {
    if (id.empty() || token.empty()) return false;
    Statement statement =
        ctx.db.Prepare("SELECT token_hash FROM provider_tokens WHERE auth_type = ? AND external_id = ?");
    statement.Bind(type, id);
    return statement.Step() && crypto::SameSecret(statement.Text(0), crypto::Sha256Hex(token));
}

HttpResponse Register(BackendContext& ctx, const Form& form) {
    const std::string& login = Field(form, "login");
    const std::string& password = Field(form, "password");
    const std::string& name = Field(form, "name");
    const std::string& language = Field(form, "language");
    if (login.empty() || login.size() > 128 || login.front() == '#') {
        throw WebRefusal{"a login of 1 to 128 characters, not starting with '#', is needed"};
    }
    if (password.size() < 6 || password.size() > 128) throw WebRefusal{"a password of 6 to 128 characters is needed"};
    if (name.size() > 64) throw WebRefusal{"the name is too long"};
    {
        // The block ends this statement before the insert below runs. Handle holds the database
        // lock throughout, so no other request that takes the lock can claim the login between
        // check and insert.
        Statement statement = ctx.db.Prepare("SELECT 1 FROM web_accounts WHERE login = ?");
        statement.Bind(login);
        if (statement.Step()) throw WebRefusal{"the login is taken"};
    }
    ctx.db.Prepare("INSERT INTO web_accounts (login, password_hash, name, language, created_at) VALUES (?, ?, ?, ?, ?)")
        .Bind(login, crypto::HashPassword(password), name, std::string(Utf8Prefix(language, 16)), ctx.clock.NowMs())
        .Run();
    return Envelope(Json{{"access_token", IssueToken(ctx, login)}});
}

HttpResponse Authenticate(BackendContext& ctx, const Form& form) {
    const std::string& login = Field(form, "login");
    const std::string& password = Field(form, "password");
    Statement statement = ctx.db.Prepare("SELECT password_hash, name FROM web_accounts WHERE login = ?");
    statement.Bind(login);
    // One answer for an unknown login and a wrong password.
    if (!statement.Step() || !crypto::VerifyPassword(password, statement.Text(0))) {
        throw WebRefusal{"wrong login or password"};
    }
    const std::string name = statement.Text(1);
    return Envelope(Json{{"access_token", IssueToken(ctx, login)}, {"name", name}});
}

// Serves all four providers; the caller gives the type stored with the identity and the form
// fields to read. A first sign-in makes the account and the identity link, later ones find the
// login through the link and add nothing but a token.
HttpResponse SocialAuthenticate(BackendContext& ctx, const Form& form, const char* type, const char* idField,
                                const char* tokenField) {
    const std::string& id = Field(form, idField);
    const std::string& token = Field(form, tokenField);
    if (!ProviderAccepts(ctx, type, id, token)) throw WebRefusal{"the identity provider refused the token"};
    std::string login;
    {
        Statement statement = ctx.db.Prepare("SELECT login FROM web_identities WHERE auth_type = ? AND external_id = ?");
        statement.Bind(type, id);
        if (statement.Step()) login = statement.Text(0);
    }
    if (login.empty()) {
        // A login nobody can register ("#" never passes Register), so a
        // social account is never one somebody else holds the password of.
        login = "#" + std::string(type) + "#" + crypto::RandomToken(12);
        // No password_hash is given, and the name starts as 'Player', which NameOf then reads back
        // for this same reply.
        ctx.db.Prepare("INSERT INTO web_accounts (login, name, created_at) VALUES (?, 'Player', ?)")
            .Bind(login, ctx.clock.NowMs())
            .Run();
        ctx.db.Prepare("INSERT INTO web_identities (auth_type, external_id, login) VALUES (?, ?, ?)")
            .Bind(type, id, login)
            .Run();
    }
    return Envelope(Json{{"access_token", IssueToken(ctx, login)}, {"name", NameOf(ctx, login)}});
}

HttpResponse SaveDataMigrated(BackendContext& ctx, const Form& form) {
    const std::string login = LoginOfToken(ctx, form);
    const std::string& flag = Field(form, "is_migrated");
    if (flag != "true" && flag != "false") throw WebRefusal{"is_migrated is true or false"};
    ctx.db.Prepare("UPDATE web_accounts SET save_migrated = ? WHERE login = ?").Bind(flag == "true", login).Run();
    return Envelope("ok");
}

HttpResponse GetSaveData(BackendContext& ctx, const Form& form) {
    const std::string login = LoginOfToken(ctx, form);
    Statement statement = ctx.db.Prepare("SELECT save_data FROM web_accounts WHERE login = ?");
    statement.Bind(login);
    statement.Step();
    // The save goes out as one JSON string in "data", not as a nested object.
    HttpResponse response = Envelope(statement.Text(0));
    auto format = form.find("format");
    if (format != form.end() && format->second == "gzip") {
        // The whole envelope is compressed, not just the save, so the client has to unpack it
        // before it can read "error". A refusal thrown earlier goes out as plain JSON even when
        // gzip was asked for.
        response.body = GzipCompress(response.body);
        response.contentType = "application/octet-stream";
    }
    return response;
}

HttpResponse MailGet(BackendContext& ctx, const Form& form) {
    const std::string login = LoginOfToken(ctx, form);
    Json mails = Json::array();
    // Reading does not mark a mail as taken. At most 100 come back, lowest seq first, so with 130
    // waiting the last 30 show up as earlier ones are taken.
    Statement statement = ctx.db.Prepare("SELECT data FROM web_mail WHERE login = ? AND taken = 0 ORDER BY seq LIMIT 100");
    statement.Bind(login);
    while (statement.Step()) mails.push_back(Json::parse(statement.Text(0)));
    return Envelope(mails);
}

HttpResponse MailTake(BackendContext& ctx, const Form& form) {
    const std::string login = LoginOfToken(ctx, form);
    const std::string& id = Field(form, "mail_id");
    std::string data;
    {
        // The login in the condition keeps players to their own mails, and taken = 0 makes a
        // second take of the same mail answer "no such mail".
        Statement statement = ctx.db.Prepare("SELECT data FROM web_mail WHERE mail_id = ? AND login = ? AND taken = 0");
        statement.Bind(id, login);
        if (!statement.Step()) throw WebRefusal{"no such mail"};
        data = statement.Text(0);
    }
    // Part of the same transaction as the read: if parsing the data below throws, Handle does not
    // commit and answers 500.
    ctx.db.Prepare("UPDATE web_mail SET taken = 1 WHERE mail_id = ?").Bind(id).Run();
    return Envelope(Json::parse(data));
}

// Puts the mail into the outbox table under the source 'web'; nothing here sends it on.
HttpResponse SendMail(BackendContext& ctx, const Form& form) {
    const std::string& subject = Field(form, "subject");
    const std::string& body = Field(form, "body");
    // Optional: stored in extra, cut to 64 bytes on a whole character, or as an empty text when
    // absent.
    auto version = form.find("ty");
    ctx.db.Prepare("INSERT INTO outbox (source, sender, subject, body, extra, stored_at) VALUES ('web', '', ?, ?, ?, ?)")
        .Bind(subject, body, version == form.end() ? std::string() : std::string(Utf8Prefix(version->second, 64)), ctx.clock.NowMs())
        .Run();
    return Envelope("stored");
}

}  // namespace

HttpResponse WebService::Handle(const HttpRequest& request) {
    using Route = std::function<HttpResponse(BackendContext&, const Form&)>;
    static const std::map<std::string, Route> routes = {
        {"/web/user/register", Register},
        {"/web/user/authenticate", Authenticate},
        {"/web/user/steam_authenticate",
         [](BackendContext& c, const Form& f) { return SocialAuthenticate(c, f, "Steam", "steam_user_id", "steam_access_token"); }},
        {"/web/user/facebook_authenticate",
         [](BackendContext& c, const Form& f) { return SocialAuthenticate(c, f, "Facebook", "fb_user_id", "fb_access_token"); }},
        {"/web/user/google_play_authenticate",
         [](BackendContext& c, const Form& f) { return SocialAuthenticate(c, f, "Google", "gp_user_id", "gp_access_token"); }},
        {"/web/user/game_center_authenticate",
         [](BackendContext& c, const Form& f) { return SocialAuthenticate(c, f, "GameCenter", "gc_user_id", "gc_access_token"); }},
        {"/web/user/save_data_migrated", SaveDataMigrated},
        {"/web/user/get_save_data", GetSaveData},
        {"/web/mail/get", MailGet},
        {"/web/mail/take", MailTake},
        {"/web/service/send_mail", SendMail},
    };
    auto route = routes.find(request.path);
    // An unknown path is 404, so a queue of generic queries drops it.
    if (route == routes.end()) return HttpResponse::Text(404, "no such path");
    // Path and method are checked before the limiter, so a request failing on either takes no
    // token from the caller's bucket.
    if (request.method != "POST") return HttpResponse::Text(405, "use POST");
    if (!_limiter.Allow("w:" + request.remote)) return HttpResponse::Text(429, "too many requests");
    {
        // Locked in a block of its own: the journal needs the database lock, and parsing then runs
        // without holding it. Journalling comes first, so a form that cannot be parsed is still
        // passed to it.
        auto journal = _ctx.db.Lock();
        JournalRequest(_ctx, request);
    }
    Form form;
    try {
        form = ParseForm(request.body);
    } catch (const NotUtf8Error&) {
        return RefusedNotUtf8();
    } catch (const FormError&) {
        return Refused("the form cannot be read");
    }
    auto version = form.find("api_version");
    if (version == form.end() || version->second != "3") return Refused("api_version 3 is needed");
    auto lock = _ctx.db.Lock();
    try {
        Database::Transaction transaction(_ctx.db);
        HttpResponse response = route->second(_ctx, form);
        transaction.Commit();
        return response;
    } catch (const WebRefusal& refusal) {
        return Refused(refusal.message);
    } catch (const std::exception& error) {
        // The cause goes to the log only; the client gets a fixed text.
        LogLine("web " + request.path + " failed: " + error.what());
        return HttpResponse::Json(500, Json{{"error", true}, {"error_message", "internal error"}}.dump());
    }
}

}  // namespace server
