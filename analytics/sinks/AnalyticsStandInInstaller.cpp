/*
 * Binds the analytics services of the game into the container: the shared context, the attribution
 * service, the sinks, the group, the run's reports and the crash handler. The sinks share one
 * interface, IGameAnalytics, while callers such as the crash handler depend on IGameAnalyticsGroup
 * instead. Values that a single class needs, such as keys and ids, are bound by name and limited
 * to that class. Two components get game objects of their own.
 */
#include "analytics/sinks/AnalyticsStandInInstaller.h"

#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/GameAnalyticsGroup.h"
#include "analytics/core/RecordingAnalyticsSystem.h"
#include "analytics/reports/AnalyticsRetentionHandler.h"
#include "analytics/reports/AnalyticsSessionBeginHandler.h"
#include "analytics/reports/ApplicationQuitHandler.h"
#include "analytics/reports/UtcClock.h"
#include "app/async/AsyncManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "analytics/sinks/AmplitudeAnalitycsSystem.h"
#include "analytics/sinks/AmplitudeAnalyticsPreInitializer.h"
#include "analytics/sinks/AmplitudeCrashHandler.h"
#include "analytics/sinks/AppsFlyerAnalyticsSystem.h"
#include "analytics/sinks/AppsFlyerInitializer.h"
#include "analytics/sinks/AppsFlyerTrackerCallbacks.h"
#include "analytics/sinks/FacebookAnalyticsSystem.h"
#include "analytics/sinks/GooglePlayInstallReferrer.h"
#include "app/flow/GameManager.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/ICoinMarket.h"
#include "meta/economy/wallet/ILevelTimeMarket.h"
#include "meta/store/IPremiumMarket.h"
#include "online/backend/client/BackendClientSettings.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "platform/attribution/LocalAttributionSdk.h"
#include "platform/device/AdvertisingId.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Application.h"
#include "platform/social/SocialNetworkSdk.h"
#include "platform/storage/PreferenceStore.h"
#include "save/ISaveManager.h"
#include "ui/windows/managers/WindowManager.h"

#ifndef GAME_ATTRIBUTION_DEV_KEY
// Used only when the build does not define the key itself; a definition given on the compiler's
// command line takes precedence.
#define GAME_ATTRIBUTION_DEV_KEY ""
#endif

namespace analytics {

void AnalyticsStandInInstaller::InstallBindings() {
    auto& container = Container();
    container.Bind<AnalyticsGlobalContext>().AsSingle().NonLazy();

    const std::string server = online::LoadBackendClientSettings().ServerUrl;
    // The same device identifier goes to the advertising service here and to the attribution
    // service below, so both work from one value.
    platform::device::AdvertisingIdService::SetDeviceIdentifier(platform::engine::Application::deviceUniqueIdentifier());
    // The function may run after this method has returned, so it captures the server address by
    // value; a reference to the local string would dangle by then.
    container.Bind<platform::attribution::IAttributionSdk>()
        .FromMethod([server] {
            return std::make_unique<platform::attribution::LocalAttributionSdk>(
                server, platform::engine::Application::deviceUniqueIdentifier());
        })
        .AsSingle();
    // This is an engine component and needs a game object to live on, so the container makes one
    // and names it.
    container.Bind<AppsFlyerTrackerCallbacks>()
        .FromNewComponentOnNewGameObject()
        .WithGameObjectName("AppsFlyerTrackerCallbacks")
        .AsSingle()
        .NonLazy();

    // A bare string says nothing about its purpose, so the id and the receiving class together
    // select it. A new string dependency needs its own id in the same way.
    container.Bind<std::string>().WithId("GooglePlayPublicKey").FromInstance(std::string()).WhenInjectedInto<AppsFlyerAnalyticsSystem>();
    // Each sink is bound under the common interface and under its own type as one single object,
    // so both requests reach the same instance. A new sink needs the common interface in its
    // binding to be found together with the others.
    container.Bind<IGameAnalytics, AppsFlyerAnalyticsSystem>().To<AppsFlyerAnalyticsSystem>().AsSingle().NonLazy();
    container.Bind<IGameAnalytics, FacebookAnalyticsSystem>().To<FacebookAnalyticsSystem>().AsSingle().NonLazy();
    container.Bind<IGameAnalytics, AmplitudeAnalitycsSystem>().To<AmplitudeAnalitycsSystem>().AsSingle().NonLazy();
    // Unlike the other sinks this one is not marked NonLazy, so its binding alone does not ask for
    // it to be created up front.
    container.Bind<IGameAnalytics, RecordingAnalyticsSystem>().To<RecordingAnalyticsSystem>().AsSingle();
    container.Bind<IGameAnalyticsGroup, GameAnalyticsGroup>().To<GameAnalyticsGroup>().AsSingle().NonLazy();
    // The session, retention and quit reports of the run.
    container.BindInterfacesAndSelfTo<AnalyticsSessionBeginHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<AnalyticsRetentionHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<ApplicationQuitHandler>().AsSingle().NonLazy();

    // From here to the logging flag, these are the named values for AppsFlyerInitializer. The ids
    // are matched as text, so renaming one means changing it in the receiving class as well.
    container.Bind<std::string>().WithId("AndroidPackageName").FromInstance(platform::engine::Application::identifier()).WhenInjectedInto<AppsFlyerInitializer>();
    container.Bind<std::string>().WithId("AppleId").FromInstance(std::string()).WhenInjectedInto<AppsFlyerInitializer>();
    container.Bind<std::string>().WithId("UWPAppID").FromInstance(std::string()).WhenInjectedInto<AppsFlyerInitializer>();
    container.Bind<std::string>().WithId("DevKey").FromInstance(std::string(GAME_ATTRIBUTION_DEV_KEY)).WhenInjectedInto<AppsFlyerInitializer>();
    container.Bind<bool>().WithId("IsLogging").FromInstance(false).WhenInjectedInto<AppsFlyerInitializer>();
    container.BindInterfacesAndSelfTo<AppsFlyerInitializer>().AsSingle().NonLazy();
    // Binding the interfaces as well as the class is what lets the container find the handler as
    // IInitializable and IDisposable. It listens to the log from its constructor, so errors logged
    // before it is created are not reported.
    container.BindInterfacesAndSelfTo<AmplitudeCrashHandler>().AsSingle().NonLazy();
    // The order of injection and waking does not matter here, as the component waits for both
    // before it reports.
    container.Bind<AmplitudeAnalyticsPreInitializer>()
        .FromNewComponentOnNewGameObject()
        .WithGameObjectName("AmplitudeAnalyticsPreInitializer")
        .AsSingle()
        .NonLazy();
}

}  // namespace analytics
