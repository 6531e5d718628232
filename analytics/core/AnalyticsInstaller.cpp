/*
 * Registers the analytics subsystem with the dependency container: signals first, then the shared
 * context, the attribution client, the sinks and their group, and after them the handlers and the
 * attribution initialiser. InstallBindings() mostly records recipes; objects marked NonLazy are
 * built with the context, the others when first asked for. Settings values travel as bindings with
 * an id, limited to the one class that takes them. The order of the sink bindings is the order in
 * which events fan out, so it must be kept.
 */
#include "analytics/core/AnalyticsInstaller.h"

#include "analytics/AnalyticsUserProperties.h"
#include "analytics/AnalyticsUserSignals.h"
#include "analytics/core/AnalyticsGlobalContext.h"
#include "analytics/core/AnalyticsSignals.h"
#include "analytics/core/GameAnalyticsGroup.h"
#include "analytics/core/RecordingAnalyticsSystem.h"
#include "analytics/reports/AnalyticsLowOnCoinsHandler.h"
#include "analytics/reports/AnalyticsPropertiesHandler.h"
#include "analytics/reports/AnalyticsRetentionHandler.h"
#include "analytics/reports/AnalyticsSessionBeginHandler.h"
#include "analytics/reports/ApplicationQuitHandler.h"
#include "analytics/reports/AppsFlyerAnalyticsDataHandler.h"
#include "analytics/sinks/AmplitudeAnalitycsSystem.h"
#include "analytics/sinks/AmplitudeAnalyticsPreInitializer.h"
#include "analytics/sinks/AmplitudeCrashHandler.h"
#include "analytics/sinks/AppsFlyerAnalyticsSystem.h"
#include "analytics/sinks/AppsFlyerInitializer.h"
#include "analytics/sinks/AppsFlyerTrackerCallbacks.h"
#include "analytics/sinks/FacebookAnalyticsSystem.h"
#include "online/backend/client/BackendClientSettings.h"
#include "platform/attribution/LocalAttributionSdk.h"
#include "platform/crash/CrashMetadataStore.h"
#include "platform/device/AdvertisingId.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Application.h"
#include "save/NeighbourSignals.h"
#include "app/text/LocalizationSystem.h"
#include "meta/economy/lives/EnergyManager.h"
#include "meta/economy/lives/IEnergyStorageManager.h"
#include "online/backend/BackendManager.h"
#include "online/network/NetworkManager.h"
#include "online/community/social/FacebookSDK.h"
#include "online/community/social/ISocialSystem.h"
#include "online/remote/abtests/ABTestManager.h"
#include "meta/rewards/IEventManager.h"
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "app/flow/GameManager.h"
#include "analytics/reports/UtcClock.h"
#include "app/async/AsyncManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "analytics/sinks/GooglePlayInstallReferrer.h"
#include "app/flow/GameManager.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/ICoinMarket.h"
#include "meta/economy/wallet/ILevelTimeMarket.h"
#include "meta/store/IPremiumMarket.h"
#include "online/remote/IRemoteSettingsManager.h"
#include "platform/social/SocialNetworkSdk.h"
#include "platform/storage/PreferenceStore.h"
#include "save/ISaveManager.h"
#include "ui/windows/managers/WindowManager.h"

#ifndef GAME_ATTRIBUTION_DEV_KEY
// A build may define the key itself; this fallback lets the code compile when it does not.
#define GAME_ATTRIBUTION_DEV_KEY ""
#endif

