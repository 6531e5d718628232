#pragma once
// One social log-in system (the social network, the platform games
// service), as the rest of the game uses it.
//
// Login and Logout start their sequences; each promise rejects only when
// the sequence cannot start (one already runs, or the network refuses to
// begin) and otherwise resolves when the sequence has ended, whatever its
// steps did: callers then read IsLogged and IsAttached. IsAttached is also
// true while the player is only logged in with the network. Main thread
// only; the promises settle there.

#include "online/backend/records/AuthenticationType.h"
#include "platform/promise/Promise.h"

#include <string>

namespace online {

class ISocialSystem {
public:
    virtual ~ISocialSystem() = default;
    virtual platform::promise::Promise<void> Login() = 0;
    virtual platform::promise::Promise<void> Logout() = 0;
    virtual std::string GetLeaderBoardId() const = 0;
    virtual void LogStatus() = 0;
    virtual bool IsLogged() const = 0;
    virtual bool IsAttached() const = 0;
    virtual AuthenticationType GetApiType() const = 0;
};

}  // namespace online
