#pragma once
// The economy of the player's economy group, as the update reward reads it.

#include <cstdint>

namespace meta {

struct CoinSettings {
    // Coins of the update reward mail.
    std::int32_t UpdateGift = 0;
    // Coins a won level pays before its difficulty factor.
    std::int32_t CoinsPerLevel = 0;
};

struct Economy {
    CoinSettings Coin;
};

class IEconomicSystem {
public:
    virtual ~IEconomicSystem() = default;
    virtual const Economy& CurrentEconomy() const = 0;
    // The base coin reward of a won level.
    int GetCoinsPerLevel() const { return CurrentEconomy().Coin.CoinsPerLevel; }
};

}  // namespace meta
