#pragma once
// Project-wide: binds CoinMarket, made at once, under its three markets and
// its own type.

#include "meta/economy/lives/EnergyManager.h"
#include "meta/economy/wallet/CoinMarket.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace meta {

class CoinMarketInstaller : public platform::di::Installer {
public:
    void InstallBindings() override { Container().BindInterfacesAndSelfTo<CoinMarket>().AsSingle().NonLazy(); }
};

}  // namespace meta
