#pragma once
// IBackendProfileAge over the backend facade: the creation time of the
// profile from the facade's authentication result once a sign-in has
// succeeded, kept when the connection later drops (the profile stays as old
// as it was).

#include "meta/store/ads/IBackendProfileAge.h"
#include "platform/di/Inject.h"

namespace online {
class BackendManager;
}

namespace meta {

class BackendProfileAge final : public IBackendProfileAge {
public:
    using Inject = platform::di::Inject<online::BackendManager&>;
    explicit BackendProfileAge(online::BackendManager& backendManager) : _backendManager(backendManager) {}

    std::optional<core::DateTime> GetProfileCreated() const override;

private:
    online::BackendManager& _backendManager;
    mutable std::optional<core::DateTime> _known;
};

}  // namespace meta
