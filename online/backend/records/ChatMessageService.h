#pragma once
// A service note of the clan chat (a clan made, a member joined, left, was
// banned, a new owner); CustomData is the note's own JSON object.

#include "online/backend/records/ChatMessageGeneric.h"
#include "platform/json/JsonFwd.h"

#include <memory>

namespace online {

class ChatMessageService final : public ChatMessageGeneric {
public:
    ChatMessageService(ChatMessageUtilM message, ChatMessageUtilU user, EServiceChatMessageType serviceType,
                       std::shared_ptr<const platform::json::Json> customData)
        : ChatMessageGeneric(std::move(message), std::move(user)),
          service_type(serviceType),
          custom_data(std::move(customData)) {}

    EServiceChatMessageType ServiceType() const { return service_type; }
    // The note's object of text keys; nullptr when it had none.
    const std::shared_ptr<const platform::json::Json>& CustomData() const { return custom_data; }
    std::string ToString() const override;

private:
    EServiceChatMessageType service_type;
    std::shared_ptr<const platform::json::Json> custom_data;
};

}  // namespace online
