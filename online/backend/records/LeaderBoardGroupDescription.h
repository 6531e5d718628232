#pragma once
// One page of a clans' leaderboard.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace online {

struct LeaderBoardGroupEntry {
    std::string group_id;
    std::int32_t score = 0;
    std::string name;
};

struct LeaderBoardGroupDescription {
    std::string board_id;
    // Unset for a board that does not exist (an existing empty board has an empty list).
    std::optional<std::vector<LeaderBoardGroupEntry>> entries;
};

}  // namespace online
