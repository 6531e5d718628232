#pragma once
// The field-by-field JSON form of the SDK switchboard, as the profile stores
// it. Include only where the JSON library is wanted.

#include "app/access/SDKAvailabilityManager.h"
#include "platform/json/Json.h"

namespace app {

PLATFORM_JSON_RECORD_WITH_DEFAULT(SDKAvailabilityInfo, name, enabled)
PLATFORM_JSON_RECORD_WITH_DEFAULT(SDKAvailabilityDescription, SdkAvailabilities)

}  // namespace app
