#pragma once
// The player's inbox of server mails.

#include "online/community/InboxMessage.h"

#include <stdexcept>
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
    // The number of unread mails.
    virtual int GetUnreadCount() const { return 0; }
    // The unread mail of the highest Priority (the last in inbox order among
    // equals); throws std::out_of_range when no mail is unread.
    virtual InboxMessage GetLastUnreadMessage() const { throw std::out_of_range("no unread mail"); }
};

}  // namespace online
