#pragma once
// The read interface of one clan chat message, whatever its kind.

#include "online/backend/records/ChatMessageUtil.h"

namespace online {

class IChatMessageDescription {
public:
    virtual ~IChatMessageDescription() = default;
    virtual ChatMessageUtilM Message() const = 0;
    virtual ChatMessageUtilU User() const = 0;
};

}  // namespace online
