#pragma once
// The platform games service's SDK as the game uses it: activation (with or
// without its debug log), the local user (authenticated flag, id, name,
// picture), the sign-in, and one-time server authorisation codes.
//
// Protocol: main thread only; callbacks run later on the main thread, once.
// The local user's picture arrives some frames after the sign-in: until then
// `image` is empty. A server code request answers the code the service gave
// (empty when it gave none or could not be asked).

#include "platform/image/Texture2D.h"

#include <functional>
#include <memory>
#include <string>

namespace platform::social {

struct GamesLocalUser {
    bool authenticated = false;
    std::string id;
    std::string userName;
    std::shared_ptr<const image::Texture2D> image;
};

class IGamesServiceSdk {
public:
    virtual ~IGamesServiceSdk() = default;

    virtual void Activate(bool debugLog) = 0;
    virtual bool IsActivated() const = 0;
    virtual const GamesLocalUser& localUser() const = 0;
    virtual void Authenticate(std::function<void(bool success)> callback) = 0;
    virtual void RequestServerSideAccess(bool forceRefreshToken, std::function<void(const std::string& code)> callback) = 0;
};

}  // namespace platform::social
