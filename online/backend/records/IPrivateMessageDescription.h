#pragma once
// The read interface of one private message (clan join requests and their
// answers travel as such).

#include "core/text/EnumInfo.h"
#include "core/time/DateTime.h"

#include <string>

namespace online {

enum class EPrivateMessageType : int { SimpleMessage = 0, TeamJoinRequest = 1, TeamJoinResponse = 2 };

class IPrivateMessageDescription {
public:
    virtual ~IPrivateMessageDescription() = default;
    virtual std::string GetMessageBox() const = 0;
    virtual std::string GetMessageId() const = 0;
    virtual std::string GetFromUserId() const = 0;
    virtual std::string GetFromUserName() const = 0;
    virtual EPrivateMessageType GetMessageType() const = 0;
    virtual std::string GetSubject() const = 0;
    virtual std::string GetText() const = 0;
    virtual core::DateTime GetCreatedAt() const = 0;
};

}  // namespace online

CORE_ENUM_MEMBERS(online::EPrivateMessageType, SimpleMessage, TeamJoinRequest, TeamJoinResponse)
