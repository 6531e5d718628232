#pragma once
// Announcements of the community services; their holders reload. Nothing
// declares them until the community services' installer is built: senders
// fire them only where a bus has them.

namespace online {

// A social log-in or log-out finished.
struct SocialSystemLoginChangedSignal {};
// The leaderboard data changed.
struct LeaderboardUpdatedSignal {};
// The player's name, avatar or social log-in changed.
struct ProfileChangedSignal {};

}  // namespace online
