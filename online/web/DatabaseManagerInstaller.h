#pragma once
// The web service connection's installer asset
// (content/settings/DatabaseManagerInstaller.json): declares
// DatabaseQuerySignal and binds the connection (DatabaseManager) once,
// project-wide, created at once; binds its RandomNamesAssets for the random
// name builder only and the builder (RandomNameBuilder) once, created at once.

#include "online/community/RandomNameBuilder.h"
#include "online/web/DatabaseManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SettingsInstaller.h"

#include <vector>

namespace online {

PLATFORM_JSON_RECORD_WITH_DEFAULT(RandomNames, Id, FirstName, SecondName)

struct DatabaseManagerInstallerSettings {
    std::vector<RandomNames> RandomNamesAssets;
};
PLATFORM_JSON_RECORD_WITH_DEFAULT(DatabaseManagerInstallerSettings, RandomNamesAssets)

class DatabaseManagerInstaller : public platform::di::SettingsInstaller<DatabaseManagerInstallerSettings> {
public:
    DatabaseManagerInstaller() : SettingsInstaller("DatabaseManagerInstaller") {}
    explicit DatabaseManagerInstaller(DatabaseManagerInstallerSettings settings)
        : SettingsInstaller("DatabaseManagerInstaller", std::move(settings)) {}

    void InstallBindings() override {
        auto& container = Container();
        container.DeclareSignal<DatabaseQuerySignal>();
        container.BindInterfacesAndSelfTo<DatabaseManager>().AsSingle().NonLazy();
        container.BindInstance(Settings().RandomNamesAssets).WhenInjectedInto<RandomNameBuilder>();
        container.Bind<RandomNameBuilder>().AsSingle().NonLazy();
    }
};

}  // namespace online
