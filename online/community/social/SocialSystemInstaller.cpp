/*
 * Registers the social log-ins with the container: first the signals, then the two SDKs behind
 * their interfaces, then the systems that use them and the values only they receive. The SDKs are
 * made by factories that take the dispatcher from the async manager's host, so an AsyncManager
 * must be bound by the time they are resolved.
 */
#include "online/community/social/SocialSystemInstaller.h"

#include "app/async/AsyncManager.h"
#include "core/logging/LogSystem.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEconomicSystem.h"
#include "online/backend/BackendManager.h"
#include "online/community/ProfileManager.h"
#include "online/community/RandomNameBuilder.h"
#include "platform/signals/SignalBus.h"
#include "platform/storage/CredentialStore.h"
#include "platform/storage/PreferenceStore.h"
#include "save/ISaveManager.h"
#include "ui/windows/managers/WindowManager.h"
#include "online/backend/client/BackendClientSettings.h"
#include "online/community/social/FacebookSDK.h"
#include "online/community/social/GooglePlaySystem.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"
#include "platform/engine/objects/SceneObject.h"
#include "platform/social/LocalGamesServiceSdk.h"
#include "platform/social/LocalSocialNetworkSdk.h"

namespace online {

namespace {

// A server address in the settings wins; an empty one falls back to the backend client's address.
std::string SocialServicesUrl(const SocialSystemInstallerSettings& settings) {
    return settings.ServerUrl.empty() ? LoadBackendClientSettings().ServerUrl : settings.ServerUrl;
}

}  // namespace

void SocialSystemInstaller::InstallBindings() {
    auto& container = Container();
    container.DeclareSignal<FacebookLoginChangedSignal>();
    container.DeclareSignal<SocialSystemLoginChangedSignal>();

    // Worked out once and copied into both factories, since they can run after this method has
    // returned.
    const std::string url = SocialServicesUrl(Settings());
    container.Bind<platform::social::ISocialNetworkSdk>()
        .FromMethod([url](platform::di::DiContainer& c) {
            auto& runner = c.Resolve<app::AsyncManager>();
            return std::make_unique<platform::social::LocalSocialNetworkSdk>(runner.gameObject().host().Dispatcher(), url);
        })
        .AsSingle();
    container.Bind<platform::social::IGamesServiceSdk>()
        .FromMethod([url](platform::di::DiContainer& c) {
            auto& runner = c.Resolve<app::AsyncManager>();
            return std::make_unique<platform::social::LocalGamesServiceSdk>(runner.gameObject().host().Dispatcher(), url);
        })
        .AsSingle();

#if GAME_DEVELOPER_BUILD
    const bool simulate = Settings().EditorSimulation;
#else
    // Outside developer builds the EditorSimulation setting has no effect.
    const bool simulate = false;
#endif
    // A plain bool is too common a type to bind bare, so the id and the two named receivers keep
    // it away from other classes.
    container.Bind<bool>().WithId("SocialEditorSimulation").FromInstance(simulate).WhenInjectedInto<FacebookSDK, GooglePlaySystem>();
    container.BindInterfacesAndSelfTo<FacebookSDK>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<GooglePlaySystem>().AsSingle().NonLazy();
    // May follow the system that needs it, as the systems are made only when the context is built.
    container.Bind<std::string>()
        .WithId("GooglePlayLeaderBoardId")
        .FromInstance(Settings().GooglePlayLeaderBoardId)
        .WhenInjectedInto<GooglePlaySystem>();
}

}  // namespace online
