#pragma once
// Bonus and booster packs for coins at the prices of the current economy
// (CoinMarket in wallet/). A type the economy does not list has no product,
// and its purchase fails. A purchase tests the balance, reports it, takes the
// coins and answers true; the caller then adds the pack's Count to the stock.

#include "core/enums/BonusType.h"
#include "core/enums/BoosterType.h"
#include "meta/economy/wallet/Economy.h"

#include <optional>

namespace meta {

class ICoinMarket {
public:
    virtual ~ICoinMarket() = default;
    virtual std::optional<CoinBonusProduct> GetBonusProduct(core::BonusType type) const = 0;
    virtual std::optional<CoinBoosterProduct> GetBoosterProduct(core::BoosterType type) const = 0;
    virtual bool PurchaseBonus(core::BonusType type) = 0;
    virtual bool PurchaseBooster(core::BoosterType type) = 0;
};

}  // namespace meta
