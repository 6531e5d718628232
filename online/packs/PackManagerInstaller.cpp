/*
 * Fills the container for the content-pack layer from one settings asset. Plain values go in as
 * instances, most services go in as singles found by their own type and by their interfaces, and
 * the remote asset system is built by a method that needs the pack server, the game version and
 * the data folder together. The service addresses pass through UrlSettings::CheckedAddresses
 * before anything here uses them. Loose strings and numbers are bound by identifier and limited to
 * one consumer each, so they cannot be mixed up with other values of the same type.
 */
#include "online/packs/PackManagerInstaller.h"

#include "app/access/SDKAvailabilityManager.h"
#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "core/runtime/GameVersion.h"
#include "save/ISaveManager.h"
#include "app/flow/GameManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "meta/rewards/IEventManager.h"
#include "online/network/CacheableDownloadHandler.h"
#include "online/network/NetworkManager.h"
#include "online/network/NetworkSignals.h"
#include "online/packs/ChangeS3ServerSignal.h"
#include "online/packs/ClearAllPacksSignal.h"
#include "online/packs/AddressableManager.h"
#include "online/packs/AddressablesLevelPack.h"
#include "online/packs/FreeSpaceManager.h"
#include "online/packs/LevelGroupHandler.h"
#include "online/packs/LoadedLevelPackSignal.h"
#include "online/packs/PackLoadSignals.h"
#include "online/packs/PackManager.h"
#include "online/packs/ScenePreloader.h"
#include "online/packs/ScreenUnsleepHandler.h"
#include "online/packs/bundles/CommonBundleProviderFromAddressable.h"
#include "online/packs/bundles/UIIconLocatorAddressable.h"
#include "online/packs/collector/LevelPacksAddressablesCollector.h"
#include "online/remote/AvailableConfigsManager.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/RemoteSettingsManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/assets/RemoteAssetSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Application.h"
#include "platform/engine/host/Host.h"

#include <memory>

namespace online {

void PackManagerInstaller::InstallBindings() {
    auto& container = Container();
    const PackManagerSettings& settings = Settings();

    // Signals must be declared here for listeners to hear them: ScreenUnsleepHandler::Initialize,
    // for one, asks the bus whether LoadedLevelPackSignal and StartedLoadingLevelPackSignal are
    // declared and silently skips those that are not.
    container.DeclareSignal<SpaceErrorSignal>();
    container.DeclareSignal<NetworkErrorSignal>();
    container.DeclareSignal<NetworkForceCheckSignal>();
    container.DeclareSignal<LoadedLevelPackSignal>();
    container.DeclareSignal<QuitLoadingLevelPackSignal>();
    container.DeclareSignal<RemovedLevelPackSignal>();
    container.DeclareSignal<StartedLoadingLevelPackSignal>();
    container.DeclareSignal<RemoteSettingsLoadedSignal>();
    container.DeclareSignal<LevelGroupChangedSignal>();
    container.DeclareSignal<NetworkStatusChangedSignal>();
    container.DeclareSignal<SomeRemoteSettingsLoadedSignal>();
    container.DeclareSignal<ChangeS3ServerSignal>();
    container.DeclareSignal<PackLoadStateChanged>();
    container.DeclareSignal<ClearAllPacksSignal>();

    // The checked result is bound, not settings.URLSettings, so whoever injects UrlSettings sees a
    // refused address as empty, just as the asset system below does.
    const UrlSettings urls = UrlSettings::CheckedAddresses(settings.URLSettings);
    container.BindInstance(urls);
    container.BindInstance(settings.EmailSettings);

    // Held as a string of its own because the method below captures it by value and may run after
    // this function has returned. GetPackServer reads UrlGcdnPackServer, so UrlPackServer has no
    // effect on where bundles are loaded from.
    const std::string packServer = urls.GetPackServer();
    container.Bind<platform::assets::IRemoteAssetSystem>()
        .FromMethod([packServer](platform::di::DiContainer& c) {
            // The remote path is the server, the version and "/bundles/" joined with no separator
            // after the server: "<server>/" and version "1.2" give "<server>/1.2/bundles/". With
            // no server the path keeps its default and the game version is not resolved here.
            platform::assets::RemoteAssetSettings assets;
            // No content server (or one refused by the address rules): only the cache serves.
            if (!packServer.empty()) assets.RemoteLoadPath = packServer + c.Resolve<core::GameVersion>().Version + "/bundles/";
            // Set with or without a server. The folder name carries no version, unlike the remote
            // path, so a new game version does not change it.
            assets.CacheFolder = platform::engine::Application::persistentDataPath() / "bundles";
            // The host is looked up when the system is built, not when the binding is made.
            return std::make_unique<platform::assets::RemoteAssetSystem>(platform::engine::Host::Current().Dispatcher(),
                                                                         std::move(assets));
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<AddressableManager>().AsSingle().NonLazy();
    // A bare std::string is too common a type to bind openly; the identifier and the single
    // permitted consumer keep the catalog name from reaching other classes that inject a string.
    container.Bind<std::string>()
        .WithId("AmazonBundleCatalogName")
        .FromInstance(settings.AmazonBundleCatalogName)
        .WhenInjectedInto<AddressableManager>();

    container.BindInterfacesAndSelfTo<AvailableConfigsManager>().AsSingle().NonLazy();
    container.DeclareSignal<AvailableConfigsUpdatedSignal>();

    container.BindInterfacesAndSelfTo<LevelGroupHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<NetworkManager>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<RemoteSettingsManager>().AsSingle().NonLazy();

    // Binding the interfaces matters here: the handler subscribes in Initialize and drops its
    // subscriptions in Dispose, which are reached through IInitializable and IDisposable.
    container.BindInterfacesAndSelfTo<ScreenUnsleepHandler>().AsSingle().NonLazy();
    container.Bind<ScenePreloader>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<CommonBundleProviderFromAddressable>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<UIIconLocatorAddressable>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<FreeSpaceManager>().AsSingle().NonLazy();

    // Packs come from factories rather than singles, one factory type for each kind, so several
    // packs of a kind can exist.
    container.BindFactory<AddressablesLevelPack::Factory>();
    container.BindFactory<AddressablesStrike5LevelPack::Factory>();
    container.BindFactory<AddressablesHalloweenLevelPack::Factory>();

    container.BindInterfacesAndSelfTo<PackManager>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<LevelPacksAddressablesCollector>().AsSingle().NonLazy();

    // Binds one number for the collector alone. All six are ints, so only the identifier tells
    // them apart; it must match the one the collector injects.
    auto count = [&container](const char* id, int value) {
        container.Bind<int>().WithId(id).FromInstance(int{value}).WhenInjectedInto<LevelPacksAddressablesCollector>();
    };
    count("CountPack", settings.CountPack);
    count("LengthPack", settings.LengthPack);
    count("Strike5CountPack", settings.Strike5CountPack);
    count("Strike5LengthPack", settings.Strike5LengthPack);
    // The identifier and the settings field are spelled differently. The field's spelling is also
    // its JSON key, so changing that key would leave the value in existing assets unread.
    count("HalloweenCountPack", settings.HallowenCountPack);
    count("HalloweenLengthPack", settings.HalloweenLengthPack);
}

}  // namespace online
