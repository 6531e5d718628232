/*
 * Works out the configuration folder from the host's data paths, then binds the folder, the
 * auto-load names and the manager that takes them. A missing host or a refused path ends the
 * install with a DiException before anything is bound.
 */
#include "app/config/ConfigurationManagerInstaller.h"

#include "app/config/ConfigurationManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/StorageError.h"

namespace app {

void ConfigurationManagerInstaller::InstallBindings() {
    // The container's own host comes first; the current one is used only when the container has
    // none.
    platform::engine::Host* host = Container().host() != nullptr ? Container().host() : platform::engine::Host::TryCurrent();
    if (host == nullptr) {
        throw platform::di::DiException("installer \"ConfigurationManagerInstaller\": no Host to find the app data with");
    }
    const auto& application = host->Application();
    try {
        _basePath = platform::storage::DataFolder(application.persistentDataPath, application.streamingAssetsPath)
                        .ResolveAppData(Settings().BasePath)
                        .string();
    } catch (const platform::storage::StorageError& error) {
        throw platform::di::DiException(std::string("installer \"ConfigurationManagerInstaller\": BasePath: ") + error.what());
    }
    // A string and a list of strings are such common types that both bindings are limited to
    // ConfigurationManager, so no other class receives them by accident.
    Container().BindInstance(_basePath).WhenInjectedInto<ConfigurationManager>();
    Container().BindInstance(Settings().AutoLoad).WhenInjectedInto<ConfigurationManager>();
    Container().Bind<ConfigurationManager>().AsSingle().NonLazy();
}

}  // namespace app
