/*
 * Accepts support tickets over HTTP, stores each as a database row, and lists the rows for tests.
 * Handle goes through path, method, rate limit, session and form in that order, and the first
 * check that fails decides the reply, so nothing is written until all have passed. Once taken, the
 * database lock is held until the method returns. HandleTest parses the two JSON columns that
 * Handle wrote with dump, so both sides have to change together.
 */
#include "server/support/SupportDesk.h"

#include "server/backend/BackendContext.h"
#include "server/backend/Profiles.h"
#include "server/http/FormData.h"
#include "server/storage/Database.h"
#include "server/util/RateLimiter.h"
#include "server/util/ServerClock.h"

#include <nlohmann/json.hpp>

#include <array>
#include <map>
#include <optional>
#include <string_view>

namespace server {

namespace {

using Json = nlohmann::json;

HttpResponse SupportError(int status, const std::string& message) {
    return HttpResponse::Json(status, Json{{"error", message}}.dump());
}

// "none", or the scheme of the Authorization header sent (its value is not kept).
std::string AuthorizationScheme(const HttpRequest& request) {
    const std::optional<std::string> header = request.Header("authorization");
    if (!header) return "none";
    // Without a space, find gives npos and substr takes the whole header, so a bare "Bearer" still
    // counts as bearer.
    const std::string scheme = header->substr(0, header->find(' '));
    if (scheme == "Basic") return "basic";
    if (scheme == "Bearer") return "bearer";
    return "other";
}

}  // namespace

HttpResponse SupportDesk::Handle(const HttpRequest& request) {
    if (request.path != "/support/issues") return HttpResponse::Text(404, "no such path");
    if (request.method != "POST") return HttpResponse::Text(405, "use POST");
    // Comes before the lock and the session lookup, so requests without a live session pass
    // through the limiter too.
    if (!_limiter.Allow("s:" + request.remote)) return SupportError(429, "too many requests");
    auto lock = _ctx.db.Lock();
    const std::optional<std::string> session = request.Header("x-backend-session");
    // A missing header and an unknown session both end as an empty optional and get the same 401.
    const std::optional<std::string> profileId = session ? _ctx.sessions.Find(*session) : std::nullopt;
    if (!profileId) return SupportError(401, "sign in to the backend first");

    // Keeps the order sent for the fields column, while the map below serves lookups by name.
    std::vector<std::pair<std::string, std::string>> sent;
    try {
        sent = ParseFormFields(request.body);
    } catch (const NotUtf8Error&) {
        return SupportError(400, "every field must be UTF-8 text");
    } catch (const FormError&) {
        return SupportError(400, "the form cannot be read");
    }
    std::map<std::string, std::string> form;
    for (const auto& [name, value] : sent) {
        // emplace does not overwrite, so a repeated name shows up as false. Refusing it leaves one
        // value per name, and the separate columns cannot disagree with the fields column.
        if (!form.emplace(name, value).second) return SupportError(400, "the field \"" + name + "\" came twice");
    }
    struct Bound {
        const char* name;
        std::size_t max;
    };
    static constexpr std::array<Bound, 5> kFields{{{"title", kMaxTitle},
                                                   {"message-body", kMaxMessage},
                                                   {"platform-id", kMaxId},
                                                   {"identifier", kMaxId},
                                                   {"custom_fields", kMaxCustomFields}}};
    // A missing field gets 400 and an oversized one 413; a text of exactly the limit passes.
    // Fields with other names are not refused and end up in the fields column. After this loop all
    // five names are in the map, so form[...] below adds no entries.
    for (const Bound& field : kFields) {
        auto it = form.find(field.name);
        if (it == form.end()) return SupportError(400, std::string("the field \"") + field.name + "\" is needed");
        if (it->second.size() > field.max) return SupportError(413, std::string("the field \"") + field.name + "\" is too long");
    }
    if (form["title"].empty()) return SupportError(400, "the title is empty");
    // An empty text is no JSON, so custom_fields has to be at least "{}".
    const Json customFields = Json::parse(form["custom_fields"], nullptr, false);
    if (customFields.is_discarded() || !customFields.is_object()) {
        return SupportError(400, "custom_fields must be a JSON object");
    }

    Json fields = Json::array();
    // Pairs in an array, such as [["title","Help"],["identifier","7"]], because a JSON object of
    // this type would sort its keys and lose the order sent.
    for (const auto& [name, value] : sent) fields.push_back(Json::array({name, value}));
    const std::string issueId = profiles::NewId();
    // Read once, so that the row and the reply carry the same time.
    const std::int64_t now = _ctx.clock.NowMs();
    _ctx.db
        .Prepare("INSERT INTO support_issues (issue_id, profile_id, title, message_body, platform_id, identifier, "
                 "custom_fields, fields, authorization_scheme, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .Bind(issueId, *profileId, form["title"], form["message-body"], form["platform-id"], form["identifier"],
              customFields.dump(), fields.dump(), AuthorizationScheme(request), now)
        .Run();
    return HttpResponse::Json(201, Json{{"id", issueId}, {"title", form["title"]}, {"created_at", now}}.dump());
}

HttpResponse SupportDesk::HandleTest(const HttpRequest& request) {
    if (request.path != "/test/support/issues") return HttpResponse::Text(404, "no such path");
    if (request.method != "GET") return HttpResponse::Text(405, "use GET");
    auto lock = _ctx.db.Lock();
    // The columns are read by position below, so this list and the indexes 0 to 9 have to stay in
    // step.
    auto rows = _ctx.db.Prepare(
        "SELECT issue_id, profile_id, title, message_body, platform_id, identifier, custom_fields, fields, "
        "authorization_scheme, created_at FROM support_issues ORDER BY seq");
    Json issues = Json::array();
    while (rows.Step()) {
        issues.push_back(Json{{"id", rows.Text(0)},
                              {"profile_id", rows.Text(1)},
                              {"title", rows.Text(2)},
                              {"message_body", rows.Text(3)},
                              {"platform_id", rows.Text(4)},
                              {"identifier", rows.Text(5)},
                              {"custom_fields", Json::parse(rows.Text(6))},
                              {"fields", Json::parse(rows.Text(7))},
                              {"authorization", rows.Text(8)},
                              {"created_at", rows.Int(9)}});
    }
    return HttpResponse::Json(200, issues.dump());
}

}  // namespace server
