#pragma once
// Extra level time for coins, offered after a loss.

#include "meta/economy/wallet/Economy.h"

#include <cstdint>

namespace meta {

class ILevelTimeMarket {
public:
    virtual ~ILevelTimeMarket() = default;
    virtual std::int32_t GetAdditionalLevelTimePrice(std::int32_t tryNumber) const = 0;
    // The fail window adds the time on true.
    virtual bool PurchaseAdditionalLevelTime(std::int32_t tryNumber) = 0;
    virtual const ExtraTimeSettings& GetExtraTimeSettings() const = 0;
};

}  // namespace meta
