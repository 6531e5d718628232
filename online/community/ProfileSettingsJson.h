#pragma once
// The stored form of the profile record (for sources: it pulls in the JSON
// library). Texture is not part of it.

#include "online/community/ProfileSettings.h"
#include "platform/json/Json.h"

namespace online {
PLATFORM_JSON_RECORD_WITH_DEFAULT(ProfileSettings, Name, AvatarBase64, IsCustomName)
PLATFORM_JSON_RECORD_WITH_DEFAULT(ProfileBalanceSettings, AllowedCharactersMask)
}  // namespace online
