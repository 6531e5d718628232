#pragma once
// Project-wide: declares EnergyCountChangedSignal and binds EnergyManager,
// made at once, with the balance and the lives icon of its asset, and next to
// it the lives' reminder planner (EnergyNotificationHandler), made at once
// (content/settings/EnergyManagerInstaller.json). A balance the lives cannot
// count on (a rest time of 0 or less) fails the install naming the file.

#include "meta/economy/lives/EnergyManager.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "meta/economy/lives/EnergyManagerJson.h"
#include "online/community/notifications/planners/EnergyNotificationHandler.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SettingsInstaller.h"

#include <stdexcept>
#include <string>

namespace meta {

struct EnergyManagerInstallerSettings {
    EnergyManager::BalanceSettings Settings;
    std::string EnergyIcon = "energy";
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(EnergyManagerInstallerSettings, Settings, EnergyIcon)

class EnergyManagerInstaller : public platform::di::SettingsInstaller<EnergyManagerInstallerSettings> {
public:
    EnergyManagerInstaller() : SettingsInstaller("EnergyManagerInstaller") {}
    explicit EnergyManagerInstaller(EnergyManagerInstallerSettings settings)
        : SettingsInstaller("EnergyManagerInstaller", std::move(settings)) {}

    void InstallBindings() override {
        try {
            EnergyManager::Validate(Settings().Settings);
        } catch (const std::invalid_argument& error) {
            throw platform::di::DiException("installer \"EnergyManagerInstaller\" (settings/EnergyManagerInstaller.json): " +
                                            std::string(error.what()));
        }
        auto& container = Container();
        if (!container.Bus().IsDeclared<EnergyCountChangedSignal>()) container.DeclareSignal<EnergyCountChangedSignal>();
        container.BindInstance(Settings().Settings).WhenInjectedInto<EnergyManager>();
        container.BindInterfacesAndSelfTo<EnergyManager>().AsSingle().NonLazy();
        container.Bind<std::string>().WithId("EnergyIcon").FromInstance(Settings().EnergyIcon).WhenInjectedInto<EnergyManager>();
        container.BindInterfacesAndSelfTo<online::EnergyNotificationHandler>().AsSingle().NonLazy();
    }
};

}  // namespace meta
