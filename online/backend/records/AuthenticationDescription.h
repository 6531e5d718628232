#pragma once
// The result of one backend log-in, held by the boot sign-in and by the
// backend facade: the player, how he signed in, his location and service
// switches, the outside identities on his profile and the cloud save entity
// in use (empty until one is found or made).

#include "app/access/SDKAvailabilityManager.h"
#include "core/time/DateTime.h"
#include "online/backend/records/AuthenticationType.h"
#include "online/backend/records/LocationDescription.h"
#include "online/backend/records/UserDescription.h"

#include <string>
#include <vector>

namespace online {

struct AuthenticationDescription {
    std::string saveEntityId;
    AuthenticationType currentAuthType = AuthenticationType::Anonymous;
    UserDescription userDescription;
    LocationDescription locationInfo;
    app::SDKAvailabilityDescription sdkAvailabilitiesDescription;
    std::vector<AuthenticationType> Identities;
    core::DateTime created{};
    core::DateTime lastLogin{};
    core::DateTime previousLogin{};

    bool IsIdentityExists(AuthenticationType type) const;
    std::string ToString() const;
};

}  // namespace online
