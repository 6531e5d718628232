#pragma once
// The three boards of the leaderboard page, chosen by its list tabs.

#include <string_view>

namespace ui {

enum class ELeaderboardTab : int { Users = 0, Teams = 1, Facebook = 2 };

// "users", "teams" or "facebook": the end of the tab's label key.
constexpr std::string_view LeaderboardTabName(ELeaderboardTab tab) {
    switch (tab) {
        case ELeaderboardTab::Users: return "users";
        case ELeaderboardTab::Teams: return "teams";
        case ELeaderboardTab::Facebook: return "facebook";
    }
    return "users";
}

}  // namespace ui
