/*
 * Adds the written text to the shared message parts, for reading and for the log.
 */
#pragma once
// A text message of the clan chat.

#include "online/backend/records/ChatMessageGeneric.h"

namespace online {

class ChatMessageText final : public ChatMessageGeneric {
public:
    ChatMessageText(ChatMessageUtilM message, ChatMessageUtilU user, std::string messageText)
        : ChatMessageGeneric(std::move(message), std::move(user)), text(std::move(messageText)) {}

    // The reference is valid only while the message lives.
    const std::string& Text() const { return text; }
    std::string ToString() const override;

private:
    std::string text;
};

}  // namespace online
