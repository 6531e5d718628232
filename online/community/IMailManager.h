#pragma once
// The player's inbox of server mails, as the game's other services and the
// home screen's inbox button see it.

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
    // The number of unread mails.
    virtual int GetUnreadCount() const { return 0; }
    // The unread mail of the highest Priority (the last in inbox order among
    // equals); the empty mail (InboxMessage::IsEmpty) when none is unread.
    virtual InboxMessage GetLastUnreadMessage() const { return {}; }
};

}  // namespace online
