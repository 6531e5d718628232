/*
 * Connects the life storage to the container by declaring the two signals it exchanges with the
 * rest of the game and supplying its start count. EnergyManager, the save manager and the save
 * signals that the storage also uses are not set up here, so they have to come from elsewhere.
 */
#pragma once
// Project-wide: declares PushEnergyToStorageSignal and
// EnergyStorageUpdatedSignal and binds EnergyStorageManager, made at once,
// with "StartCount" of its asset
// (content/settings/EnergyStorageManagerInstaller.json).

#include "meta/economy/lives/EnergyStorageManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SettingsInstaller.h"

#include <cstdint>

namespace meta {

struct EnergyStorageManagerInstallerSettings {
    // A value of 0 or less gives a new profile an empty storage.
    std::int32_t StartCount = 5;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(EnergyStorageManagerInstallerSettings, StartCount)

class EnergyStorageManagerInstaller : public platform::di::SettingsInstaller<EnergyStorageManagerInstallerSettings> {
public:
    EnergyStorageManagerInstaller() : SettingsInstaller("EnergyStorageManagerInstaller") {}
    explicit EnergyStorageManagerInstaller(EnergyStorageManagerInstallerSettings settings)
        : SettingsInstaller("EnergyStorageManagerInstaller", std::move(settings)) {}

    void InstallBindings() override {
        auto& container = Container();
        container.DeclareSignal<PushEnergyToStorageSignal>();
        container.DeclareSignal<EnergyStorageUpdatedSignal>();
        // The id must match the one in EnergyStorageManager's Inject list. That parameter is an
        // optional pointer, and a null there makes the constructor use its own 5.
        container.Bind<std::int32_t>()
            .WithId("StartCount")
            .FromInstance(Settings().StartCount)
            .WhenInjectedInto<EnergyStorageManager>();
        container.BindInterfacesAndSelfTo<EnergyStorageManager>().AsSingle().NonLazy();
    }
};

}  // namespace meta
