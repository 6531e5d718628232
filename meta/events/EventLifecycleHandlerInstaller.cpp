/*
 * Binds EventLifecycleHandler in the container as one shared instance, reachable by its own type
 * and by its interfaces; NonLazy has it created even if no other object asks for it.
 */
#include "meta/events/EventLifecycleHandlerInstaller.h"

#include "analytics/core/IGameAnalyticsGroup.h"
#include "meta/events/EventLifecycleHandler.h"
#include "meta/events/EventManager.h"
#include "meta/rewards/chests/ChestManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "platform/di/DiContainer.h"
#include "platform/signals/SignalBus.h"
#include "save/ISaveManager.h"
#include "ui/windows/managers/MenuWindowManager.h"

namespace meta {

void EventLifecycleHandlerInstaller::InstallBindings() {
    Container().BindInterfacesAndSelfTo<EventLifecycleHandler>().AsSingle().NonLazy();
}

}  // namespace meta
