/*
 * Binds the rate prompt and what its constructor takes from this scene's settings: the store link,
 * built from the Google Play id, and the review client.
 */
#include "meta/rewards/rate/RateManagerInstaller.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "app/async/AsyncManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/remote/IABTestManager.h"
#include "platform/di/DiContainer.h"
#include "platform/services/review/ReviewClient.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/windows/managers/MenuWindowManager.h"

namespace meta {

void RateManagerInstaller::InstallBindings() {
    auto& c = Container();
    // The id must match the one in RateManager::Inject, as a bare std::string would not say which
    // text is meant.
    c.Bind<std::string>()
        .WithId("RateStoreLink")
        .FromInstance(std::string(kStoreLinkPrefix) + Settings().GooglePlayStoreId)
        .WhenInjectedInto<RateManager>();
    c.Bind<platform::services::review::IReviewClient>().To<platform::services::review::LocalReviewClient>().AsSingle();
    c.BindInterfacesAndSelfTo<RateManager>().AsSingle().NonLazy();
}

}  // namespace meta
