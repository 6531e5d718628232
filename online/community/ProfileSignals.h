#pragma once
// Signals the profile's installer declares: the player's name, avatar or
// social log-in changed; the leaderboard scope or data changed.

namespace online {

struct ProfileChangedSignal {};
struct LeaderboardUpdatedSignal {};

}  // namespace online
