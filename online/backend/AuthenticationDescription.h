#pragma once
// What the backend sign-in leaves behind for the rest of the game: the
// signed-in user, how they signed in, and the cloud save entity in use.

#include <cstdint>
#include <string>

namespace online {

enum class EAuthType : int { None = 0, Anonymous = 1 };

struct UserDescription {
    std::string id;
    std::int32_t last_level = 0;
};

struct AuthenticationDescription {
    std::string saveEntityId;
    EAuthType currentAuthType = EAuthType::None;
    UserDescription userDescription;
};

}  // namespace online
