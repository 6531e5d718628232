/*
 * Builds the log texts of the chat message kinds and orders messages by time; the service, text
 * and help kinds start from the base text and add their own lines.
 */
#include "online/backend/records/ChatMessageGeneric.h"

#include "online/backend/records/ChatMessageHelp.h"
#include "online/backend/records/ChatMessageService.h"
#include "online/backend/records/ChatMessageText.h"

namespace online {

std::string ChatMessageGeneric::ToString() const {
    return "\nChannel id: " + message_info.channel_id + ",\nMessage id: " + message_info.id +
           ",\nUser id: " + user_info.id + ",\nUser name: " + user_info.name + ",\n";
}

// A message made at 10:00 gives -1 against one made at 10:05, and 1 the other way round. A null
// other also gives -1, so this message then counts as the lesser.
int ChatMessageGeneric::CompareTo(const IChatMessageDescription* other) const {
    if (other == nullptr) return -1;
    const core::DateTime theirs = other->Message().created_at;
    if (message_info.created_at == theirs) return 0;
    return message_info.created_at < theirs ? -1 : 1;
}

std::string ChatMessageService::ToString() const {
    return ChatMessageGeneric::ToString() + "\nService type: " + core::EnumToString(service_type);
}

std::string ChatMessageText::ToString() const { return ChatMessageGeneric::ToString() + "\nMessage text: " + text; }

std::string ChatMessageHelp::ToString() const {
    std::string givers;
    for (const std::string& user : from_users) {
        // No comma is added while the list is still empty, so two helpers give "a, b".
        if (!givers.empty()) givers += ", ";
        givers += user;
    }
    return ChatMessageGeneric::ToString() + "\nHelp count: " + std::to_string(help_count) + " " +
           "\nFrom users: " + givers;
}

}  // namespace online
