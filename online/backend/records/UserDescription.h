#pragma once
// A player as the backend knows him. GetScore is the leaderboard score
// (level plus medals, saturating at the 32-bit bounds); CompareTo orders by
// medals, then by level, ascending, and puts a missing user first (-1).

#include "core/time/DateTime.h"
#include "online/community/EClanRole.h"

#include <cstdint>
#include <string>

namespace online {

struct UserDescription {
    std::string id;
    std::int32_t last_level = 0;
    std::int32_t medal_count = 0;
    std::string name;
    core::DateTime last_active_at{};
    std::int32_t help_count = 0;
    std::string avatar_base64;
    std::string avatar_url;
    std::string team_id;
    std::string team_name;
    EClanRole team_role = EClanRole::NONE;

    std::int32_t GetScore() const;
    int CompareTo(const UserDescription* other) const;
    std::string ToString() const;
};

}  // namespace online
