#pragma once
// A help request of the clan chat: how much help was asked, how much was
// taken, and the profile ids of the clan mates who helped.

#include "online/backend/records/ChatMessageGeneric.h"

#include <cstdint>
#include <vector>

namespace online {

class ChatMessageHelp final : public ChatMessageGeneric {
public:
    ChatMessageHelp(ChatMessageUtilM message, ChatMessageUtilU user, std::int32_t helpCount, std::int32_t helpTaken,
                    std::vector<std::string> fromUsers)
        : ChatMessageGeneric(std::move(message), std::move(user)),
          help_count(helpCount),
          help_taken(helpTaken),
          from_users(std::move(fromUsers)) {}

    std::int32_t HelpCount() const { return help_count; }
    std::int32_t HelpTaken() const { return help_taken; }
    const std::vector<std::string>& FromUsers() const { return from_users; }
    std::string ToString() const override;

private:
    std::int32_t help_count;
    std::int32_t help_taken;
    std::vector<std::string> from_users;
};

}  // namespace online
