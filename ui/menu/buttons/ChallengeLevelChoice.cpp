/*
 * Maps a challenge number to a level by arithmetic alone, so the same number and settings give the
 * same level. Choose walks the candidates, Loop keeps each step inside the half-open range and
 * Passes judges each one. When the walk finds nothing, a plain scan from the bottom of the range
 * takes over.
 */
#include "ui/menu/buttons/ChallengeLevelChoice.h"

#include "core/logging/LogSystem.h"

#include <algorithm>
#include <string>

namespace ui {

int ChallengeLevelChoice::Loop(long long value, int min, int max) {
    const long long span = static_cast<long long>(max) - min;
    // In C++ the remainder takes the sign of the dividend, so values below min need the correction
    // after it. Loop(-3, 10, 15) gives -13 % 5 = -3, then 2, then level 12.
    long long offset = (value - min) % span;
    if (offset < 0) offset += span;
    return static_cast<int>(min + offset);
}

bool ChallengeLevelChoice::Passes(int level, bool strict) const {
    if (TutorialLevels != nullptr &&
        std::find(TutorialLevels->begin(), TutorialLevels->end(), level) != TutorialLevels->end()) {
        return false;
    }
    if (!strict) return true;
    // A level without a challenge time is no level for a hard challenge.
    if (ChallengeLevelTime == nullptr || level < 0 || level >= static_cast<int>(ChallengeLevelTime->size())) return false;
    return (*ChallengeLevelTime)[level] >= kStrictMinTime;
}

int ChallengeLevelChoice::Choose(int serialNumber) const {
    const int top = MaxLevel - MaxLevelOffset;
    const std::string serial = std::to_string(serialNumber);
    if (MinLevel >= top) {
        const int fallback = std::clamp(StartLevel, 0, std::max(0, MaxLevel - 1));
        core::LogSystem::Error("[ChallengeLevelChoice] empty challenge range [" + std::to_string(MinLevel) + ", " +
                               std::to_string(top) + ") for challenge " + serial + ", taking " +
                               std::to_string(fallback));
        return fallback;
    }
    // Numbers count from zero here, so 4, 9 and 14 are the strict ones.
    const bool strict = (static_cast<long long>(serialNumber) + 1) % kStrictEvery == 0;
    int level = Loop(StartLevel + static_cast<long long>(serialNumber) * NextLevelOffset, MinLevel, top);
    const int span = top - MinLevel;
    // After span steps the walk can only repeat itself. A skip of 4 in a range of 10 levels
    // reaches just 5 of them, which is why the scan below tries the rest.
    for (int step = 0; step < span; ++step) {
        if (Passes(level, strict)) return level;
        level = Loop(static_cast<long long>(level) + NextLevelSkip, MinLevel, top);
    }
    int fallback = Loop(StartLevel, MinLevel, top);
    for (int candidate = MinLevel; candidate < top; ++candidate) {
        if (Passes(candidate, strict)) {
            fallback = candidate;
            break;
        }
    }
    core::LogSystem::Error("[ChallengeLevelChoice] no challenge level passes on the skip's walk for challenge " + serial +
                           ", taking " + std::to_string(fallback));
    return fallback;
}

}  // namespace ui
