#pragma once
// The stored form of the support service's settings (for sources and
// installers: it pulls in the JSON library). Every field must be present.

#include "online/community/support/HelpshiftSettings.h"
#include "platform/json/Json.h"

namespace online {
PLATFORM_JSON_RECORD(HelpshiftSettings, ApiKey, DomainName, AppId, ApiUrl, TokenRead, TokenWrite)
}  // namespace online
