#pragma once
// The coin prices of boosters.

#include "core/enums/BoosterType.h"

#include <map>

namespace meta {

struct BoosterProduct {
    core::BoosterType Type = core::BoosterType::None;
    int Price = 0;
};

class ICoinMarket {
public:
    virtual ~ICoinMarket() = default;
    virtual BoosterProduct GetBoosterProduct(core::BoosterType type) const = 0;
};

// Stand-in market: prices the owner sets; an unpriced booster costs 0.
class LocalCoinMarket final : public ICoinMarket {
public:
    BoosterProduct GetBoosterProduct(core::BoosterType type) const override {
        auto it = prices.find(type);
        return {type, it == prices.end() ? 0 : it->second};
    }
    std::map<core::BoosterType, int> prices;
};

}  // namespace meta
