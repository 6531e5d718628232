#pragma once
// The records of one in-level bonus: the player's stock of it (saved with
// the profile once the economy owns it) and its designer balance.

#include "core/enums/BonusType.h"

#include <string>
#include <vector>

namespace meta {

enum class BonusState : int { Disable = 0, Enable = 1 };

struct BonusPlayerSettings {
    int CountBonus = 0;
    core::BonusType Type = core::BonusType::Acceleration;
    BonusState State = BonusState::Disable;
};

struct BonusBalanceSettings {
    // Below 0: the bonus is not offered in levels.
    int UnlockLevel = 0;
    // Seconds the bonus runs; 0 or less: untimed.
    float Time = 0;
    float Multiplier = 1;
    core::BonusType Type = core::BonusType::Acceleration;
    std::vector<std::string> MarketIcons;
    std::vector<std::string> BriefingIcons;
};

struct BonusSettings {
    BonusPlayerSettings PlayerSettings;
    BonusBalanceSettings BalanceSettings;
};

}  // namespace meta

namespace meta {

// The stand-in bonus manager's asset: the level's bonuses, in panel order.
struct BonusStandInSettings {
    std::vector<BonusSettings> Bonuses;
};

}  // namespace meta