namespace analytics {

void AnalyticsInstaller::InstallBindings() {
    auto& container = Container();
    const AnalyticsInstallerSettings& settings = Settings();

    // The analytics signals, in the order of their table.
    container.DeclareSignal<AnalyticsChallengeSerialNumberChangedSignal>();
    container.DeclareSignal<save::AnalyticsLevelProgressSignal>();
    container.DeclareSignal<AnalyticsSetTeamInfoSignal>();
    container.DeclareSignal<AnalyticsSetUserInfoSignal>();
    container.DeclareSignal<AnalyticsMessageCountIncreaseSignal>();
    container.DeclareSignal<AppsFlyerConversionDataReceived>();
    container.DeclareSignal<RemoteMessageReceived>();
    container.DeclareSignal<FirebaseInitializedSignal>();
    container.DeclareSignal<AdWatchedCountUpdated>();
    container.DeclareSignal<LowOnCoinsSignal>();
    container.DeclareSignal<MedalUpdatedSignal>();
    // Heard by the session handler; the local-notification system's
    // installer declares it too, whichever runs first.
    if (!container.Bus().IsDeclared<LocalNotificationReceived>()) container.DeclareSignal<LocalNotificationReceived>();

    container.Bind<AnalyticsGlobalContext>().AsSingle().NonLazy();

    // The id and the target class together keep this plain string from reaching other constructors
    // that ask for a std::string.
    container.Bind<std::string>()
        .WithId("GooglePlayPublicKey")
        .FromInstance(settings.GooglePlayPublicKey)
        .WhenInjectedInto<AppsFlyerAnalyticsSystem>();
    // The attribution client the sink and the initialiser talk to: the local
    // server's attribution endpoint (the backend's address setting).
    const std::string server = online::LoadBackendClientSettings().ServerUrl;
    // Set before the sinks are bound, and from the same source as the id given to the attribution
    // client below, so both carry one device identifier.
    platform::device::AdvertisingIdService::SetDeviceIdentifier(platform::engine::Application::deviceUniqueIdentifier());
    container.Bind<platform::attribution::IAttributionSdk>()
        .FromMethod([server] {
            // The factory runs when the client is first needed, which may be after this method has
            // returned, so it captures server by value. AsSingle() makes the sink and the
            // initialiser share one client.
            return std::make_unique<platform::attribution::LocalAttributionSdk>(
                server, platform::engine::Application::deviceUniqueIdentifier());
        })
        .AsSingle();

    // The fan-out order: attribution, social network, product analytics.
    container.Bind<IGameAnalytics, AppsFlyerAnalyticsSystem>().To<AppsFlyerAnalyticsSystem>().AsSingle().NonLazy();
    // Each sink is bound under IGameAnalytics and its own class, and AsSingle() keeps both names
    // on the same instance.
    container.Bind<IGameAnalytics, FacebookAnalyticsSystem>().To<FacebookAnalyticsSystem>().AsSingle().NonLazy();
    container.Bind<IGameAnalytics, AmplitudeAnalitycsSystem>().To<AmplitudeAnalitycsSystem>().AsSingle().NonLazy();
    // The flag is read here, so RecordEvents() has to be called before InstallBindings(). Without
    // NonLazy() the recorder is made when something first asks for it.
    if (_recordEvents) {
        container.Bind<IGameAnalytics, RecordingAnalyticsSystem>().To<RecordingAnalyticsSystem>().AsSingle();
    }
    container.Bind<IGameAnalyticsGroup, GameAnalyticsGroup>().To<GameAnalyticsGroup>().AsSingle().NonLazy();

    container.Bind<AnalyticsUserProperties>().AsSingle().NonLazy();
    // Not marked NonLazy, unlike its neighbours: the store is made when first asked for.
    container.Bind<platform::crash::CrashMetadataStore>().AsSingle();
    // BindInterfacesAndSelfTo registers each handler under the interfaces it implements as well as
    // its own class, so code that collects objects by interface can find it. NonLazy() has the
    // handlers built even if no other object asks for them.
    container.BindInterfacesAndSelfTo<AnalyticsPropertiesHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<AnalyticsRetentionHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<ApplicationQuitHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<AnalyticsSessionBeginHandler>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<AppsFlyerAnalyticsDataHandler>().AsSingle().NonLazy();

    // A key in the settings wins over the build's key, so the asset can replace it without a
    // rebuild.
    const std::string devKey = settings.AppsFlyerDevKey.empty() ? std::string(GAME_ATTRIBUTION_DEV_KEY) : settings.AppsFlyerDevKey;
    // With no package name in the settings, the running application's own identifier is used.
    const std::string packageName =
        settings.AndroidPackageName.empty() ? platform::engine::Application::identifier() : settings.AndroidPackageName;
    // Four strings and a flag go to the same class. The strings share one type, so only the ids
    // tell them apart, and each must match the id the initialiser asks for.
    container.Bind<std::string>().WithId("AndroidPackageName").FromInstance(packageName).WhenInjectedInto<AppsFlyerInitializer>();
    container.Bind<std::string>().WithId("AppleId").FromInstance(settings.AppleId).WhenInjectedInto<AppsFlyerInitializer>();
    container.Bind<std::string>().WithId("UWPAppID").FromInstance(settings.UWPAppID).WhenInjectedInto<AppsFlyerInitializer>();
    container.Bind<std::string>().WithId("DevKey").FromInstance(devKey).WhenInjectedInto<AppsFlyerInitializer>();
    container.Bind<bool>().WithId("IsLogging").FromInstance(settings.IsLogging).WhenInjectedInto<AppsFlyerInitializer>();

    // The callbacks object is a component, so it needs a scene object to live on; the container
    // makes one with this name.
    container.Bind<AppsFlyerTrackerCallbacks>()
        .FromNewComponentOnNewGameObject()
        .WithGameObjectName("AppsFlyerTrackerCallbacks")
        .AsSingle()
        .NonLazy();
    container.BindInterfacesAndSelfTo<AppsFlyerInitializer>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<AmplitudeCrashHandler>().AsSingle().NonLazy();
    // The product-analytics client's first-start mark, once per installation.
    container.Bind<AmplitudeAnalyticsPreInitializer>()
        .FromNewComponentOnNewGameObject()
        .WithGameObjectName("AmplitudeAnalyticsPreInitializer")
        .AsSingle()
        .NonLazy();

    // Both thresholds are std::int32_t for the same handler, so swapping the two ids would compile
    // and silently exchange the values, by default 200 and 10.
    container.Bind<std::int32_t>()
        .WithId("LowOnCoinsThreshold")
        .FromInstance(settings.LowOnCoinsThreshold)
        .WhenInjectedInto<AnalyticsLowOnCoinsHandler>();
    container.Bind<std::int32_t>()
        .WithId("LowOnCoinsLevelThreshold")
        .FromInstance(settings.LowOnCoinsLevelThreshold)
        .WhenInjectedInto<AnalyticsLowOnCoinsHandler>();
    container.BindInterfacesAndSelfTo<AnalyticsLowOnCoinsHandler>().AsSingle().NonLazy();
}

}  // namespace analytics
