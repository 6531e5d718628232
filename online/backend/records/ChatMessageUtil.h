#pragma once
// The two value parts of every clan chat message, copied, never shared: what
// the message is (ChatMessageUtilM) and who sent it (ChatMessageUtilU).

#include "core/time/DateTime.h"
#include "online/backend/records/ChatMessageTypes.h"

#include <string>

namespace online {

struct ChatMessageUtilM {
    std::string channel_id;
    std::string id;
    EChatMessageType type = EChatMessageType::Service;
    core::DateTime created_at{};
};

struct ChatMessageUtilU {
    std::string id;
    std::string name;
    std::string avatar;
};

}  // namespace online
