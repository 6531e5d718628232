#pragma once
// The customer-support service as the screens use it: its questions screen,
// the count of support messages waiting for the player, and tickets.
// CreateIssue resolves true when the service accepted the ticket and false
// otherwise (refused, not reachable, or stopped by a newer ticket); it
// never rejects.

#include "platform/promise/Promise.h"

#include <string>

namespace online {

// The count of waiting support messages may have changed; ask GetNotificationCount.
struct HelpshiftNotificationUpdatedSignal {};

class IHelpshiftSystem {
public:
    virtual ~IHelpshiftSystem() = default;
    // Opens the questions screen; the waiting count drops to 0.
    virtual void ShowFAQs() = 0;
    virtual int GetNotificationCount() const = 0;
    virtual platform::promise::Promise<bool> CreateIssue(const std::string& title, const std::string& message) = 0;
};

}  // namespace online
