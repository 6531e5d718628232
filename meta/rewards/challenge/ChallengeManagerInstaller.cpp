/*
 * Binds the manager through one fluent chain once InstallBindings runs; without NonLazy it would
 * not be built until something first asked for it or for one of its interfaces.
 */
#include "meta/rewards/challenge/ChallengeManagerInstaller.h"

#include "app/async/AsyncManager.h"
#include "meta/rewards/challenge/ChallengeManager.h"
#include "online/network/CacheableDownloadHandler.h"
#include "online/packs/UrlSettings.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/IAvailableConfigsManager.h"
#include "platform/di/DiContainer.h"
#include "platform/signals/SignalBus.h"

namespace meta {

void ChallengeManagerInstaller::InstallBindings() {
    Container().BindInterfacesAndSelfTo<ChallengeManager>().AsSingle().NonLazy();
}

}  // namespace meta
