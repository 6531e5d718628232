#pragma once
// A real-money product of the store as far as the remote store patch sets it:
// its id, what it grants (coins, hours of infinite lives, boosters and
// bonuses), its price and picture. Header-only: the remote store settings
// (online) build the list before the store itself is built.

#include "core/enums/BonusType.h"
#include "core/enums/BoosterType.h"
#include "core/text/EnumInfo.h"

#include <string>
#include <vector>

namespace meta {

// Member names are the file's words, lower case.
enum class PremiumProductType : int { bundle = 0, pack = 1 };

struct PremiumBoosterSubProduct {
    ::core::BoosterType BoosterType = ::core::BoosterType::None;
    int Count = 0;
    bool IsInfinity = false;

    bool operator==(const PremiumBoosterSubProduct&) const = default;
};

struct PremiumBonusSubProduct {
    ::core::BonusType BonusType = ::core::BonusType::Acceleration;
    int Count = 0;

    bool operator==(const PremiumBonusSubProduct&) const = default;
};

struct PremiumProduct {
    std::vector<PremiumBoosterSubProduct> Boosters;
    std::vector<PremiumBonusSubProduct> Bonuses;
    int Coins = 0;
    std::string Id;
    int EnergyHours = 0;
    std::string Label;
    std::string Sprite;
    PremiumProductType Type = PremiumProductType::bundle;
    int Price = 0;
    std::string PriceTitle;

    bool operator==(const PremiumProduct&) const = default;
};

}  // namespace meta

CORE_ENUM_MEMBERS(meta::PremiumProductType, bundle, pack)
