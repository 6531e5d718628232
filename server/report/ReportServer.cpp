/*
 * Checks a report request by path, method and rate, journals it, then parses its form and inserts
 * one row into the reports table. The database lock is taken twice, for the journal entry and
 * again for the insert, and is free while the form is parsed. A form that is refused has therefore
 * been journaled but leaves no report.
 */
#include "server/report/ReportServer.h"

#include "server/backend/BackendContext.h"
#include "server/http/FormData.h"
#include "server/storage/Database.h"
#include "server/testing/TestControl.h"
#include "server/util/RateLimiter.h"
#include "server/util/ServerClock.h"

#include <nlohmann/json.hpp>

#include <set>

namespace server {

using Json = nlohmann::json;

HttpResponse ReportServer::Handle(const HttpRequest& request) {
    static const std::set<std::string> kinds = {"start",        "finish",     "level_complete", "error_record",
                                                "log_record",   "log_performance", "log_screenshot"};
    const std::string_view prefix = "/report/session/";
    if (!request.path.starts_with(prefix)) return HttpResponse::Text(404, "no such path");
    const std::string kind = request.path.substr(prefix.size());
    if (!kinds.contains(kind)) return HttpResponse::Text(404, "no such path");
    if (request.method != "POST") return HttpResponse::Text(405, "use POST");
    // Asked after the path and method checks, so a request that fails those does not reach the
    // limiter.
    if (!_limiter.Allow("r:" + request.remote)) return HttpResponse::Text(429, "too many requests");
    {
        auto journal = _ctx.db.Lock();
        JournalRequest(_ctx, request);
    }
    std::map<std::string, std::string> form;
    try {
        form = ParseForm(request.body);
    } catch (const NotUtf8Error&) {
        return HttpResponse::Json(400, R"({"error":true,"error_message":"every field must be UTF-8 text"})");
    } catch (const FormError&) {
        return HttpResponse::Json(400, R"({"error":true,"error_message":"the form cannot be read"})");
    }
    auto guid = form.find("session_guid");
    if (guid == form.end() || guid->second.empty() || guid->second.size() > 128) {
        return HttpResponse::Json(400, R"({"error":true,"error_message":"session_guid is needed"})");
    }
    Json fields = Json::object();
    for (const auto& [key, value] : form) fields[key] = value;
    auto lock = _ctx.db.Lock();
    // By default dump throws on invalid UTF-8; the replace handler writes U+FFFD in its place.
    _ctx.db.Prepare("INSERT INTO reports (session_guid, kind, fields, stored_at) VALUES (?, ?, ?, ?)")
        .Bind(guid->second, kind, fields.dump(-1, ' ', false, Json::error_handler_t::replace), _ctx.clock.NowMs())
        .Run();
    if (kind == "log_screenshot") {
        // The lock of the insert is still held, so no other holder of it can insert in between and
        // the id is this row's.
        return HttpResponse::Json(200, Json{{"data", {{"id", std::to_string(_ctx.db.LastInsertId())}}}, {"error", false}}.dump());
    }
    return HttpResponse::Json(200, R"({"error":false})");
}

}  // namespace server
