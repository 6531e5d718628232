#include "online/packs/PackManagerInstaller.h"

#include "online/network/NetworkManager.h"
#include "online/network/NetworkSignals.h"
#include "online/packs/ComicsProviderStandIn.h"
#include "platform/di/DiContainer.h"

namespace online {

void PackManagerInstaller::InstallBindings() {
    auto& container = Container();
    container.DeclareSignal<NetworkErrorSignal>();
    container.DeclareSignal<NetworkForceCheckSignal>();
    container.DeclareSignal<NetworkStatusChangedSignal>();
    container.BindInstance(Settings().URLSettings);
    container.BindInterfacesAndSelfTo<NetworkManager>().AsSingle().NonLazy();
    container.Bind<story::IComicsProvider>().To<ComicsProviderStandIn>().AsSingle();
}

}  // namespace online
