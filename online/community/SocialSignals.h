#pragma once
// The announcements of a social log-in change. The social log-in systems'
// installer declares them; until it exists SocialSignalsStandInInstaller
// does, project-wide.

namespace online {

// The Facebook log-in or the player's Facebook data changed.
struct FacebookLoginChangedSignal {};
// A social log-in started from the settings window succeeded, or a log-out ended.
struct SocialSystemLoginChangedSignal {};

}  // namespace online
