#pragma once
// The backend facade's session as IBackendSessionSource: the session of the
// facade's client while it is signed in, else empty (also without a facade).

#include "online/community/support/IBackendSessionSource.h"
#include "platform/di/Inject.h"

namespace online {

class BackendManager;

class BackendManagerSessionSource final : public IBackendSessionSource {
public:
    using Inject = platform::di::Inject<BackendManager*>;
    explicit BackendManagerSessionSource(BackendManager* backendManager) : _backendManager(backendManager) {}

    std::string GetBackendSessionId() const override;

private:
    BackendManager* _backendManager;
};

}  // namespace online
