#pragma once
// The economy of the player's economy group, as its readers see it: every
// price and coin amount is read from CurrentEconomy at the moment of use (no
// copy kept), so a change of group takes effect at the next read.
// EconomicSystem (wallet/) is the one implementation.

#include "meta/economy/wallet/Economy.h"

namespace meta {

class IEconomicSystem {
public:
    virtual ~IEconomicSystem() = default;
    virtual const Economy& CurrentEconomy() const = 0;
    // The base coin reward of a won level.
    int GetCoinsPerLevel() const { return CurrentEconomy().CoinSettings.CoinsPerLevel; }
};

}  // namespace meta
