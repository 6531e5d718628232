/*
 * One method wires the daily reward into the container, signal first and then the objects that
 * depend on it.
 */
#include "meta/rewards/daily/DailyRewardsManagerInstaller.h"

#include "core/text/ILocalizationSystem.h"
#include "meta/rewards/daily/DailyRewardsManager.h"
#include "online/community/notifications/planners/DailyRewardNotificationHandler.h"
#include "online/network/NetworkTimeManager.h"
#include "save/ISaveManager.h"
#include "platform/di/DiContainer.h"

namespace meta {

void DailyRewardsManagerInstaller::InstallBindings() {
    auto& c = Container();
    // The check lets the signal be declared beforehand without being declared twice.
    if (!c.Bus().IsDeclared<DailyRewardsUpdatedSignal>()) c.DeclareSignal<DailyRewardsUpdatedSignal>();
    // The value is bound as a plain int, so the condition keeps it away from other classes that
    // inject one.
    c.BindInstance(Settings().UnlockLevel).WhenInjectedInto<DailyRewardsManager>();
    c.BindInterfacesAndSelfTo<DailyRewardsManager>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<online::DailyRewardNotificationHandler>().AsSingle().NonLazy();
}

}  // namespace meta
