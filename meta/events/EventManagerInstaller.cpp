#include "meta/events/EventManagerInstaller.h"

#include "meta/events/EventManager.h"
#include "platform/di/DiContainer.h"
#include "save/ISaveManager.h"
#include "app/async/AsyncManager.h"

namespace meta {

void EventManagerInstaller::InstallBindings() {
    auto& c = Container();
    if (!c.Bus().IsDeclared<EventUpdatedSignal>()) c.DeclareSignal<EventUpdatedSignal>();
    c.BindInstance(Settings()).WhenInjectedInto<EventManager>();
    c.BindInterfacesAndSelfTo<EventManager>().AsSingle().NonLazy();
}

}  // namespace meta
