#pragma once
// What the leaderboard service fires beyond the profile's signals: a medal
// sending confirmed by the backend, with the player's new total. Declared
// project-wide by AnalyticsInstaller, whose user properties follow it.

#include <cstdint>

namespace online {

struct MedalUpdatedSignal {
    std::int64_t MedalCount = 0;
};

}  // namespace online
