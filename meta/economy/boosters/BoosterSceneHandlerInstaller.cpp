/*
 * Fills a level scene's container with the booster state, the show that plays the boosters and the
 * handlers that carry out their effects. The bindings depend on what the container already
 * declares and on which templates the constructor received: an absent template drops its bindings
 * instead of failing. The handlers are bound non-lazily because they work by reacting to the
 * scene, not by being asked for.
 */
#include "meta/economy/boosters/BoosterSceneHandlerInstaller.h"

#include "core/logging/LogSystem.h"
#include "level/interactables/states/supervan/SuperVan.h"
#include "level/interactables/states/supervan/SuperVanSublevelHandler.h"
#include "level/tasks/registry/InteractableManager.h"
#include "level/tasks/resources/ResourceManager.h"
#include "level/workers/buildings/BuildingManager.h"
#include "level/workers/manager/WorkerManager.h"
#include "meta/economy/BoosterSceneHandler.h"
#include "meta/economy/IBonusManager.h"
#include "meta/economy/bonuses/AccelerationBonusHandler.h"
#include "meta/economy/bonuses/QuickResourcesBonusHandler.h"
#include "meta/economy/bonuses/SuperWorkerHandler.h"
#include "meta/economy/boosters/BoosterSceneShow.h"
#include "meta/economy/fireworks/FireworksStrikeHandler.h"
#include "meta/economy/IEnergyManager.h"
#include "meta/events/EventLevelHandler.h"
#include "meta/events/EventManager.h"
#include "app/flow/IGameStateSource.h"
#include "save/ISaveManager.h"
#include "ui/framework/locators/IUIIconLocator.h"
#include "fx/effects/rockets/FXFireworkRocketManager.h"
#include "fx/effects/rockets/FXFireworkRocketManagerInstaller.h"
#include "fx/effects/rockets/FXFireworkRocketSignals.h"
#include "fx/effects/resources/FXFloatingResourcesManager.h"
#include "fx/audio/AudioManager.h"
#include "level/tasks/goals/GoalManager.h"
#include "level/workers/paths/IPathGraph.h"
#include "app/pause/GamePauseManager.h"
#include "platform/engine/scene/Template.h"
#include "platform/di/DiContainer.h"
#include "ui/hud/bars/workers/FXUpgradeBuildingSignal.h"

namespace meta {

void BoosterSceneHandlerInstaller::InstallBindings() {
    auto& c = Container();
    // One shared instance matters here: BoosterSceneShow writes the applied boosters into it, and
    // readers must see that same list.
    c.Bind<BoosterSceneHandler>().AsSingle();
    c.DeclareSignal<ui::FXUpgradeBuildingSignal>();
    // A context without the level's effects installer gets the rockets with their shipped templates.
    if (!c.Bus().IsDeclared<fx::FXFireworkRocketHitsTargetSignal>()) {
        // The test sees only what is declared so far, so a level's own rocket installer has to run
        // before this one to be noticed.
        c.Install<fx::FXFireworkRocketManagerInstaller>(platform::engine::Template::Load("fx/FXFireworkRocket"),
                                                        platform::engine::Template::Load("fx/FXAim"));
    }
    if (_tapResourcePrefab.has_value()) {
        c.Bind<platform::engine::Template>().WithId("TapResource").FromInstance(*_tapResourcePrefab);
    }
    c.BindInterfacesAndSelfTo<FireworksStrikeHandler>().AsSingle().NonLazy();
    // The show subscribes to its start signal in its constructor, so it must exist before that
    // signal fires.
    c.BindInterfacesAndSelfTo<BoosterSceneShow>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<QuickResourcesBonusHandler>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<SuperWorkerHandler>().AsSingle().NonLazy();
    c.BindInterfacesAndSelfTo<AccelerationBonusHandler>().AsSingle().NonLazy();
    // The same template is bound a second time without an id, limited to these two classes, so a
    // plain Template request from another class does not pick it up.
    if (_tapResourcePrefab.has_value()) {
        c.Bind<platform::engine::Template>()
            .FromInstance(*_tapResourcePrefab)
            .WhenInjectedInto<level::SuperVan, level::SuperVanSublevelHandler>();
    }
    // Both templates are required together; with only one, neither the signal nor the handler is
    // set up.
    if (_eventItemPrefab.has_value() && _evidencePrefab.has_value()) {
        c.DeclareSignal<EventLevelUpdatedSignal>();
        c.Bind<platform::engine::Template>().WithId("EventItemTemplate").FromInstance(*_eventItemPrefab);
        c.Bind<platform::engine::Template>().WithId("EvidenceTemplate").FromInstance(*_evidencePrefab);
        c.BindInterfacesAndSelfTo<EventLevelHandler>().AsSingle().NonLazy();
    }
}

}  // namespace meta
