#pragma once
// Lives that stay where the test puts them: `energy` of 5, never full,
// nothing restored.

#include "meta/economy/IEnergyManager.h"

#include <cstdint>
#include <string>

namespace test_support {

class FixedLives final : public meta::IEnergyManager {
public:
    bool IsFull() const override { return false; }
    bool IsInfinity() const override { return false; }
    std::int32_t GetCurrentEnergy() const override { return energy; }
    std::int32_t GetMaximumEnergy() const override { return 5; }
    std::int32_t EnergyPerGame() const override { return 1; }
    void RestoreEnergy(std::int32_t) override {}
    void IncreaseMaximumEnergy() override {}
    void AddInfinityEnergy(float) override {}
    std::int32_t NotEnoughEnergy() const override { return 0; }
    const std::string& EnergyIcon() const override { return icon; }
    std::int32_t energy = 5;
    std::string icon;
};

}  // namespace test_support
