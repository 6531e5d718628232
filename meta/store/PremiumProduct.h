#pragma once
// A real-money product of the store: its id, what it grants (coins, hours of
// infinite lives, boosters and bonuses), its price and picture. Designer
// data of the economy tables, or built by the remote store patch reader
// (online, header-only for it); the sale products derive from it. Price is
// in hundredths of the local currency once the store has its store price
// (PremiumMarket), or in coins for a coin purchase.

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

    PremiumBoosterSubProduct Clone() const { return *this; }
    bool operator==(const PremiumBoosterSubProduct&) const = default;
};

struct PremiumBonusSubProduct {
    ::core::BonusType BonusType = ::core::BonusType::Acceleration;
    int Count = 0;

    PremiumBonusSubProduct Clone() const { return *this; }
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
    // The decimal text of Price when made.
    std::string PriceTitle = "0";

    // True for a bundle (sic: the name says the opposite of its type).
    bool IsPack() const { return Type == PremiumProductType::bundle; }
    bool operator==(const PremiumProduct&) const = default;
};

}  // namespace meta

CORE_ENUM_MEMBERS(meta::PremiumProductType, bundle, pack)
