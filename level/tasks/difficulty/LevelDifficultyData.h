#pragma once
// Per-level help kept in the profile: the time-assist step chosen at the
// level's first start and one record per finished attempt, oldest first.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace level {

enum LevelDifficultyPassFlags : int { Star = 1, BoostUsed = 2, Victory = 4 };

struct LevelDifficultyPassRecord {
    int Flags = 0;
    // Seconds played; the largest int for a failure.
    int LevelTime = 0;
    int UserTime = 0;
    int BoostUsed = 0;
    bool IsStar() const { return (Flags & LevelDifficultyPassFlags::Star) != 0; }
    bool IsBoostUsed() const { return (Flags & LevelDifficultyPassFlags::BoostUsed) != 0; }
    bool IsVictory() const { return (Flags & LevelDifficultyPassFlags::Victory) != 0; }
};

struct LevelDifficultyData {
    int TimeAssistLevel = 1;
    std::vector<LevelDifficultyPassRecord> Records{};

    int GetFailCount() const {
        return static_cast<int>(std::count_if(Records.begin(), Records.end(), [](const auto& r) { return !r.IsVictory(); }));
    }
    bool IsFailed() const { return GetFailCount() > 0; }
    bool IsBoostUsed() const {
        return std::any_of(Records.begin(), Records.end(), [](const auto& r) { return r.IsBoostUsed(); });
    }
    int GetBoostUsedCount() const {
        int total = 0;
        for (const auto& r : Records) total += r.BoostUsed;
        return total;
    }
};

}  // namespace level
