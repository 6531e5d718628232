/*
 * Fills the container with the events' signal, settings and two eager singletons. The signal and
 * the settings come first, ahead of the manager that is given those settings.
 */
#include "meta/events/EventManagerInstaller.h"

#include "core/logging/LogSystem.h"
#include "core/text/ILocalizationSystem.h"
#include "meta/rewards/IEventManager.h"
#include "devtools/ICheatSystem.h"
#include "meta/economy/IEconomicSystem.h"
#include "online/backend/INetworkManager.h"
#include "online/backend/INetworkTimeManager.h"
#include "online/community/IMailManager.h"
#include "online/network/CacheableDownloadHandler.h"
#include "online/packs/IPackCollector.h"
#include "online/packs/UrlSettings.h"
#include "online/remote/IAvailableConfigsManager.h"
#include "meta/events/EventManager.h"
#include "online/community/notifications/planners/EventNotificationHandler.h"
#include "platform/di/DiContainer.h"
#include "save/ISaveManager.h"
#include "app/async/AsyncManager.h"

namespace meta {

void EventManagerInstaller::InstallBindings() {
    auto& c = Container();
    // A signal the bus already knows is left alone, so a declaration made elsewhere beforehand is
    // not repeated here.
    if (!c.Bus().IsDeclared<EventUpdatedSignal>()) c.DeclareSignal<EventUpdatedSignal>();
    c.BindInstance(Settings()).WhenInjectedInto<EventManager>();
    // NonLazy builds the manager although nothing has asked for it yet.
    c.BindInterfacesAndSelfTo<EventManager>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<online::EventNotificationHandler>().AsSingle().NonLazy();
}

}  // namespace meta
