/*
 * Puts CoinManager into the container with what it needs: first its two signals, then two icon
 * names from the settings record, then the manager itself.
 */
#pragma once
// Project-wide: declares CoinsUpdatedSignal and CoinsSaveSignal and binds
// CoinManager, made at once, with the sprites of its asset
// (content/settings/CoinManagerInstaller.json) under "CoinIcon" and
// "CoinStackIcon".

#include "meta/economy/wallet/CoinManager.h"
#include "meta/economy/wallet/CoinSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SettingsInstaller.h"

#include <string>

namespace meta {

struct CoinManagerInstallerSettings {
    std::string CoinIcon = "coin";
    std::string CoinStackIcon = "coin_stack";
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(CoinManagerInstallerSettings, CoinIcon, CoinStackIcon)

class CoinManagerInstaller : public platform::di::SettingsInstaller<CoinManagerInstallerSettings> {
public:
    CoinManagerInstaller() : SettingsInstaller("CoinManagerInstaller") {}
    explicit CoinManagerInstaller(CoinManagerInstallerSettings settings)
        : SettingsInstaller("CoinManagerInstaller", std::move(settings)) {}

    void InstallBindings() override {
        auto& container = Container();
        // The declared type is the shared pointer, not the struct, so firing and subscribing have
        // to use CoinsUpdatedSignalPtr as well.
        container.DeclareSignal<CoinsUpdatedSignalPtr>();
        container.DeclareSignal<CoinsSaveSignal>();
        // Both names are plain strings, so the id tells them apart, and the condition keeps them
        // from other classes that ask for a string.
        container.Bind<std::string>().WithId("CoinIcon").FromInstance(Settings().CoinIcon).WhenInjectedInto<CoinManager>();
        container.Bind<std::string>()
            .WithId("CoinStackIcon")
            .FromInstance(Settings().CoinStackIcon)
            .WhenInjectedInto<CoinManager>();
        container.BindInterfacesAndSelfTo<CoinManager>().AsSingle().NonLazy();
    }
};

}  // namespace meta
