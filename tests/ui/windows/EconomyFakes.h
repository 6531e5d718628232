#pragma once
// A wallet and lives that record what the windows grant.

#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEnergyManager.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace ui_test {

class FakeCoins final : public meta::ICoinManager {
public:
    std::int32_t GetCount() const override { return coins; }
    bool HasCount(std::int32_t count) const override { return coins >= count; }
    void Increase(std::int32_t count, bool) override { coins += count; }
    void Decrease(std::int32_t count) override { coins -= count; }
    void SetCoins(std::int32_t count) override { coins = count; }
    const std::string& CoinIcon() const override { return icon; }
    const std::string& CoinStackIcon() const override { return icon; }
    std::int32_t coins = 0;
    std::string icon;
};

class FakeLives final : public meta::IEnergyManager {
public:
    bool IsFull() const override { return current >= maximum; }
    bool IsInfinity() const override { return infinite; }
    std::int32_t GetCurrentEnergy() const override { return current; }
    std::int32_t GetMaximumEnergy() const override { return maximum; }
    std::int32_t EnergyPerGame() const override { return perGame; }
    void RestoreEnergy(std::int32_t count) override {
        restored += count;
        current = std::min(current + count, maximum);
    }
    void IncreaseMaximumEnergy() override { ++maximumIncreases; }
    void AddInfinityEnergy(float hours) override { infinityHours += hours; }
    std::int32_t NotEnoughEnergy() const override { return std::max(maximum - current, 0); }
    const std::string& EnergyIcon() const override { return icon; }

    int current = 5;
    int maximum = 5;
    int perGame = 1;
    bool infinite = false;
    int restored = 0;
    int maximumIncreases = 0;
    float infinityHours = 0;
    std::string icon;
};

}  // namespace ui_test
