#pragma once
// One social log-in system (a social network, a platform games service).
// Login resolves once the log-in and the attachment of the identity to the
// backend profile have ended, Logout once the log-out has; both reject with
// the failure. Main thread only; the promises settle there.

#include "online/backend/records/AuthenticationType.h"
#include "platform/promise/Promise.h"

namespace online {

class ISocialSystem {
public:
    virtual ~ISocialSystem() = default;
    virtual platform::promise::Promise<void> Login() = 0;
    virtual platform::promise::Promise<void> Logout() = 0;
    virtual bool IsLogged() const = 0;
    // The identity is attached to the backend profile.
    virtual bool IsAttached() const = 0;
    virtual AuthenticationType GetApiType() const = 0;
};

}  // namespace online
