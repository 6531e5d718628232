/*
 * Registers the save system with the dependency container: signals first, then the device stores,
 * the cloud backend and the classes that work over them. DeviceFolders locates the data folder
 * through the host at install time, so a missing host stops the install with DiException before
 * any store is bound. The store factories carry resolved paths and open the stores only when they
 * are called.
 */
#include "save/SaveManagerInstaller.h"

#include "online/backend/BackendManager.h"
#include "online/backend/save/CloudSaveBackend.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "save/BackendSaveHandler.h"
#include "save/DeviceStorage.h"
#include "save/PlatformCredentialStorage.h"
#include "save/PrefsSaveManager.h"
#include "save/SaveChangeHandler.h"
#include "save/SaveSignals.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace save {

namespace {

platform::storage::DataFolder DeviceFolders(const platform::di::DiContainer& container) {
    // The container's own host comes first; the current one is the fallback for a container
    // without a host.
    platform::engine::Host* host =
        container.host() != nullptr ? container.host() : platform::engine::Host::TryCurrent();
    if (host == nullptr) {
        throw platform::di::DiException("installer \"SaveManagerInstaller\": no Host to find the data folder with");
    }
    try {
        return DeviceDataFolder(*host);
    } catch (const std::runtime_error& error) {
        // Rethrown as DiException, so a missing host and a failed folder lookup reach the caller
        // as one type, with the installer named.
        throw platform::di::DiException(std::string("installer \"SaveManagerInstaller\": ") + error.what());
    }
}

}  // namespace

void SaveManagerInstaller::InstallBindings() {
    auto& container = Container();
    container.DeclareSignal<SaveSignal>();
    container.DeclareSignal<PostSaveSignal>();
    container.DeclareSignal<ResetProgressSignal>();
    container.DeclareSignal<SaveReloadSignal>();

    const platform::storage::DataFolder folders = DeviceFolders(container);
    const auto prefsFile = folders.Resolve(platform::storage::PreferenceStore::DefaultFileName);
    const auto credentialsFolder = folders.Resolve(platform::storage::CredentialStore::DefaultFolderName);
    // The factory holds its own copy of the path, since the local is gone once InstallBindings
    // returns.
    container.Bind<platform::storage::PreferenceStore>()
        .FromMethod([prefsFile] { return platform::storage::PreferenceStore::OpenOrStartFresh(prefsFile); })
        .AsSingle();
    container.Bind<platform::storage::CredentialStore>()
        .FromMethod([credentialsFolder] { return platform::storage::CredentialStore::OpenOrStartFresh(credentialsFolder); })
        .AsSingle();
    container.Bind<ICredentialStorage>()
        .FromMethod([](platform::di::DiContainer& owner) {
            // Takes the store from the container, so the wrapper works over the CredentialStore
            // bound above instead of opening the folder again.
            return std::make_unique<PlatformCredentialStorage>(owner.Resolve<platform::storage::CredentialStore>());
        })
        .AsSingle();
    container.BindInstance(folders).WhenInjectedInto<PrefsSaveManager>();
    // The pushes go through the backend facade, reached once the context is built.
    container.Bind<online::ISaveBackend>().To<online::CloudSaveBackend>().AsSingle();

    container.BindInterfacesAndSelfTo<SaveChangeHandler>().AsSingle();
    // A bare bool is too common a type to bind openly; the id and the target class tie this one to
    // its single use.
    container.Bind<bool>()
        .WithId("UseProjectConfig")
        .FromInstance(Settings().UseProjectConfig)
        .WhenInjectedInto<PrefsSaveManager>();
    container.BindInterfacesAndSelfTo<PrefsSaveManager>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<BackendSaveHandler>().AsSingle();
}

}  // namespace save
