/*
 * Registers the signal, the rule variants and the provider chain in the container, largely as
 * recipes that run when an object is asked for. AdSystem is the root: making it needs an
 * IAdProvider, whose factory resolves the mediation SDK, whose factory in turn needs the engine
 * host. The settings are read while binding, and the factories keep copies of the values they use
 * later.
 */
#include "meta/store/ads/AdSystemInstaller.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "core/logging/LogSystem.h"
#include "meta/store/AdSignal.h"
#include "meta/store/ads/AdSystem.h"
#include "meta/store/ads/AppodealMonetization.h"
#include "meta/store/ads/BackendProfileAge.h"
#include "online/backend/BackendManager.h"
#include "online/network/NetworkTimeManager.h"
#include "online/remote/abtests/ABTestManager.h"
#include "platform/ads/LocalAdMediationSdk.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "save/ISaveManager.h"

#include <memory>
#include <stdexcept>

#ifndef GAME_AD_APPLICATION_KEY
#error "GAME_AD_APPLICATION_KEY is the build's ad application key (meta/CMakeLists.txt)"
#endif

namespace meta {

// The string is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::string& AdSystemInstaller::ApplicationKey() {
    static const std::string key = GAME_AD_APPLICATION_KEY;
    return key;
}

void AdSystemInstaller::InstallBindings() {
    auto& container = Container();
    container.DeclareSignal<AdSignal>();
    const AdSystemInstallerSettings& settings = Settings();
    container.Bind<AdSettings>().WithId("AdSettingsV1").FromInstance(settings.AdSettingsV1).WhenInjectedInto<AdSystem>();
    container.Bind<AdSettings>().WithId("AdSettingsV2").FromInstance(settings.AdSettingsV2).WhenInjectedInto<AdSystem>();
    container.Bind<AdSettings>().WithId("AdSettingsV3").FromInstance(settings.AdSettingsV3).WhenInjectedInto<AdSystem>();
    container.Bind<AdSettings>().WithId("AdSettingsV4").FromInstance(settings.AdSettingsV4).WhenInjectedInto<AdSystem>();
    BindAppLovin();
    container.Bind<IBackendProfileAge>().To<BackendProfileAge>().AsSingle();
    // NonLazy has it made without waiting for a request, and its constructor takes the provider by
    // reference, so BindAppLovin must have registered one by then.
    container.BindInterfacesAndSelfTo<AdSystem>().AsSingle().NonLazy();
}

void AdSystemInstaller::BindAppLovin() {
    auto& container = Container();
    const AdSystemInstallerSettings& settings = Settings();
    for (const MediationPlatformSettings& record : settings.PlatformSettings) {
        // With records for IOS, Android and Android, the first is passed over, the second is bound
        // and the break leaves the third unread.
        if (record.Platform() != AdTargetPlatform::Android) continue;
        container.Bind<IMediationSettings, MediationPlatformSettings>()
            .FromMethod([record] { return std::make_unique<MediationPlatformSettings>(record); })
            .AsSingle();
        break;
    }
    platform::ads::LocalAdNetworkSettings network;
    network.NetworkUrl = settings.AdNetworkUrl;
    network.TimeoutSeconds = settings.TimeoutSeconds;
    network.ScreenTemplate = settings.AdScreenTemplate;
    container.Bind<platform::ads::IAdMediationSdk, platform::ads::LocalAdMediationSdk>()
        .FromMethod([network] {
            // Looked up when the SDK is made, not while binding, so the host has to be current by
            // then; without one the resolve throws instead of dereferencing null.
            platform::engine::Host* host = platform::engine::Host::TryCurrent();
            if (!host) throw std::logic_error("the ad SDK needs the engine host");
            return std::make_unique<platform::ads::LocalAdMediationSdk>(*host, network);
        })
        .AsSingle();
    container.Bind<IAdProvider, AppodealMonetization>()
        .FromMethod([](platform::di::DiContainer& c) {
            return std::make_unique<AppodealMonetization>(c.Resolve<platform::ads::IAdMediationSdk>(), ApplicationKey());
        })
        .AsSingle();
}

}  // namespace meta
