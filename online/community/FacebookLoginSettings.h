#pragma once
// The saved record of the social-network log-in ("fb_data", read and written
// through ISaveStorage::GetFacebookLoginSettings / SetFacebookLoginSettings;
// a profile without it reads as a new record). The access token lives in the
// credential storage: the stored field stays empty. Texture is held in
// memory only and never stored.

#include "platform/image/Texture2D.h"

#include <memory>
#include <string>
#include <vector>

namespace online {

struct FacebookFriend {
    std::string Name;
    std::string Id;
};

struct FacebookLoginSettings {
    std::string Username = "Name";
    std::string Id;
    std::string Email;
    std::string AccessToken;
    bool IsFirstLogin = true;
    bool IsNameChanged = false;
    // Filled only by older saves; the profile moves the picture into the avatar file.
    std::string AvatarBase64;
    std::shared_ptr<const platform::image::Texture2D> Texture;
    std::vector<FacebookFriend> Friends;
};

}  // namespace online
