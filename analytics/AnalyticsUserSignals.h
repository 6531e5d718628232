#pragma once
// The analytics user properties follow the player's clan and backend user.
// Declared project-wide by AnalyticsInstaller.

#include "online/backend/records/TeamDescription.h"
#include "online/backend/records/UserDescription.h"

#include <optional>

namespace analytics {

struct AnalyticsSetTeamInfoSignal {
    std::optional<online::TeamDescription> Team;
};

// Fired by the profile once the player's backend user has been loaded.
struct AnalyticsSetUserInfoSignal {
    online::UserDescription User;
};

}  // namespace analytics
