/*
 * Registers recipes with the container, and most objects are made only when something asks for
 * them. The non-lazy HelpshiftSystem starts the chain: injecting it pulls in the support SDK,
 * whose factory needs a current engine host, so a host must exist by the time the container is
 * built. The device log is not an object of its own but a view into that same SDK instance.
 */
#include "online/community/support/HelpshiftSystemInstaller.h"

#include "analytics/AnalyticsUserProperties.h"
#include "app/async/AsyncManager.h"
#include "app/text/LocalizationSystem.h"
#include "online/backend/BackendManager.h"
#include "online/community/support/BackendManagerSessionSource.h"
#include "online/community/support/HelpshiftSystem.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "online/remote/abtests/ABTestManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/signals/SignalBus.h"
#include "platform/support/LocalSupportSdk.h"
#include "platform/ui/links/IUrlOpener.h"
#include "save/ISaveManager.h"

#include <stdexcept>

namespace online {

void HelpshiftSystemInstaller::InstallBindings() {
    auto& container = Container();
    const HelpshiftSystemInstallerSettings& settings = Settings();
    container.DeclareSignal<HelpshiftNotificationUpdatedSignal>();

    // The address is captured by value because the factory runs later than this method. With no
    // current host it throws std::logic_error, and whatever asked for the SDK fails with it.
    container.Bind<platform::support::ISupportSdk, platform::support::LocalSupportSdk>()
        .FromMethod([helpCenter = settings.HelpCenterUrl](platform::di::DiContainer& c) {
            platform::engine::Host* host = platform::engine::Host::TryCurrent();
            if (!host) throw std::logic_error("the support SDK needs the engine host");
            return std::make_unique<platform::support::LocalSupportSdk>(
                host->Dispatcher(), c.TryResolve<platform::ui::IUrlOpener>(), helpCenter);
        })
        .AsSingle();
    // Resolving the SDK here creates it if need be, so asking for the log first still ends with
    // one shared SDK. The pointer refers to a part of the SDK and lives only as long as it does.
    container.Bind<platform::support::ISupportDeviceLog>()
        .FromMethod([](platform::di::DiContainer& c) -> platform::support::ISupportDeviceLog* {
            return &c.Resolve<platform::support::ISupportSdk>().DeviceLog();
        })
        .AsSingle();
    container.Bind<IBackendSessionSource, BackendManagerSessionSource>().To<BackendManagerSessionSource>().AsSingle();

    container.Bind<HelpshiftSettings>()
        .WithId("HelpshiftSettings")
        .FromInstance(settings.HelpshiftSettings)
        .WhenInjectedInto<HelpshiftSystem>();
    // The id and the WhenInjectedInto condition keep this plain string from answering other
    // requests for a std::string.
    container.Bind<std::string>()
        .WithId("HelpshiftObjectName")
        .FromInstance(settings.HelpshiftObjectName)
        .WhenInjectedInto<HelpshiftSystem>();
    container.BindInterfacesAndSelfTo<HelpshiftSystem>()
        .FromNewComponentOnNewGameObject()
        .WithGameObjectName(settings.HelpshiftObjectName)
        .AsSingle()
        .NonLazy();
}

}  // namespace online
