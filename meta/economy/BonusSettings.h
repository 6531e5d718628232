#pragma once
// The records of one in-level bonus: the player's stock of it (saved with
// the profile) and its designer balance.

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

    // The designer sets the type once, on the player record.
    void AssociateType() { BalanceSettings.Type = PlayerSettings.Type; }
};

}  // namespace meta

namespace meta {

// The stock and balance of one level group (built from the installer's row).
using BonusPlayerSettingsList = std::vector<BonusPlayerSettings>;
using BonusBalanceSettingsList = std::vector<BonusBalanceSettings>;

struct BonusGroupSettings {
    BonusPlayerSettingsList BonusPlayerSettings;
    BonusBalanceSettingsList BonusBalanceSettings;
};

}  // namespace meta
