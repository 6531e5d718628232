#pragma once
// The player's coin wallet.

namespace meta {

class ICoinManager {
public:
    virtual ~ICoinManager() = default;
    virtual int GetCoins() const = 0;
};

// Stand-in wallet with a count the owner sets.
class LocalCoinManager final : public ICoinManager {
public:
    int GetCoins() const override { return coins; }
    int coins = 0;
};

}  // namespace meta
