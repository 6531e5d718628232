#pragma once
// A clan join request shown in the clan chat.

#include "online/backend/records/ChatMessageGeneric.h"

namespace online {

class ChatMessageRequestJoin final : public ChatMessageGeneric {
public:
    ChatMessageRequestJoin(ChatMessageUtilM message, ChatMessageUtilU user)
        : ChatMessageGeneric(std::move(message), std::move(user)) {}
};

}  // namespace online
