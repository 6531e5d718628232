/*
 * Carries a friend's ids, progress and team as plain values; numbers left unset read as 0 and
 * texts as empty.
 */
#pragma once
// A social friend who plays.

#include "core/time/DateTime.h"

#include <cstdint>
#include <string>

namespace online {

struct FriendDescription {
    std::string external_id;
    std::string id;
    std::string name;
    std::int32_t last_level = 0;
    std::int32_t medal_count = 0;
    std::int32_t help_count = 0;
    core::DateTime last_active_at{};
    std::string team_id;
    std::string team_name;
};

}  // namespace online
