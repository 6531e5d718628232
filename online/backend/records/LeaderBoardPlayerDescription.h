#pragma once
// One page of a players' leaderboard.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace online {

struct LeaderBoardPlayerEntry {
    std::string user_id;
    std::int32_t rank = 0;
    std::int32_t score = 0;
    std::int32_t level = 0;
    std::int32_t medals = 0;
    std::string name;
    std::string avatar;
    std::string team_id;
    std::string team_name;
};

struct LeaderBoardPlayerDescription {
    std::string board_id;
    // Unset for a board that does not exist (an existing empty board has an empty list).
    std::optional<std::vector<LeaderBoardPlayerEntry>> entries;
};

}  // namespace online
