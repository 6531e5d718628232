/*
 * Bridges the client's two callbacks for "script/run" to one promise, and builds the feedback mail
 * on that bridge. The data text is parsed before anything is sent, so bad data rejects without
 * reaching the backend. A settled call only means that the backend ran the request; the mail also
 * reads the script's own result from the reply.
 */
#include "online/backend/BrainCloudScriptExtensions.h"

#include "online/backend/BcResponseParser.h"
#include "online/backend/BrainCloudFailureException.h"
#include "online/backend/client/BackendClient.h"

#include <nlohmann/json.hpp>

namespace online {

platform::promise::Promise<std::string> BrainCloudScriptExtensions::RunScriptPromise(BackendClient& client,
                                                                                     const std::string& scriptName,
                                                                                     const std::string& data) {
    platform::promise::Promise<std::string> promise;
    nlohmann::json body = nlohmann::json::object();
    body["scriptName"] = scriptName;
    if (!data.empty()) {
        // With exceptions off, malformed text parses to a discarded value, which is no object
        // either, so "{" and "[1]" both end in the rejection below.
        nlohmann::json parsed = nlohmann::json::parse(data, nullptr, false);
        if (!parsed.is_object()) {
            promise.Reject(std::invalid_argument("The data of the cloud script " + scriptName + " is no JSON object"));
            return promise;
        }
        body["scriptData"] = std::move(parsed);
    } else {
        body["scriptData"] = nlohmann::json::object();
    }
    // Both callbacks hold copies of the promise that is returned, so settling a copy settles the
    // caller's.
    client.Call(
        "script/run", body.dump(), [promise](const std::string& reply) { promise.Resolve(reply); },
        [promise](std::int32_t status, std::int32_t code, const std::string& error) {
            // The callback gives status before code, while the exception takes code first.
            promise.Reject(BrainCloudFailureException(code, status, error));
        });
    return promise;
}

platform::promise::Promise<void> BrainCloudScriptExtensions::SendFeedbackMailPromise(BackendClient& client,
                                                                                    const std::string& subject,
                                                                                    const std::string& body) {
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    data["subject"] = subject;
    data["body"] = body;
    return RunScriptPromise(client, "service_send_mail", data.dump()).Then([](const std::string& reply) {
        // The throw inside Then is what turns a failed script result into a rejection.
        if (!BcResponseParser::ParseScriptResult(reply).success) throw std::runtime_error(reply);
    });
}

}  // namespace online
