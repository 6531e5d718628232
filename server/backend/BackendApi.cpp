/*
 * Dispatches backend requests to operations registered by name and turns their results or
 * exceptions into the JSON reply. Handle checks the name, method and body first, then takes the
 * database lock and holds it through the session check, the rate limit, the handler and the
 * commit. Scripts sit in a second table that RunScript searches, itself registered as an ordinary
 * operation. Add and AddScript change these tables without a lock, so registration must be
 * finished before requests are served.
 */
#include "server/backend/BackendApi.h"

#include "server/backend/ApiError.h"
#include "server/backend/JsonFields.h"
#include "server/backend/ReasonCodes.h"
#include "server/storage/Database.h"
#include "server/util/RateLimiter.h"
#include "server/util/ServerLog.h"

#include <algorithm>
#include <string_view>

namespace server {

using Json = nlohmann::json;

namespace {

constexpr int kMaxNesting = 64;

// How deep arrays and objects nest, strings skipped. Deeper bodies are
// refused before parsing: writing such a value back out would recurse once
// per level.
int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the escaped character, so the quote in \" does not end the string and brackets
            // after it are still ignored.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // One level past the limit settles the answer, so the scan stops and returns 65.
            if (deepest > kMaxNesting) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

HttpResponse Failure(int status, int code, const std::string& message) {
    Json body = {{"status", status}, {"reason_code", code}, {"status_message", message}};
    // Invalid UTF-8 in the message is replaced; the default handler would throw while the failure
    // reply is being written.
    return HttpResponse::Json(status, body.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace

// A missing header or another scheme gives an empty token, which SessionStore::Find refuses. The
// prefix must match exactly, case and space included.
std::string BearerToken(const HttpRequest& request) {
    auto header = request.Header("authorization");
    if (!header) return {};
    const std::string_view prefix = "Bearer ";
    if (!std::string_view(*header).starts_with(prefix)) return {};
    return header->substr(prefix.size());
}

BackendApi::BackendApi(BackendContext& ctx, RateLimiter& limiter) : _ctx(ctx), _limiter(limiter) {
    Add("script/run", [this](Call& call) { return RunScript(call); });
}

void BackendApi::Add(const std::string& name, Operation operation, bool needsSession, bool rawBody) {
    // Registering a name again replaces the earlier entry.
    _operations[name] = Entry{std::move(operation), needsSession, rawBody};
}

void BackendApi::AddScript(const std::string& name, Script script) { _scripts[name] = std::move(script); }

// Takes the database lock itself, for callers outside Handle; handlers already run with it held.
std::optional<std::string> BackendApi::ProfileOfSession(const std::string& token) {
    auto lock = _ctx.db.Lock();
    return _ctx.sessions.Find(token);
}

Json BackendApi::RunScript(Call& call) {
    const std::string name = fields::Text(call.body, "scriptName");
    auto it = _scripts.find(name);
    if (it == _scripts.end()) throw ApiError(404, reason::kUnknownOperation, "no script " + name);
    // Stands in when scriptData is absent or null, so a script receives an object in either case.
    // It is static because data keeps a pointer to it.
    static const Json empty = Json::object();
    const Json* data = &empty;
    if (auto found = call.body.find("scriptData"); found != call.body.end() && !found->is_null()) {
        if (!found->is_object()) throw ApiError(400, reason::kBadRequest, "field 'scriptData' must be an object");
        data = &*found;
    }
    ScriptResult result = it->second(call, *data);
    return Json{{"success", result.success}, {"response", std::move(result.response)}};
}

HttpResponse BackendApi::Handle(const HttpRequest& request) {
    const std::string_view prefix = "/api/";
    // Cuts the prefix off without checking it, so the caller must pass only paths under /api/. For
    // example, /api/chat/post becomes chat/post.
    const std::string name = request.path.substr(prefix.size());
    auto it = _operations.find(name);
    if (it == _operations.end()) return Failure(404, reason::kUnknownOperation, "no operation " + name);
    if (request.method != "POST") return Failure(405, reason::kBadRequest, "use POST");
    const Entry& entry = it->second;

    Call call{_ctx, request, Json::object(), {}};
    // An empty body leaves call.body as the empty object, so operations without required fields
    // need no body.
    if (!entry.rawBody && !request.body.empty()) {
        if (NestingDepth(request.body) > kMaxNesting) {
            return Failure(400, reason::kBadRequest, "the body nests deeper than 64 levels");
        }
        call.body = Json::parse(request.body, nullptr, false);
        if (call.body.is_discarded() || !call.body.is_object()) {
            return Failure(400, reason::kBadRequest, "the body must be a JSON object");
        }
    }

    // Taken after parsing, so a large body is not read while other requests wait for the database.
    auto lock = _ctx.db.Lock();
    try {
        if (entry.needsSession) {
            // Runs before the transaction opens, so the session is marked as used even if the
            // operation is then undone.
            auto profile = _ctx.sessions.Find(BearerToken(request));
            if (!profile) return Failure(401, reason::kSessionInvalid, "no valid session: sign in again");
            call.profileId = *profile;
        }
        // The prefixes keep profile ids and remote addresses from sharing a limit.
        const std::string limitKey = entry.needsSession ? "p:" + call.profileId : "a:" + request.remote;
        if (!_limiter.Allow(limitKey)) return Failure(429, reason::kTooManyRequests, "too many requests");

        Database::Transaction transaction(_ctx.db);
        Json data;
        try {
            data = entry.operation(call);
        } catch (const ApiError& error) {
            // The commit must come before the rethrow, because unwinding ends the transaction. The
            // outer catch then writes the reply.
            if (error.KeepChanges) transaction.Commit();
            throw;
        }
        transaction.Commit();
        Json reply = {{"status", 200}, {"data", std::move(data)}};
        return HttpResponse::Json(200, reply.dump(-1, ' ', false, Json::error_handler_t::replace));
    } catch (const ApiError& error) {
        return Failure(error.HttpStatus, error.ReasonCode, error.what());
    } catch (const std::exception& error) {
        // The detail goes to the log only; the caller gets a general message.
        LogLine("operation " + name + " failed: " + error.what());
        return Failure(500, reason::kInternal, "internal error");
    }
}

}  // namespace server
