#pragma once
// The chest configuration of one economy (designer data of the economy
// record, never written at run time; the remote chest patch replaces some
// lists when the chest manager reads them) and the win-star chest that fills
// with the stars of won levels. Header-only: the economy record holds it.

#include "core/enums/EDay.h"
#include "meta/rewards/chests/ChestSet.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace meta {

struct WinStarChestCustomStarSettings {
    // The level's index (level number minus one).
    std::int32_t LevelIndex = 0;
    std::vector<std::int32_t> StarCapacity;
};

struct WinStarChestSettings {
    std::int32_t ChestCapacity = 30;
    // The win points each of a level's three stars takes, in star order.
    std::vector<std::int32_t> DefaultStarCapacity{30, 60, 90};
    std::optional<std::vector<WinStarChestCustomStarSettings>> CustomStarSettings;
    // The resources chest's sets of the "Time_boosters" and "Hard_boosters" variants.
    std::optional<std::vector<ChestSet>> TimeResources;
    std::optional<std::vector<ChestSet>> HardResources;

    // The first custom entry of the level, else the defaults (also for an
    // empty custom array).
    const std::vector<std::int32_t>& GetStarCapacities(int levelIndex) const {
        if (CustomStarSettings) {
            for (const WinStarChestCustomStarSettings& custom : *CustomStarSettings) {
                if (custom.LevelIndex == levelIndex && !custom.StarCapacity.empty()) return custom.StarCapacity;
            }
        }
        return DefaultStarCapacity;
    }
    // Element starIndex, the last one past the end; 0 for an empty array
    // or a negative index (damaged designer data).
    int GetStarCapacity(int levelIndex, int starIndex) const {
        const std::vector<std::int32_t>& capacities = GetStarCapacities(levelIndex);
        if (capacities.empty() || starIndex < 0) return 0;
        return capacities[std::min<std::size_t>(static_cast<std::size_t>(starIndex), capacities.size() - 1)];
    }
};

struct ChestSetSettings {
    std::vector<ChestSetContainer> AdChestSets;
    std::vector<ChestSetContainer> SuperAdChestSets;
    // One container per entry of LevelChestOverridedLevels, in that order.
    std::vector<ChestSetContainer> LevelChestSets;
    // The regular level chests, each set used whole, in a repeating cycle.
    std::vector<ChestSet> LevelChestCycleSets;
    std::vector<ChestSet> RewardDay1Sets;
    std::vector<ChestSet> RewardDay2Sets;
    std::vector<ChestSet> RewardDay3Sets;
    std::vector<ChestSet> RewardDay4Sets;
    std::vector<ChestSet> RewardDay5Sets;
    std::vector<ChestSet> RewardDay6Sets;
    std::vector<ChestSet> RewardDay7Sets;
    std::vector<ChestSetContainer> ChallengeGiftSets;
    // Levels between two regular level chests.
    std::int32_t LevelCompleteCount = 10;
    std::vector<std::int32_t> LevelChestOverridedLevels{5};
    std::vector<ChestSetContainer> StarChestSets;
    std::vector<ChestSet> StarChestCycleSets;
    std::int32_t SuperAdChestCount = 10;
    bool SuperAdEnabled = false;
    std::int32_t SuperAdChestShowLevel = 28;
    std::vector<EventChestSetContainer> EventChests;
    std::vector<std::int32_t> ResourcesChestThreshold{1000, 1500, 2000};
    ::meta::WinStarChestSettings WinStarChestSettings;

    // Day2 .. Day7 their lists, Day1 and any other value the first.
    const std::vector<ChestSet>& GetRewardForDay(core::EDay day) const {
        switch (day) {
            case core::EDay::Day2: return RewardDay2Sets;
            case core::EDay::Day3: return RewardDay3Sets;
            case core::EDay::Day4: return RewardDay4Sets;
            case core::EDay::Day5: return RewardDay5Sets;
            case core::EDay::Day6: return RewardDay6Sets;
            case core::EDay::Day7: return RewardDay7Sets;
            default: return RewardDay1Sets;
        }
    }
    static bool IsNotEmpty(const std::vector<ChestSet>* sets) { return sets != nullptr && !sets->empty(); }
    static bool IsNotEmpty(const std::vector<EventChestSetContainer>* containers) {
        return containers != nullptr && !containers->empty();
    }
    // The first container holds at least one set.
    static bool IsFirstNotEmpty(const std::vector<ChestSetContainer>* containers) {
        return containers != nullptr && !containers->empty() && !containers->front().Items.empty();
    }
};

}  // namespace meta
