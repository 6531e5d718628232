/*
 * Sets up the floating amounts of a level: one pool for gains, one for losses, and the manager
 * over them. The two pools differ in component type and template but hang their instances under
 * the same child of the game canvas.
 */
#include "fx/effects/resources/FXFloatingResourcesInstaller.h"

#include "fx/effects/EffectsCanvas.h"
#include "fx/effects/RegisterEffectComponents.h"
#include "fx/effects/resources/FXDropResourcesManager.h"
#include "fx/effects/resources/FXFloatingResource.h"
#include "fx/effects/resources/FXFloatingResourcesManager.h"
#include "fx/effects/resources/FXNegativeFloatingResource.h"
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

namespace {
// Returns the address of a reference, so the pools get a parent that is not null.
platform::engine::SceneObject* FloatingParent(platform::di::DiContainer& container) {
    return &GameCanvasChild(container, "FXFloatingResourcesInstaller", "FXFloatingResources");
}
}  // namespace

// Works only from its arguments, not from the installer's own templates, so the caller decides
// which container and templates are used.
void FXFloatingResourcesInstaller::BindPools(platform::di::DiContainer& c, const platform::engine::Template& positive,
                                             const platform::engine::Template& negative) {
    RegisterEffectComponents(platform::engine::Host::Current().Components());
    c.BindMemoryPool<FXFloatingResource::Pool>()
        .WithInitialSize(15)
        .FromComponentInNewPrefab(positive)
        .UnderTransform(FloatingParent)
        .NonLazy();
    // A pool type of its own keeps losses apart from gains; with 15 each, 30 instances are the
    // starting stock.
    c.BindMemoryPool<FXNegativeFloatingResource::Pool>()
        .WithInitialSize(15)
        .FromComponentInNewPrefab(negative)
        .UnderTransform(FloatingParent)
        .NonLazy();
}

void FXFloatingResourcesInstaller::InstallBindings() {
    auto& c = Container();
    BindPools(c, FloatingResourceTemplate, FloatingResourceNegativeTemplate);
    // Bound under its interfaces as well as its own type, with one shared instance behind them
    // all.
    c.BindInterfacesAndSelfTo<FXFloatingResourcesManager>().AsSingle().NonLazy();
}

}  // namespace fx
