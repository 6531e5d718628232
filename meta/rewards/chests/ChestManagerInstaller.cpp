/*
 * Declares the chest signals first and then binds the chest manager and the win-star chest that
 * forwards to it, so the signals are on the bus by the time the manager is constructed.
 */
#include "meta/rewards/chests/ChestManagerInstaller.h"

#include "devtools/ICheatSystem.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "meta/economy/IEconomicSystem.h"
#include "meta/rewards/chests/IChestRandomFactory.h"
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "meta/store/ads/IAdChestSettings.h"
#include "online/remote/IABTestManager.h"
#include "online/remote/IRemoteChestSets.h"
#include "save/ISaveManager.h"
#include "meta/rewards/chests/ChestManager.h"
#include "meta/rewards/chests/ChestSignals.h"
#include "meta/rewards/chests/ChestWinStarChest.h"
#include "platform/di/DiContainer.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/IBoosterManager.h"
#include "save/ISaveManager.h"
#include "online/remote/IRemoteChestSets.h"
#include "online/remote/IABTestManager.h"
#include "meta/store/ads/IAdChestSettings.h"
#include "meta/rewards/promo/CrossPromoButtonManager.h"
#include "meta/rewards/chests/IChestRandomFactory.h"
#include "meta/economy/IEconomicSystem.h"
#include "level/tasks/completed/LevelCompletedManager.h"
#include "devtools/ICheatSystem.h"

namespace meta {

void ChestManagerInstaller::InstallBindings() {
    auto& c = Container();
    // Each signal is checked on its own, so one that is already declared on this bus is left as it
    // is while the others are still added.
    if (!c.Bus().IsDeclared<ChestOpenSignal>()) c.DeclareSignal<ChestOpenSignal>();
    if (!c.Bus().IsDeclared<ChestGetSignal>()) c.DeclareSignal<ChestGetSignal>();
    if (!c.Bus().IsDeclared<StarChestCountChangedSignal>()) c.DeclareSignal<StarChestCountChangedSignal>();
    c.BindInterfacesAndSelfTo<ChestManager>().AsSingle().NonLazy();
    // Not marked NonLazy, unlike the manager; its constructor takes a ChestManager&, which the
    // binding above supplies.
    c.BindInterfacesAndSelfTo<ChestWinStarChest>().AsSingle();
}

}  // namespace meta
