#include "meta/rewards/daily/DailyRewardsManagerInstaller.h"

#include "meta/rewards/daily/DailyRewardsManager.h"
#include "meta/rewards/daily/DailyRewardsNotificationHandler.h"
#include "online/network/NetworkTimeManager.h"
#include "save/ISaveManager.h"
#include "platform/di/DiContainer.h"

namespace meta {

void DailyRewardsManagerInstaller::InstallBindings() {
    auto& c = Container();
    if (!c.Bus().IsDeclared<DailyRewardsUpdatedSignal>()) c.DeclareSignal<DailyRewardsUpdatedSignal>();
    c.BindInstance(Settings().UnlockLevel).WhenInjectedInto<DailyRewardsManager>();
    c.BindInterfacesAndSelfTo<DailyRewardsManager>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<DailyRewardsNotificationHandler>().AsSingle().NonLazy();
}

}  // namespace meta
