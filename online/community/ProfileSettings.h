#pragma once
// The player's own profile record ("profile_settings"; a missing value reads
// as a new record). Texture, the decoded avatar, is held in memory only.

#include "platform/image/Texture2D.h"

#include <memory>
#include <string>

namespace online {

struct ProfileSettings {
    std::string Name;
    // A picture file in Base64 from older saves; emptied once moved to the avatar file.
    std::string AvatarBase64;
    bool IsCustomName = false;
    std::shared_ptr<const platform::image::Texture2D> Texture;
};

// Designer record of the profile's installer; the name rules are the clan
// service's, so nothing reads it.
struct ProfileBalanceSettings {
    std::string AllowedCharactersMask = "[0-9a-zA-Z-_.]";
};

}  // namespace online
