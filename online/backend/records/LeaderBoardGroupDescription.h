#pragma once
// One page of a clans' leaderboard.

#include <cstdint>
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
    std::vector<LeaderBoardGroupEntry> entries;
};

}  // namespace online
