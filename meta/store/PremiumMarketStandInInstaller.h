#pragma once
// Binds LocalPremiumMarket as the project's IPremiumMarket until the store is
// built.

#include "meta/store/IPremiumMarket.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace meta {

class PremiumMarketStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().Bind<IPremiumMarket, LocalPremiumMarket>().To<LocalPremiumMarket>().AsSingle();
    }
};

}  // namespace meta
