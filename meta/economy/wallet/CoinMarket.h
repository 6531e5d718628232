#pragma once
// Coins spent on lives, extra level time, bonus and booster packs at the
// prices of the current economy (read at the moment of use).
//
// Every purchase goes the same way: test the balance, report to analytics,
// take the coins (which saves and announces them), answer true; nothing is
// taken when the balance is short. The caller then gives what was bought.
// A bonus or booster type that the economy does not list has no product:
// its purchase fails and is logged.

#include "analytics/core/IGameAnalyticsGroup.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/ICoinMarket.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/economy/wallet/IEnergyMarket.h"
#include "meta/economy/wallet/ILevelTimeMarket.h"
#include "platform/di/Inject.h"

#include <cstdint>
#include <optional>

namespace meta {

class EnergyManager;

class CoinMarket final : public ICoinMarket, public IEnergyMarket, public ILevelTimeMarket {
public:
    using Interfaces = platform::di::Interfaces<ICoinMarket, IEnergyMarket, ILevelTimeMarket>;
    using Inject = platform::di::Inject<ICoinManager&, IEconomicSystem&, EnergyManager*, analytics::IGameAnalyticsGroup*>;
    CoinMarket(ICoinManager& coinManager, IEconomicSystem& economicSystem, EnergyManager* energyManager = nullptr,
               analytics::IGameAnalyticsGroup* analytics = nullptr)
        : _coinManager(coinManager), _economicSystem(economicSystem), _energyManager(energyManager), _analytics(analytics) {}

    std::int32_t GetEnergyPrice(std::int32_t missingCount, float timeToNext) const override;
    bool PurchaseEnergy(std::int32_t missingCount, float timeToNext) override;

    std::int32_t GetAdditionalLevelTimePrice(std::int32_t tryNumber) const override;
    bool PurchaseAdditionalLevelTime(std::int32_t tryNumber) override;
    const ExtraTimeSettings& GetExtraTimeSettings() const override;

    std::optional<CoinBonusProduct> GetBonusProduct(core::BonusType type) const override;
    std::optional<CoinBoosterProduct> GetBoosterProduct(core::BoosterType type) const override;
    bool PurchaseBonus(core::BonusType type) override;
    bool PurchaseBooster(core::BoosterType type) override;

    static analytics::EAnalyticsItemType ItemTypeOf(core::BonusType type);
    static analytics::EAnalyticsItemType ItemTypeOf(core::BoosterType type);

private:
    const CoinMarketEconomics& Coins() const { return _economicSystem.CurrentEconomy().CoinSettings; }
    bool Purchase(analytics::EAnalyticsItemType itemType, std::int32_t count, std::int32_t price);

    ICoinManager& _coinManager;
    IEconomicSystem& _economicSystem;
    EnergyManager* _energyManager;
    analytics::IGameAnalyticsGroup* _analytics;
};

}  // namespace meta
