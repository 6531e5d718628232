/*
 * Posts one queued query and judges the reply by its error flag. The parameters are first checked
 * for reserved names, then the query is marked as sent, the client's own fields are appended and
 * WebQuery::QueryJSON does the transport.
 */
#include "online/web/UniversalQuery.h"

#include "core/logging/LogSystem.h"
#include "online/web/ServerApi.h"
#include "online/web/WebQuery.h"
#include "online/web/WebQueryExceptions.h"
#include "platform/json/Json.h"

#include <stdexcept>

namespace online {

// The switch has no default, so a value it does not list falls through to the throw; a new query
// type needs its own case here.
std::string QueryTypeExtension::ParamFormat(EQueryType type) {
    switch (type) {
        case EQueryType::Unknown: return "";
        case EQueryType::PassLevel: return "level={0}";
    }
    throw std::invalid_argument("For new query type not implemented params format");
}

platform::promise::Promise<void> UniversalQuery::SendQuery(platform::engine::Behaviour& runner,
                                                           const std::string& baseUrl, const std::string& accessToken,
                                                           const std::shared_ptr<online::Query>& query) {
    // This check comes before Send, so a refused query keeps the state it had.
    for (const char* key : {"access_token", "api_version"}) {
        if (query->Parameters.contains(key)) {
            const std::string message = "[QUERY] Query " + query->Url + " refused: its parameters hold \"" + key +
                                        "\", which the client adds itself";
            core::LogSystem::Error(message);
            return platform::promise::Promise<void>::Rejected(QueryRefusedException(message));
        }
    }
    query->Send();
    // The parameters are copied, so later changes to the query do not alter the request.
    WebFields fields(query->Parameters.begin(), query->Parameters.end());
    fields.emplace_back("access_token", accessToken);
    fields.emplace_back("api_version", std::to_string(ServerApi::ApiVersion));
    return WebQuery::QueryJSON(runner, baseUrl + "/" + query->Url, std::move(fields))
        .Then([](const platform::json::Json& reply) {
            if (!reply.is_object()) return;
            auto error = reply.find("error");
            // Only a boolean true counts as failure: {"error": 1} or {"error": "true"} resolves
            // like a reply without the key.
            if (error == reply.end() || !error->is_boolean() || !error->get<bool>()) return;
            throw WebQueryException(platform::json::Optional<std::string>(reply, "errorMessage", "", "web service reply"));
        });
}

}  // namespace online
