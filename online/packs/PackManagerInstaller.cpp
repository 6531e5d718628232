#include "online/packs/PackManagerInstaller.h"

#include "online/network/NetworkManager.h"
#include "online/network/NetworkSignals.h"
#include "online/packs/ChangeS3ServerSignal.h"
#include "online/packs/ComicsProviderStandIn.h"
#include "online/remote/AvailableConfigsManager.h"
#include "online/remote/RemoteSettingsManager.h"
#include "online/remote/RemoteSettingsSignals.h"
#include "platform/di/DiContainer.h"

namespace online {

void PackManagerInstaller::InstallBindings() {
    auto& container = Container();
    container.DeclareSignal<NetworkErrorSignal>();
    container.DeclareSignal<NetworkForceCheckSignal>();
    container.DeclareSignal<RemoteSettingsLoadedSignal>();
    container.DeclareSignal<LevelGroupChangedSignal>();
    container.DeclareSignal<NetworkStatusChangedSignal>();
    container.DeclareSignal<SomeRemoteSettingsLoadedSignal>();
    container.DeclareSignal<ChangeS3ServerSignal>();
    container.BindInstance(UrlSettings::CheckedAddresses(Settings().URLSettings));
    container.BindInstance(Settings().EmailSettings);
    container.BindInterfacesAndSelfTo<AvailableConfigsManager>().AsSingle().NonLazy();
    container.DeclareSignal<AvailableConfigsUpdatedSignal>();
    container.BindInterfacesAndSelfTo<NetworkManager>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<RemoteSettingsManager>().AsSingle().NonLazy();
    container.Bind<story::IComicsProvider>().To<ComicsProviderStandIn>().AsSingle();
}

}  // namespace online
