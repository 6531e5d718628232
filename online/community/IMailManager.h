#pragma once
// The player's inbox of server mails.

#include "online/community/InboxMessage.h"

#include <string>

namespace online {

class IMailManager {
public:
    virtual ~IMailManager() = default;
    // Appends the mail unless one with the same MailID is there, stores the
    // inbox in the profile and asks for a save at the end of the frame.
    virtual void AddMessageIntoInbox(InboxMessage message) = 0;
    // Removes every mail with that MailID (none: nothing changes).
    virtual void RemoveWithId(const std::string& id) = 0;
};

}  // namespace online
