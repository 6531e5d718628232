/*
 * Implements the private message interface as a plain value holder: the constructor fills the
 * fields and the getters hand them out.
 */
#pragma once
// One private message of the message box, set whole at construction.

#include "online/backend/records/IPrivateMessageDescription.h"

#include <utility>

namespace online {

class PrivateMessageDescription final : public IPrivateMessageDescription {
public:
    // The texts are taken by value and moved into the fields, so a caller that passes temporaries
    // pays for no extra copy. Nothing is checked: empty texts are kept as given.
    PrivateMessageDescription(std::string messageBox, std::string messageId, std::string fromId, std::string fromName,
                              EPrivateMessageType messageType, std::string messageSubject, std::string messageText,
                              core::DateTime createdAt)
        : message_box(std::move(messageBox)),
          message_id(std::move(messageId)),
          from_user_id(std::move(fromId)),
          from_user_name(std::move(fromName)),
          type(messageType),
          subject(std::move(messageSubject)),
          text(std::move(messageText)),
          created_at(createdAt) {}

    // The text getters return copies, as the interface asks, so a result stays valid after the
    // message is destroyed.
    std::string GetMessageBox() const override { return message_box; }
    std::string GetMessageId() const override { return message_id; }
    std::string GetFromUserId() const override { return from_user_id; }
    std::string GetFromUserName() const override { return from_user_name; }
    EPrivateMessageType GetMessageType() const override { return type; }
    std::string GetSubject() const override { return subject; }
    std::string GetText() const override { return text; }
    core::DateTime GetCreatedAt() const override { return created_at; }

private:
    // No setter changes these after construction.
    std::string message_box;
    std::string message_id;
    std::string from_user_id;
    std::string from_user_name;
    EPrivateMessageType type;
    std::string subject;
    std::string text;
    core::DateTime created_at;
};

}  // namespace online
