#pragma once
// The hosted backend's request entry: POST /api/<service>/<operation> with a
// JSON body (server/README.md, "Backend wire"). It finds the operation,
// checks the session behind "Authorization: Bearer <token>" where the
// operation needs one, bounds the caller's request rate, runs the operation
// under the database lock in one transaction, and writes the envelope:
// {"status":200,"data":...} or {"status":<http>,"reason_code":...,
// "status_message":...}. Cloud scripts are the operation "script/run".

#include "server/backend/BackendContext.h"
#include "server/http/HttpMessage.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <unordered_map>

namespace server {

class RateLimiter;

struct Call {
    BackendContext& ctx;
    const HttpRequest& request;
    nlohmann::json body;
    // The signed-in caller; empty for the sign-in operations.
    std::string profileId;
};

struct ScriptResult {
    bool success = true;
    nlohmann::json response = nlohmann::json::object();
};

class BackendApi {
public:
    using Operation = std::function<nlohmann::json(Call&)>;
    using Script = std::function<ScriptResult(Call&, const nlohmann::json& data)>;

    BackendApi(BackendContext& ctx, RateLimiter& limiter);

    // `rawBody`: the body is bytes (an upload), not JSON.
    void Add(const std::string& name, Operation operation, bool needsSession = true, bool rawBody = false);
    void AddScript(const std::string& name, Script script);

    HttpResponse Handle(const HttpRequest& request);
    std::optional<std::string> ProfileOfSession(const std::string& token);

private:
    struct Entry {
        Operation operation;
        bool needsSession;
        bool rawBody;
    };
    nlohmann::json RunScript(Call& call);

    BackendContext& _ctx;
    RateLimiter& _limiter;
    std::unordered_map<std::string, Entry> _operations;
    std::unordered_map<std::string, Script> _scripts;
};

// The bearer token of a request, or empty.
std::string BearerToken(const HttpRequest& request);

}  // namespace server
