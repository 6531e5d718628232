#pragma once
// The player's lives as the windows that grant them see them (EnergyManager
// in lives/).

#include <cstdint>
#include <string>

namespace meta {

class IEnergyManager {
public:
    virtual ~IEnergyManager() = default;
    virtual bool IsFull() const = 0;
    virtual bool IsInfinity() const = 0;
    virtual std::int32_t GetCurrentEnergy() const = 0;
    virtual std::int32_t GetMaximumEnergy() const = 0;
    // Lives one level costs.
    virtual std::int32_t EnergyPerGame() const = 0;
    virtual void RestoreEnergy(std::int32_t count) = 0;
    virtual void IncreaseMaximumEnergy() = 0;
    virtual void AddInfinityEnergy(float hours) = 0;
    // Lives missing to the maximum.
    virtual std::int32_t NotEnoughEnergy() const = 0;
    virtual const std::string& EnergyIcon() const = 0;
    // Seconds until the next life (or, with infinite lives, until they end);
    // 0 where nothing counts down.
    virtual float TimeToRestore() const { return 0.0f; }
};

}  // namespace meta
