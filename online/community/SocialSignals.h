#pragma once
// The announcements of a social log-in change, declared by the social
// log-in systems' installer (social/SocialSystemInstaller.h).

namespace online {

// The Facebook log-in or the player's Facebook data changed.
struct FacebookLoginChangedSignal {};
// A social log-in started from the settings window succeeded, or a log-out ended.
struct SocialSystemLoginChangedSignal {};

}  // namespace online
