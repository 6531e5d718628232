/*
 * Prepares the container for the rocket effect in one pass: effect components are registered
 * first, then the two signals are declared, then the manager and its two pools are bound. The
 * pools are set up alike and differ only in template and object name. Neither is given a parent
 * transform here.
 */
#include "fx/effects/rockets/FXFireworkRocketManagerInstaller.h"

#include "app/cameras/InterfaceCamera.h"
#include "app/pause/GamePauseManager.h"
#include "fx/audio/AudioManager.h"
#include "fx/effects/RegisterEffectComponents.h"
#include "fx/effects/rockets/FXFireworkRocketManager.h"
#include "fx/effects/rockets/FXFireworkRocketSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/host/Host.h"

namespace fx {

void FXFireworkRocketManagerInstaller::InstallBindings() {
    auto& c = Container();
    // Done ahead of the bindings because the pools below take their component from copies of a
    // template.
    RegisterEffectComponents(platform::engine::Host::Current().Components());
    c.DeclareSignal<FXFireworkRocketHitsTargetSignal>();
    c.DeclareSignal<FXHideAllAimsSignal>();
    c.BindInterfacesAndSelfTo<FXFireworkRocketManager>().AsSingle().NonLazy();
    c.BindMemoryPool<FXFireworkRocketManager::RocketPool>()
        .WithInitialSize(5)
        .FromComponentInNewPrefab(FireworkRocketTemplate)
        .WithGameObjectName("FXFireworkRocket")
        .NonLazy();
    c.BindMemoryPool<FXAim::Pool>()
        .WithInitialSize(5)
        .FromComponentInNewPrefab(AimTemplate)
        .WithGameObjectName("FXAim")
        .NonLazy();
}

}  // namespace fx
