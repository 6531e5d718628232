#pragma once
// The grant of a chest's booster, infinite-booster (count in minutes, given
// as hours) and bonus items through their managers (either may be absent);
// coins, lives, medals and placeholders are left to the caller.

#include "core/text/EnumExtensions.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/rewards/chests/ChestSetItem.h"

#include <vector>

namespace meta {

inline void GrantChestItems(const std::vector<ChestSetItem>& items, IBoosterManager* boosterManager,
                            IBonusManager* bonusManager) {
    for (const ChestSetItem& item : items) {
        core::BoosterType booster{};
        core::BonusType bonus{};
        if (core::EnumExtensions::GetBoosterType(item.ItemType, booster)) {
            if (boosterManager != nullptr) boosterManager->IncreaseBoosterCount(booster, item.Count);
        } else if (core::EnumExtensions::GetBoosterInfinityType(item.ItemType, booster)) {
            if (boosterManager != nullptr) {
                boosterManager->IncreaseBoosterInfinityTime(booster, static_cast<float>(item.Count) / 60.0f);
            }
        } else if (core::EnumExtensions::GetBonusType(item.ItemType, bonus)) {
            if (bonusManager != nullptr) bonusManager->IncreaseBonusCount(bonus, item.Count);
        }
    }
}

}  // namespace meta
