#pragma once
// Lives for coins: one flat price refills them whatever is missing.

#include <cstdint>

namespace meta {

class IEnergyMarket {
public:
    virtual ~IEnergyMarket() = default;
    virtual std::int32_t GetEnergyPrice(std::int32_t missingCount, float timeToNext) const = 0;
    // The caller restores the missing lives on true.
    virtual bool PurchaseEnergy(std::int32_t missingCount, float timeToNext) = 0;
};

}  // namespace meta
