#pragma once
// What the menu reads of the player's profile: the backend's user record and
// the avatar picture, when there is one.

#include "online/backend/records/UserDescription.h"
#include "platform/engine/render/Sprite.h"

#include <memory>

namespace online {

class IProfileManager {
public:
    virtual ~IProfileManager() = default;
    virtual const UserDescription& GetUser() = 0;
    virtual bool TryGetAvatar(std::shared_ptr<const platform::engine::Sprite>& sprite) = 0;
};

}  // namespace online
