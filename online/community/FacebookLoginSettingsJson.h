#pragma once
// The stored form of the social log-in record (for sources: it pulls in the
// JSON library). Texture is not part of it.

#include "online/community/FacebookLoginSettings.h"
#include "platform/json/Json.h"

namespace online {
PLATFORM_JSON_RECORD_WITH_DEFAULT(FacebookFriend, Name, Id)
PLATFORM_JSON_RECORD_WITH_DEFAULT(FacebookLoginSettings, Username, Id, Email, AccessToken, IsFirstLogin, IsNameChanged,
                                  AvatarBase64, Friends)
}  // namespace online
