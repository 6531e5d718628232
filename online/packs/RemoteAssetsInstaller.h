#pragma once
// Binds the local stand-in of the remote asset system (level packs from
// <content>/packs/), the AddressableManager that initialises it, and the
// common bundle provider (assets of <content>/bundles/) and the local asset loader, all as singles of the
// context that installs it (the project context); declares
// LoadedLevelPackSignal, SpaceErrorSignal and QuitLoadingLevelPackSignal,
// which the pack loaders fire once they exist.

#include "online/packs/AddressableManager.h"
#include "online/packs/IBundleProvider.h"
#include "online/packs/LoadedLevelPackSignal.h"
#include "online/packs/LocalAssetLoader.h"
#include "online/packs/LocalPackAssetSystem.h"
#include "online/packs/PackLoadSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/di/Installer.h"
#include "platform/engine/host/Application.h"

#include <memory>

namespace online {

class RemoteAssetsInstaller : public platform::di::Installer {
public:
    void InstallBindings() override {
        Container()
            .Bind<IRemoteAssetSystem>()
            .FromMethod([] {
                return std::make_unique<LocalPackAssetSystem>(platform::engine::Application::streamingAssetsPath() / "packs");
            })
            .AsSingle();
        Container().Bind<AddressableManager>().AsSingle().NonLazy();
        Container()
            .Bind<IBundleProvider>()
            .FromMethod([] {
                return std::make_unique<LocalBundleProvider>(platform::engine::Application::streamingAssetsPath() / "bundles");
            })
            .AsSingle();
        Container().Bind<IAssetLoader>().To<LocalAssetLoader>().AsSingle();
        Container().DeclareSignal<LoadedLevelPackSignal>();
        Container().DeclareSignal<SpaceErrorSignal>();
        Container().DeclareSignal<QuitLoadingLevelPackSignal>();
    }
};

}  // namespace online
