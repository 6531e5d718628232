#pragma once
// The customer-support service: its FAQ screen, the unread message count and
// tickets. CreateIssue resolves true when the ticket was created, false when
// the service refused it, and rejects when it could not be asked.

#include "platform/promise/Promise.h"

#include <string>

namespace online {

// The unread reply count of the support service changed.
struct HelpshiftNotificationUpdatedSignal {};

class IHelpshiftSystem {
public:
    virtual ~IHelpshiftSystem() = default;
    // Opens the FAQ screen; the unread count drops to 0.
    virtual void ShowFAQs() = 0;
    virtual int GetNotificationCount() const = 0;
    virtual platform::promise::Promise<bool> CreateIssue(const std::string& title, const std::string& message) = 0;
};

}  // namespace online
