#pragma once
// Binds the stand-in economy (LocalEconomicSystem, its default record, also
// as IEconomicSystem) as a single until the economy subsystem installs its
// own.

#include "meta/economy/LocalEconomicSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"

namespace meta {

class EconomicSystemStandInInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container().Bind<IEconomicSystem, LocalEconomicSystem>().To<LocalEconomicSystem>().AsSingle();
    }
};

}  // namespace meta
