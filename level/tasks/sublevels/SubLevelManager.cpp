#include "level/tasks/sublevels/SubLevelManager.h"

namespace level {

ESubLevelType SubLevelManager::SubLevelTypeForHeight(float y) {
    constexpr float kTop = -9.0f;
    constexpr float kBand = 18.0f;
    constexpr int kLowest = static_cast<int>(ESubLevelType::SubDown5);
    if (y >= kTop) return ESubLevelType::Main;
    for (int floor = 1; floor < kLowest; ++floor) {
        if (y >= kTop - kBand * static_cast<float>(floor)) return static_cast<ESubLevelType>(floor);
    }
    return ESubLevelType::SubDown5;
}

}  // namespace level
