#pragma once
// The coin packs of bonuses and boosters and their purchase, as the offer
// window needs them (meta::ICoinMarket prices boosters only). A purchase
// takes the coins and answers true, or answers false and changes nothing.

#include "core/enums/BonusType.h"
#include "core/enums/BoosterType.h"

namespace ui {

struct CoinBonusProduct {
    core::BonusType BonusType = core::BonusType::Acceleration;
    int Count = 0;
    int Price = 0;
};

struct CoinBoosterProduct {
    core::BoosterType BoosterType = core::BoosterType::None;
    int Count = 0;
    int Price = 0;
};

class ICoinProductMarket {
public:
    virtual ~ICoinProductMarket() = default;
    virtual CoinBonusProduct GetBonusProduct(core::BonusType type) const = 0;
    virtual CoinBoosterProduct GetBoosterProduct(core::BoosterType type) const = 0;
    virtual bool PurchaseBonus(core::BonusType type) = 0;
    virtual bool PurchaseBooster(core::BoosterType type) = 0;
};

}  // namespace ui
