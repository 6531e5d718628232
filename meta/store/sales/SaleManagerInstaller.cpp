/*
 * Wires the sale feature into the dependency container at install time. Both signals are declared
 * before the SaleManager binding, because that binding is NonLazy and the manager is built without
 * waiting for a request. The settings instance is visible to SaleManager alone.
 */
#include "meta/store/sales/SaleManagerInstaller.h"

#include "app/async/AsyncManager.h"
#include "app/flow/IGameStateSource.h"
#include "app/text/LocalizationSystem.h"
#include "core/logging/LogSystem.h"
#include "devtools/ICheatSystem.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "meta/economy/ICoinManager.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/economy/wallet/CurrencyManager.h"
#include "meta/store/purchases/InAppManager.h"
#include "meta/store/sales/SaleSignals.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/network/CacheableDownloadHandler.h"
#include "online/packs/IFreeSpaceManager.h"
#include "online/packs/UrlSettings.h"
#include "online/remote/abtests/ABTestManager.h"
#include "platform/di/DiContainer.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"

namespace meta {

void SaleManagerInstaller::InstallBindings() {
    auto& container = Container();
    container.DeclareSignal<SaleManagerUpdatedSignal>();
    container.DeclareSignal<SaleCustomArtUpdated>();
    container.BindInstance(Settings()).WhenInjectedInto<SaleManager>();
    // Resolves the already bound InAppManager instead of building a second purchase service, so
    // IPurchaseManager and InAppManager lead to one object. The lookup runs when the interface is
    // first needed, not while this installer runs.
    container.Bind<IPurchaseManager>()
        .FromMethod([](platform::di::DiContainer& c) -> IPurchaseManager& { return c.Resolve<InAppManager>(); })
        .AsSingle();
    container.BindInterfacesAndSelfTo<SaleManager>().AsSingle().NonLazy();
}

}  // namespace meta
