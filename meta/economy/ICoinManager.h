#pragma once
// The player's coin wallet (CoinManager in wallet/). Every change saves the
// count and announces it (CoinsUpdatedSignal, CoinsSaveSignal).

#include <cstdint>
#include <string>

namespace meta {

class ICoinManager {
public:
    virtual ~ICoinManager() = default;
    virtual std::int32_t GetCount() const = 0;
    virtual bool HasCount(std::int32_t count) const = 0;
    // Adds (a negative count adds nothing; the sum stops at the 32-bit limit).
    virtual void Increase(std::int32_t count, bool fireSignal = true) = 0;
    // Takes at most the coins there are.
    virtual void Decrease(std::int32_t count) = 0;
    virtual void SetCoins(std::int32_t count) = 0;
    // The coin's icon and the icon of a stack of coins (designer data).
    virtual const std::string& CoinIcon() const = 0;
    virtual const std::string& CoinStackIcon() const = 0;
};

}  // namespace meta
