#pragma once
// How a backend log-in was made; also the kinds of outside identity a
// backend profile can carry.

#include "core/text/EnumInfo.h"

namespace online {

enum class AuthenticationType : int { Anonymous = 0, Facebook = 1, GooglePlay = 2, GameCenter = 3, Apple = 4, Steam = 5 };

}  // namespace online

CORE_ENUM_MEMBERS(online::AuthenticationType, Anonymous, Facebook, GooglePlay, GameCenter, Apple, Steam)
