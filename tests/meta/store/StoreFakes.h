#pragma once
// Small wallets, a settable game state and the store's economy table for
// the store's tests and benchmarks.

#include "app/flow/IGameStateSource.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/store/sales/ISaleManager.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/economy/wallet/Economy.h"
#include "meta/store/PremiumProduct.h"
#include "online/backend/INetworkManager.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace store_test {

// The sale manager as the store sees it: counts the saves asked for.
class SaleSaves final : public meta::ISaleManager {
public:
    void SaveSales() override { ++saves; }
    // No sale is ever active, so prices and products stay those of the table.
    std::shared_ptr<meta::SaleV2> GetActiveSale() const override { return nullptr; }
    void Skip() override {}
    int saves = 0;
};

// A balance held in one number, with a switch that makes one chosen grant fail.
class Wallet final : public meta::ICoinManager {
public:
    std::int32_t GetCount() const override { return coins; }
    bool HasCount(std::int32_t count) const override { return coins >= count; }
    void Increase(std::int32_t count, bool) override {
        // Throws before the balance changes, so a refused grant leaves the coins as they were.
        // With refused = 500, a grant of 500 throws while 499 or 1000 goes through.
        if (count == refused) throw std::runtime_error("the wallet refuses " + std::to_string(count) + " coins");
        coins += count;
    }
    // There is no floor: taking 300 from 100 leaves -200, so callers ask HasCount() first if that
    // matters.
    void Decrease(std::int32_t count) override { coins -= count; }
    void SetCoins(std::int32_t count) override { coins = count; }
    const std::string& CoinIcon() const override { return icon; }
    const std::string& CoinStackIcon() const override { return icon; }
    std::int32_t coins = 0;
    // A grant of exactly this many coins throws (a grant that fails).
    std::int32_t refused = -1;
    std::string icon = "coin";
};

// Energy is fixed at 5 of 5; the hours of infinite lives are the only thing that changes.
class Lives final : public meta::IEnergyManager {
public:
    bool IsFull() const override { return true; }
    bool IsInfinity() const override { return hours > 0; }
    std::int32_t GetCurrentEnergy() const override { return 5; }
    std::int32_t GetMaximumEnergy() const override { return 5; }
    std::int32_t EnergyPerGame() const override { return 1; }
    void RestoreEnergy(std::int32_t) override {}
    void IncreaseMaximumEnergy() override {}
    // Hours add up and are not used up by time, so two grants of 2 read as 4 and IsInfinity()
    // stays true.
    void AddInfinityEnergy(float added) override { hours += added; }
    std::int32_t NotEnoughEnergy() const override { return 0; }
    const std::string& EnergyIcon() const override { return icon; }
    float hours = 0;
    std::string icon;
};

// Knows no bonus objects or icons and only keeps the count for each type.
class Bonuses final : public meta::IBonusManager {
public:
    meta::IBonus* GetBonus(core::BonusType) const override { return nullptr; }
    std::vector<meta::IBonus*> GetBonuses() const override { return {}; }
    std::vector<core::BonusType> GetActiveBonusTypes() const override { return {}; }
    int GetCountBonuses() const override { return 0; }
    std::string GetBriefingIcon(core::BonusType) const override { return {}; }
    std::string GetMarketIcon(core::BonusType) const override { return {}; }
    // A type not seen before starts at 0, so the first grant of 2 reads as 2. A decrease without a
    // grant goes negative.
    void IncreaseBonusCount(core::BonusType type, int count) override { counts[type] += count; }
    void DecreaseBonusCount(core::BonusType type, int count) override { counts[type] -= count; }
    std::map<core::BonusType, int> counts;
};

class State final : public app::IGameStateSource {
public:
    save::GameState GetCurrentState() const override { return state; }
    // Tests assign this directly; the store reads the new value at its next question.
    save::GameState state = save::GameState::Menu;
};

class Network final : public online::INetworkManager {
public:
    bool IsNetworkAviability() const override { return true; }
};


inline meta::PremiumProduct Product(std::string id, meta::PremiumProductType type, int coins, int price) {
    meta::PremiumProduct product;
    product.Id = std::move(id);
    product.Type = type;
    product.Coins = coins;
    product.Price = price;
    // The title is the bare number, so a price of 300 shows as "300" with no currency.
    product.PriceTitle = std::to_string(price);
    return product;
}

// The economy's table: the catalog's three products, the bundle with a
// van, two acceleration bonuses and two hours of infinite lives.
inline meta::Economics StoreEconomics() {
    meta::Economy economy;
    economy.Name = "current";
    economy.PremiumMarketSettings.Products = {Product("coins_small", meta::PremiumProductType::pack, 500, 100),
                                              Product("coins_big", meta::PremiumProductType::pack, 3000, 500),
                                              Product("bundle_starter", meta::PremiumProductType::bundle, 1000, 300)};
    // Index 2 is the bundle in the list above; reordering that list would put these extras on a
    // coin pack.
    auto& bundle = economy.PremiumMarketSettings.Products[2];
    bundle.EnergyHours = 2;
    bundle.Boosters = {{core::BoosterType::ProductionVan, 1, false}};
    bundle.Bonuses = {{core::BonusType::Acceleration, 2}};
    // Copies the finished table five times, so the bundle must be filled in before this line.
    meta::Economics economics{economy, economy, economy, economy, economy, {}};
    return economics;
}

}  // namespace store_test
