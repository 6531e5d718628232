#pragma once
// The coin wallet, the economy and the coin market for suites that build the
// game flow (its game-over state reads them): every economy table sells
// Acceleration boosters for 100 coins and StartPack boosters for 50 and pays
// `coinsPerLevel` for a won level, and the wallet starts empty. Header-only: the suite links meta.

#include "meta/economy/wallet/CoinManagerInstaller.h"
#include "meta/economy/wallet/CoinMarketInstaller.h"
#include "meta/economy/wallet/EconomicSystemInstaller.h"
#include "platform/di/DiContainer.h"

namespace test_support {

inline meta::Economics TestEconomics(int coinsPerLevel = 0) {
    meta::Economy table;
    table.Name = "test";
    table.CoinSettings.CoinsPerLevel = coinsPerLevel;
    table.CoinSettings.CoinBoosterProducts = {{core::BoosterType::Acceleration, 1, 100},
                                              {core::BoosterType::StartPack, 1, 50}};
    return {table, table, table, table, table, {}};
}

// `withEconomy` false: the suite binds its own IEconomicSystem.
inline void InstallWallet(platform::di::DiContainer& container, bool withEconomy = true,
                          meta::Economics economics = TestEconomics()) {
    if (withEconomy)
        container.Install<meta::EconomicSystemInstaller>(meta::EconomicSystemInstallerSettings{std::move(economics)});
    container.Install<meta::CoinManagerInstaller>(meta::CoinManagerInstallerSettings{});
    container.Install<meta::CoinMarketInstaller>();
}

}  // namespace test_support
