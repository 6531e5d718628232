/*
 * Sets up the level-wide messaging between interactables and the two services that accompany it.
 * The signals are declared before the services are bound, and the registry depends on three of
 * them: it subscribes to the created and destroyed signals and fires the one for the first drop
 * target.
 */
#include "level/tasks/registry/InteractableManagerInstaller.h"

#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/registry/InteractableSignals.h"
#include "meta/economy/LevelTimeBoosterManager.h"
#include "platform/di/DiContainer.h"

namespace level {

void InteractableManagerInstaller::InstallBindings() {
    auto& container = Container();
    // Each signal type is declared once, in this block; a new one in InteractableSignals.h needs
    // its own line here.
    container.DeclareSignal<BaseBuildingUpgrade>();
    container.DeclareSignal<InteractableDestroyedSignal>();
    container.DeclareSignal<InteractableCreatedSignal>();
    container.DeclareSignal<InteractableDeattachedSignal>();
    container.DeclareSignal<FrozenStateChangedSignal>();
    container.DeclareSignal<FarmTruckStateChangedSignal>();
    container.DeclareSignal<CheckFreeTruckSignal>();
    container.DeclareSignal<WoodpileStateChangedSignal>();
    container.DeclareSignal<CheckFreeWoodpileSignal>();
    container.DeclareSignal<TruckStateChangedSignal>();
    container.DeclareSignal<DroppableTargetCreatedSignal>();
    container.DeclareSignal<IncubatorResetSignal>();
    container.DeclareSignal<AnimationLoopSignal>();
    container.DeclareSignal<FlyingStateControllerMoveCompleteSignal>();
    container.DeclareSignal<StateChangedGlobalSignal>();
    container.DeclareSignal<TapableSwitchableChangedSignal>();
    container.DeclareSignal<SpawnEnemySignal>();
    container.DeclareSignal<DroppedResourcesCollectedSignal>();
    container.DeclareSignal<InteractionFinishedGlobalSignal>();
    // Created even if nothing injects it, because its list is built from signals: an interactable
    // announced before the registry has subscribed is not in the list.
    container.BindInterfacesAndSelfTo<InteractableManager>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<meta::LevelTimeBoosterManager>().AsSingle().NonLazy();
}

}  // namespace level
