#include "meta/store/ads/BackendProfileAge.h"

#include "online/backend/BackendManager.h"

namespace meta {

std::optional<core::DateTime> BackendProfileAge::GetProfileCreated() const {
    if (_backendManager.IsAuthenticated) _known = _backendManager.AuthDescription.created;
    return _known;
}

}  // namespace meta
