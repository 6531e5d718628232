#pragma once
// IBackendProfileAge over the backend facade: the creation time of the
// profile from the facade's authentication result, taken whenever a sign-in
// has succeeded (the boot's taken over before this exists, each later one
// announced by ServerApiLoadedSignal) and kept when the connection later
// drops or the network turns to Error: the profile stays as old as it was.

#include "meta/store/ads/IBackendProfileAge.h"
#include "platform/di/Inject.h"
#include "platform/signals/SubscriptionToken.h"

namespace online {
class BackendManager;
}
namespace platform::signals {
class SignalBus;
}

namespace meta {

class BackendProfileAge final : public IBackendProfileAge {
public:
    using Inject = platform::di::Inject<online::BackendManager&, platform::signals::SignalBus&>;
    BackendProfileAge(online::BackendManager& backendManager, platform::signals::SignalBus& signalBus);

    std::optional<core::DateTime> GetProfileCreated() const override;

private:
    void Take() const;

    online::BackendManager& _backendManager;
    mutable std::optional<core::DateTime> _known;
    platform::signals::SubscriptionToken _signedIn;
};

}  // namespace meta
