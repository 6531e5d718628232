#pragma once
// Project-wide: binds EconomicSystem, made on first use, under its
// interfaces and its own type, with the economies of its asset
// (content/settings/EconomicSystemInstaller.json).

#include "meta/economy/wallet/EconomicSystem.h"
#include "meta/economy/wallet/EconomyJson.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SettingsInstaller.h"

namespace meta {

struct EconomicSystemInstallerSettings {
    meta::Economics Economics;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(EconomicSystemInstallerSettings, Economics)

class EconomicSystemInstaller : public platform::di::SettingsInstaller<EconomicSystemInstallerSettings> {
public:
    EconomicSystemInstaller() : SettingsInstaller("EconomicSystemInstaller") {}
    explicit EconomicSystemInstaller(EconomicSystemInstallerSettings settings)
        : SettingsInstaller("EconomicSystemInstaller", std::move(settings)) {}

    void InstallBindings() override {
        Container().BindInstance(Settings().Economics).WhenInjectedInto<EconomicSystem>();
        Container().BindInterfacesAndSelfTo<EconomicSystem>().AsSingle();
    }
};

}  // namespace meta
