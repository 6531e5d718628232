#pragma once
// One balance table of the meta game (an economy) and the five of them
// (Economics), designer records of EconomicSystemInstaller's asset.

#include "core/enums/BonusType.h"
#include "core/enums/BoosterType.h"
#include "meta/rewards/chests/ChestSetSettings.h"
#include "meta/store/StoreRecords.h"
#include "save/enums/EconomyGroup.h"

#include <cstdint>
#include <string>
#include <vector>

namespace meta {

using save::EconomyGroup;

struct ClansEconomics {
    std::int32_t CreatePrice = 100;
    std::int32_t CoinsForHelp = 1;
};

// The extra level time sold after a loss.
struct ExtraTimeSettings {
    std::int32_t Price = 0;
    float Time = 0;
    float AbTestTime = 0;
};

struct CoinBonusProduct {
    core::BonusType BonusType = core::BonusType::Acceleration;
    std::int32_t Count = 0;
    std::int32_t Price = 0;
};

struct CoinBoosterProduct {
    core::BoosterType BoosterType = core::BoosterType::None;
    std::int32_t Count = 0;
    std::int32_t Price = 0;
};

struct CoinMarketEconomics {
    std::int32_t StartCoinsValue = 0;
    std::int32_t CoinsPerLevel = 0;
    std::int32_t PricePerOneEnergy = 50;
    std::vector<CoinBoosterProduct> CoinBoosterProducts;
    std::vector<CoinBonusProduct> CoinBonusProducts;
    meta::ExtraTimeSettings ExtraTimeSettings;
    std::int32_t FacebookLoginGift = 150;
    std::int32_t UpdateGift = 700;
};

struct Economy {
    std::string Name;
    ClansEconomics ClansSettings;
    CoinMarketEconomics CoinSettings;
    // The store's products of this economy.
    PremiumMarketEconomics PremiumMarketSettings;
    // What this economy's chests hold.
    meta::ChestSetSettings ChestSetSettings;
};

struct Economics {
    Economy Current;
    Economy Inflation;
    Economy InflationIncreased;
    Economy InflationDecreased;
    Economy InflationNew;
    // The store's product-id prefixes per store.
    CustomStorePrefixes StorePrefixes;
};

}  // namespace meta
