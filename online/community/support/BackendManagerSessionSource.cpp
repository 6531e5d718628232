/*
 * Passes on the backend manager's session id, or an empty string without a manager.
 */
#include "online/community/support/BackendManagerSessionSource.h"

#include "online/backend/BackendManager.h"

namespace online {

std::string BackendManagerSessionSource::GetBackendSessionId() const {
    return _backendManager != nullptr ? _backendManager->GetSessionId() : std::string();
}

}  // namespace online
