#pragma once
// The player's in-level bonuses as the level and its interface read them;
// the economy's BonusManager owns them for the whole run.

#include "core/enums/BonusType.h"

#include <string>
#include <vector>

namespace meta {

class IBonus;

class IBonusManager {
public:
    virtual ~IBonusManager() = default;
    // None when the type is not loaded (only active types are).
    virtual IBonus* GetBonus(core::BonusType type) const = 0;
    // The loaded bonuses whose UnlockLevel is 0 or more, in load order.
    virtual std::vector<IBonus*> GetBonuses() const = 0;
    // GetBonuses written into `bonuses`, whose storage is kept.
    virtual void GetBonuses(std::vector<IBonus*>& bonuses) const { bonuses = GetBonuses(); }
    virtual std::vector<core::BonusType> GetActiveBonusTypes() const = 0;
    virtual int GetCountBonuses() const = 0;
    // The first icon; empty, with an error logged, when there is none.
    virtual std::string GetBriefingIcon(core::BonusType type) const = 0;
    virtual std::string GetMarketIcon(core::BonusType type) const = 0;
    // GetMarketIcon written into `icon`, whose buffer is kept.
    virtual void CopyMarketIcon(core::BonusType type, std::string& icon) const { icon = GetMarketIcon(type); }
    virtual void IncreaseBonusCount(core::BonusType type, int count) = 0;
    virtual void DecreaseBonusCount(core::BonusType type, int count) = 0;
};

}  // namespace meta
