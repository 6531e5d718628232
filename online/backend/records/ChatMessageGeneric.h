#pragma once
// The base of the clan chat message kinds. CompareTo orders by creation time
// (earlier first) and puts a missing message first (-1); ToString is the log
// form the kinds extend.

#include "online/backend/records/IChatMessageDescription.h"

#include <string>
#include <utility>

namespace online {

class ChatMessageGeneric : public IChatMessageDescription {
public:
    ~ChatMessageGeneric() override = default;

    virtual std::string ToString() const;
    ChatMessageUtilM Message() const override { return message_info; }
    ChatMessageUtilU User() const override { return user_info; }
    virtual int CompareTo(const IChatMessageDescription* other) const;

protected:
    ChatMessageGeneric(ChatMessageUtilM message, ChatMessageUtilU user)
        : message_info(std::move(message)), user_info(std::move(user)) {}

    ChatMessageUtilM message_info;
    ChatMessageUtilU user_info;
};

}  // namespace online
