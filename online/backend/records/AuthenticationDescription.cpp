#include "online/backend/records/AuthenticationDescription.h"

#include "online/backend/BrainCloudHelpers.h"

#include <algorithm>

namespace online {

bool AuthenticationDescription::IsIdentityExists(AuthenticationType type) const {
    return std::find(Identities.begin(), Identities.end(), type) != Identities.end();
}

std::string AuthenticationDescription::ToString() const {
    return "User: " + userDescription.ToString() + ",\n" + "Auth type: " + core::EnumToString(currentAuthType) + ",\n" +
           "Location: " + locationInfo.ToString() + ",\n" + "Created: " + BrainCloudHelpers::ToText(created) +
           ", last login: " + BrainCloudHelpers::ToText(lastLogin) +
           ", previous login: " + BrainCloudHelpers::ToText(previousLogin);
}

}  // namespace online
