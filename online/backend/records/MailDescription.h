#pragma once
// One server mail of the inbox. Field names are the web service's keys.

#include "core/time/DateTime.h"
#include "online/backend/records/MailProperties.h"
#include "online/community/InboxMessage.h"

#include <cstdint>
#include <string>
#include <vector>

namespace online {

struct MailDescription {
    std::string mail_id;
    std::string title;
    std::string body;
    std::string signature;
    std::vector<InboxMessageGift> gifts;
    std::string url;
    std::string urlLabel;
    std::string reward_name;
    std::int32_t reward_count = 0;
    std::int32_t lifetime = 0;
    std::int32_t priority = 0;
    bool autorun = false;
    MailProperties properties;
    core::DateTime message_send_time{};
};

}  // namespace online
