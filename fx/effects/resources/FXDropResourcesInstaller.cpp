/*
 * Binds what the flying resource icons need: a pool of icon objects, two templates told apart by
 * id, and the manager that uses them. The pool part is a static method that works on whatever
 * container it is given, so it can serve without the rest; InstallBindings calls it first and then
 * adds the templates and the manager.
 */
#include "fx/effects/resources/FXDropResourcesInstaller.h"

#include "fx/effects/EffectsCanvas.h"
#include "fx/effects/RegisterEffectComponents.h"
#include "fx/effects/resources/FXDroppableResource.h"
#include "fx/effects/resources/FXDropResourcesManager.h"
#include "app/async/AsyncManager.h"
#include "app/cameras/InterfaceCamera.h"
#include "app/flow/IGameStateSource.h"
#include "fx/audio/AudioManager.h"
#include "fx/audio/IAudioLoader.h"
#include "level/tasks/levelsettings/LevelSettingsManager.h"
#include "level/tasks/sublevels/SubLevelManager.h"
#include "level/workers/buildings/BuildingManager.h"
#include "platform/engine/scene/Template.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "ui/framework/canvases/UIGameCanvas.h"
#include "ui/windows/managers/GameWindowManager.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"

namespace fx {

// Registers the component types itself, since a caller may use this method without going through
// InstallBindings.
void FXDropResourcesInstaller::BindResourcePool(platform::di::DiContainer& c, const platform::engine::Template& droppable) {
    RegisterEffectComponents(platform::engine::Host::Current().Components());
    c.BindMemoryPool<FXDroppableResource::Pool>()
        .WithInitialSize(10)
        .FromComponentInNewPrefab(droppable)
        .UnderTransform([](platform::di::DiContainer& container) {
            return &GameCanvasChild(container, "FXDropResourcesInstaller", "FXDroppableResources");
        })
        .NonLazy();
}

void FXDropResourcesInstaller::InstallBindings() {
    auto& c = Container();
    BindResourcePool(c, DroppableResourceTemplate);
    // Both bindings have the type Template, so the id is what separates them. The WhenInjectedInto
    // condition keeps them from answering another class that asks for a Template.
    c.Bind<platform::engine::Template>()
        .WithId("FXQuickResourcesBox")
        .FromInstance(FXQuickResourcesBoxTemplate)
        .WhenInjectedInto<FXDropResourcesManager>();
    c.Bind<platform::engine::Template>()
        .WithId("FXSwirlImageEffect")
        .FromInstance(FXSwirlImageEffectTemplate)
        .WhenInjectedInto<FXDropResourcesManager>();
    c.BindInterfacesAndSelfTo<FXDropResourcesManager>().AsSingle().NonLazy();
}

}  // namespace fx
