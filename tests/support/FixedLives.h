/*
 * Answers energy queries from public fields that only the test changes, since the calls that would
 * restore or raise energy have empty bodies.
 */
#pragma once
// Lives that stay where the test puts them: `energy` of 5, `perGame` for
// one game, never full, nothing restored.

#include "meta/economy/IEnergyManager.h"

#include <cstdint>
#include <string>
#include <utility>

namespace test_support {

class FixedLives final : public meta::IEnergyManager {
public:
    explicit FixedLives(std::int32_t startEnergy = 5, std::int32_t energyPerGame = 1, std::string iconName = {})
        : energy(startEnergy), perGame(energyPerGame), icon(std::move(iconName)) {}
    // False even at 5 of 5, so a caller never takes the full-lives path.
    bool IsFull() const override { return false; }
    bool IsInfinity() const override { return false; }
    std::int32_t GetCurrentEnergy() const override { return energy; }
    std::int32_t GetMaximumEnergy() const override { return 5; }
    std::int32_t EnergyPerGame() const override { return perGame; }
    void RestoreEnergy(std::int32_t) override {}
    void IncreaseMaximumEnergy() override {}
    void AddInfinityEnergy(float) override {}
    // Stays 0 even when `energy` is below `perGame`.
    std::int32_t NotEnoughEnergy() const override { return 0; }
    const std::string& EnergyIcon() const override { return icon; }
    std::int32_t energy;
    std::int32_t perGame;
    std::string icon;
};

}  // namespace test_support
