#pragma once
// The class-wide sign-in state of the backend, set by the boot before any
// container exists and taken over later by the backend manager.
//
// Authenticate signs in anonymously through Wrapper; on success it sets
// AuthDescription and IsAuthenticated. The returned promise always resolves
// (with the outcome) so the caller never has to handle a rejection; a failed
// attempt is logged here. Reset (tests) forgets everything.

#include "online/backend/AuthenticationDescription.h"
#include "online/backend/IBootBackendClient.h"
#include "platform/log/Debug.h"
#include "platform/promise/Promise.h"

#include <exception>
#include <memory>

namespace online {

class BrainCloudInitializer {
public:
    static inline bool IsAuthenticated = false;
    static inline std::shared_ptr<IBootBackendClient> Wrapper;
    static inline AuthenticationDescription AuthDescription;

    static platform::promise::Promise<bool> Authenticate() {
        using P = platform::promise::Promise<bool>;
        if (!Wrapper) {
            platform::log::Debug::LogWarning("[BrainCloudInitializer] No backend client, sign-in skipped");
            return P::Resolved(false);
        }
        return Wrapper->AuthenticateAnonymous()
            .Then([](const AuthenticationDescription& description) {
                AuthDescription = description;
                AuthDescription.currentAuthType = EAuthType::Anonymous;
                IsAuthenticated = true;
                return true;
            })
            .Catch([](std::exception_ptr error) {
                platform::log::Debug::LogException(error, "BrainCloudInitializer");
                return false;
            });
    }

    static void Reset() {
        IsAuthenticated = false;
        Wrapper.reset();
        AuthDescription = AuthenticationDescription{};
    }
};

}  // namespace online
