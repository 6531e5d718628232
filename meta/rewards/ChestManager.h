#pragma once
// The chests as the level timer reads them: the built-in capacity of one star
// of the win-star chest. Stand-in until chests are built: capacities set per
// level index, 0 where none is set.

#include <map>
#include <vector>

namespace meta {

class ChestManager {
public:
    int GetWinStarChestStarCapacity(int levelIndex, int starIndex) const {
        const auto found = WinStarCapacities.find(levelIndex);
        if (found == WinStarCapacities.end() || starIndex < 0 ||
            starIndex >= static_cast<int>(found->second.size())) {
            return 0;
        }
        return found->second[starIndex];
    }

    std::map<int, std::vector<int>> WinStarCapacities;
};

}  // namespace meta
