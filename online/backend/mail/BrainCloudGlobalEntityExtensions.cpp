#include "online/backend/mail/BrainCloudGlobalEntityExtensions.h"

#include "online/backend/BcResponseParser.h"
#include "online/backend/BrainCloudScriptExtensions.h"

#include <nlohmann/json.hpp>

namespace online {

platform::promise::Promise<std::vector<MailDescription>> BrainCloudGlobalEntityExtensions::InternalMailGetPromise(
    BackendClient& client, const UserDescription& user, const std::string& teamId, const std::string& language,
    const std::string& country) {
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    data["profileId"] = user.id;
    data["lastLevel"] = user.last_level;
    data["groupId"] = teamId;
    data["language"] = language;
    data["country"] = country;
    return BrainCloudScriptExtensions::RunScriptPromise(client, "mail/mail_get", data.dump())
        .Then([](const std::string& reply) { return BcResponseParser::ParseInternalMails(reply); });
}

platform::promise::Promise<void> BrainCloudGlobalEntityExtensions::InternalMailDeletePromise(BackendClient& client,
                                                                                           const std::string& mailId) {
    nlohmann::ordered_json data = nlohmann::ordered_json::object();
    data["entityId"] = mailId;
    return BrainCloudScriptExtensions::RunScriptPromise(client, "mail/mail_delete", data.dump())
        .Then([](const std::string&) {});
}

}  // namespace online
