/*
 * Remembers the profile's creation time by reading the backend facade at construction, at each
 * sign-in signal and at each query.
 */
#include "meta/store/ads/BackendProfileAge.h"

#include "online/backend/BackendManager.h"
#include "online/backend/BackendSignals.h"
#include "platform/signals/SignalBus.h"

namespace meta {

BackendProfileAge::BackendProfileAge(online::BackendManager& backendManager, platform::signals::SignalBus& signalBus)
    : _backendManager(backendManager) {
    Take();
    if (signalBus.IsDeclared<online::ServerApiLoadedSignal>()) {
        _signedIn = signalBus.Subscribe<online::ServerApiLoadedSignal>([this] { Take(); });
    }
}

void BackendProfileAge::Take() const {
    // Without authentication the old value stays, so a lost connection never turns a known time
    // back into none.
    if (_backendManager.IsAuthenticated) _known = _backendManager.AuthDescription.created;
}

std::optional<core::DateTime> BackendProfileAge::GetProfileCreated() const {
    Take();
    return _known;
}

}  // namespace meta
