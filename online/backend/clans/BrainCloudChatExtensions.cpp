#include "online/backend/clans/BrainCloudChatExtensions.h"

#include "online/backend/BcResponseParser.h"
#include "online/backend/BrainCloudCall.h"

#include <nlohmann/json.hpp>

namespace online {

platform::promise::Promise<std::string> BrainCloudChatExtensions::ChatChannelGetIdPromise(BackendClient& client,
                                                                                         const std::string& groupId) {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["channelType"] = "gr";
    body["channelSubId"] = groupId;
    return BrainCloudCallPromise(client, "chat/get_channel_id", body.dump()).Then([](const std::string& reply) {
        const auto json = BcResponseParser::ReadReply(reply);
        const auto data = json.is_object() ? json.find("data") : json.end();
        if (data == json.end() || !data->is_object() || !data->contains("channelId") ||
            !(*data)["channelId"].is_string()) {
            throw BcResponseParseException("The channel reply has no data.channelId");
        }
        return (*data)["channelId"].get<std::string>();
    });
}

}  // namespace online
